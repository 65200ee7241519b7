// The app shell inside the running engine: the host drives the application
// object, scene changes asked through LoadAppScene happen at the end of the
// frame, the new screen registers itself on start, the drag threshold
// follows the screen's dpi, and the back key reaches the screen.
#include "ShellTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/app/AppHost.h"
#include "framework/app/ClickCorrector.h"
#include "framework/app/VestrelAnimationController.h"

using ::testing::ElementsAre;

namespace {

// A screen that announces itself on start and, on request, changes scene in
// its Update; everything it sees goes into the journal.
class FlowScreen : public engine::ComponentOf<FlowScreen, InterfaceScene> {
public:
    FlowScreen(Journal* j, std::string scene) : journal(j), scene(std::move(scene)) { }
    void Start() override
    {
        journal->push_back(scene + " start");
        AnnounceSceneStarted();
    }
    void Update() override
    {
        InterfaceScene::Update();
        if (!loadTarget.empty()) {
            std::string target = loadTarget;
            loadTarget.clear();
            VestrelApp::LoadAppScene(target);
            journal->push_back(scene + " asked " + target);
        }
    }
    void OnSceneBack() override { journal->push_back(scene + " back"); }
    void OnDestroy() override
    {
        journal->push_back(scene + " ends");
        InterfaceScene::OnDestroy();
    }

    Journal* journal;
    std::string scene;
    std::string loadTarget;
};

// Updated after the screen in tree order: tells which scene is active in the
// rest of the frame that asked for a change.
class Witness : public engine::ComponentOf<Witness> {
public:
    Witness(Journal* j, std::string scene) : journal(j), scene(std::move(scene)) { }
    void Update() override
    {
        if (watch)
            journal->push_back(scene + " witness sees " + engine::SceneManager::Instance()->GetActiveSceneName());
    }
    Journal* journal;
    std::string scene;
    bool watch = false;
};

class AppHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Services::InstallPrefs(&prefs);
        for (const char* name : { "ShellA", "ShellB", "ShellC" }) {
            engine::SceneManager::Register(name, [this, name](engine::Node& root) {
                engine::Node& canvas = root.AddChild("Canvas");
                canvas.Stretch();
                canvas.AddComponent<engine::Canvas>();
                canvas.AddComponent<FlowScreen>(&journal, name);
                canvas.AddChild("Witness").AddComponent<Witness>(&journal, name);
                if (duplicateHostIn == name)
                    root.AddChild("App").AddComponent<AppHost>(std::make_unique<ShellTestApp>(journal));
            });
        }
        auto owned = std::make_unique<ShellTestApp>(journal);
        app = owned.get();
        backend.Device().dpi = 420;
        engine::Node& host = backend.Scenes().GetPersistentRoot().AddChild("App");
        host.AddComponent<AppHost>(std::move(owned));
    }
    void TearDown() override { engine::Services::InstallPrefs(nullptr); }

    FlowScreen* Screen() const { return backend.Scenes().FindComponent<FlowScreen>(); }

    engine::MemoryPreferences prefs;
    Journal journal;
    mutable engine::HeadlessBackend backend;
    engine::TestDriver driver { backend };
    ShellTestApp* app = nullptr;
    std::string duplicateHostIn;
};

TEST_F(AppHostTest, FirstSceneStartsTheAppAndRegistersItsScreen)
{
    backend.LoadScene("ShellA");

    ASSERT_EQ(VestrelApp::Instance(), app);
    EXPECT_TRUE(app->IsInitialized());
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(app->GetCurrentInterfaceScene(), Screen());
    // The host's node and the click corrector it brought survive loads.
    ASSERT_NE(ClickCorrector::Instance(), nullptr);
    EXPECT_TRUE(ClickCorrector::Instance()->GetNode().IsDescendantOf(backend.Scenes().GetPersistentRoot()));
    EXPECT_EQ(engine::EventSystem::Instance()->GetDragThreshold(), 12);
}

TEST_F(AppHostTest, SceneChangesAtTheEndOfTheFrameThatAskedForIt)
{
    backend.LoadScene("ShellA");
    FlowScreen* first = Screen();
    backend.Scenes().FindComponent<Witness>()->watch = true;
    journal.clear();

    first->loadTarget = "ShellB";
    backend.Frame();

    // The rest of the asking frame still ran in the old scene; then the old
    // screen ended and the new one started and registered.
    EXPECT_THAT(journal, ElementsAre("before ShellB", "ShellA asked ShellB", "ShellA witness sees ShellA",
                                     "ShellA ends", "ShellB start"));
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), "ShellB");
    EXPECT_EQ(app->GetCurrentInterfaceScene(), Screen());
    EXPECT_EQ(Screen()->scene, "ShellB");
    EXPECT_FALSE(app->GetSceneFlow().GetCurrentSceneTransition());
}

TEST_F(AppHostTest, DragThresholdFollowsTheScreenOnEverySceneStart)
{
    backend.LoadScene("ShellA");
    backend.Device().dpi = 320;
    Screen()->loadTarget = "ShellB";
    backend.Frame();
    EXPECT_EQ(engine::EventSystem::Instance()->GetDragThreshold(), 9);
}

TEST_F(AppHostTest, BackKeyReachesTheScreen)
{
    backend.LoadScene("ShellA");
    journal.clear();
    driver.Back();
    EXPECT_THAT(journal, ElementsAre("ShellA back"));
}

TEST_F(AppHostTest, BackKeyInTheEngineClosesTheTopmostPopUpFirst)
{
    backend.LoadScene("ShellA");
    engine::Node& canvas = *driver.Find("Canvas");
    engine::Node& node = canvas.AddChild("Menu");
    node.SetActive(false);
    auto& popUp = node.AddComponent<RecordingPopUp>(&journal, true);
    backend.Frame();
    popUp.ShowPopUp();
    EXPECT_EQ(popUp.GetInterfaceScene(), Screen());
    journal.clear();

    driver.Back();
    EXPECT_THAT(journal, ElementsAre("Menu cancel shown"));
    EXPECT_EQ(driver.Find("Canvas/Menu"), nullptr);
    driver.Back();
    EXPECT_THAT(journal, ElementsAre("Menu cancel shown", "ShellA back"));
}

TEST_F(AppHostTest, HostBroughtByALaterSceneGoesAwayAndTheFirstAppStays)
{
    duplicateHostIn = "ShellB";
    backend.LoadScene("ShellA");
    app->SetSceneToReturnFromApps("Settings");
    Screen()->loadTarget = "ShellB";
    backend.Frame();
    backend.Frame();

    EXPECT_EQ(VestrelApp::Instance(), app);
    EXPECT_EQ(app->GetSceneToReturnFromApps(), "Settings");
    EXPECT_EQ(backend.Scenes().GetSceneRoot().Find("App"), nullptr);
    EXPECT_EQ(app->GetCurrentInterfaceScene(), Screen());
}

TEST_F(AppHostTest, FadeOverlayPlayedByTheEngineDelaysTheLoad)
{
    backend.LoadScene("ShellA");
    // A template kept with the app: a short alpha clip that plays on start.
    engine::Node& overlay = backend.Scenes().GetPersistentRoot().Find("App")->AddChild("FadeOut");
    overlay.SetActive(false);
    auto& animator = overlay.AddComponent<engine::Animator>();
    animator.AddState("Play", engine::AnimationClip().Add("", engine::AnimationClip::Property::Alpha,
                                                           { { 0, 0 }, { 0.1f, 1 } }));
    overlay.AddComponent<VestrelAnimationController>().SetPlayOnStart("Play");
    app->GetSceneFlow().SetFadeOutOverlay(&overlay);
    // Listed the other way round: the reverse is covered too.
    app->GetSceneFlow().SetFadeSceneTransitions({ SceneTransition("ShellC", "ShellB") });

    Screen()->loadTarget = "ShellB";
    backend.Frame();
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), "ShellB") << "unlisted: loads at once";
    EXPECT_EQ(app->GetCurrentInterfaceScene(), Screen());

    Screen()->loadTarget = "ShellC";
    backend.Frame();
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), "ShellB");
    EXPECT_TRUE(app->IsFading());
    ASSERT_NE(backend.Scenes().GetSceneRoot().Find("Canvas/FadeOut"), nullptr);
    driver.AdvanceTime(0.3f);
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), "ShellC");
    EXPECT_FALSE(app->IsFading());
    EXPECT_EQ(Screen()->scene, "ShellC");
    EXPECT_EQ(app->GetCurrentInterfaceScene(), Screen());
}

}
