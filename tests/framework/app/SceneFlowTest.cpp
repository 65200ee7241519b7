// Scene changes through the scene flow: which changes fade, when the load
// happens, and the scene-start step that registers the new screen.
#include "ShellTestSupport.h"

#include "framework/app/ClickCorrector.h"
#include "framework/app/SceneFlow.h"
#include "framework/app/SceneTransition.h"
#include "framework/app/VestrelAnimationController.h"

using ::testing::ElementsAre;

namespace {

// Follows a scene change from LoadAppScene to the start of the next screen. A change that should
// fade puts a copy of the fade-out template on the current canvas and loads only when that copy's
// animation reports its end; otherwise it loads at once. OnSceneStarted registers the new screen,
// ends the recorded change and may play a fade-in. Loads are written to the journal and do not
// replace the scene, so tests that need the arrival destroy the old scene, set activeScene and add
// the new screen themselves. The last tests go through the application object instead.
TEST(SceneTransitionTest, MatchesItselfAndItsReverseOnly)
{
    const SceneTransition listed("Start", "Settings");
    // Either direction of the pair matches, but both names have to fit: sharing one end is not
    // enough, nor is one listed name used twice. Names are case-sensitive, so "start" does not
    // match "Start".
    struct Case {
        const char* from;
        const char* to;
        bool matches;
    } cases[] = {
        { "Start", "Settings", true },
        { "Settings", "Start", true },
        { "Start", "Players", false },
        { "Players", "Settings", false },
        { "Start", "Start", false },
        { "Settings", "Settings", false },
        { "start", "Settings", false },
    };
    for (const Case& c : cases) {
        SceneTransition other(c.from, c.to);
        EXPECT_EQ(listed.Matches(other), c.matches) << c.from << " -> " << c.to;
        // Asked from the other side as well, since the answer must not depend on which transition
        // is the listed one.
        EXPECT_EQ(other.Matches(listed), c.matches) << "symmetric for " << c.from << " -> " << c.to;
    }
    EXPECT_FALSE(listed.Matches(nullptr));
}

class SceneFlowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so the null
        // template pointers below are not used in that case.
        ASSERT_TRUE(app.Awake());
        // Overlay templates live with the application object, switched off.
        fadeOut = &templates.AddChild("FadeOut");
        fadeOut->SetActive(false);
        fadeOut->AddComponent<VestrelAnimationController>();
        fadeIn = &templates.AddChild("FadeIn");
        fadeIn->SetActive(false);
        fadeIn->AddComponent<VestrelAnimationController>();
    }

    // Kept apart from SetUp so that a test can run with no templates set, which is itself a case
    // where nothing fades.
    void UseOverlays()
    {
        flow.SetFadeOutOverlay(fadeOut);
        flow.SetFadeInOverlay(fadeIn);
    }
    // The current screen, registered as its own start does it.
    RecordingScreen& StartScreen()
    {
        RecordingScreen& screen = AddScreen();
        // The flow needs a registered screen to fade at all; without this step a listed change
        // loads at once.
        flow.OnSceneStarted(&screen);
        // Drops whatever the start has recorded, so a test's expected journal begins with its own
        // first action.
        journal.clear();
        return screen;
    }
    engine::Node& Canvas() { return *platform.FindFirstCanvas(); }
    // The overlay copy under the canvas, or nullptr.
    engine::Node* FindOverlay(const char* name) { return Canvas().Find(name); }

    // Declared before the flow because the flow is constructed from it; members are destroyed in
    // reverse, so the flow also goes first.
    ShellTestApp app { journal };
    SceneFlow flow { app };
    engine::Node templates { "Templates" };
    engine::Node* fadeOut = nullptr;
    engine::Node* fadeIn = nullptr;
};

TEST_F(SceneFlowTest, WithoutFadeListEveryChangeLoadsAtOnce)
{
    UseOverlays();
    StartScreen();
    int canvasChildren = Canvas().GetChildCount();

    flow.LoadAppScene("Settings");

    EXPECT_THAT(journal, ElementsAre("before Settings", "load Settings"));
    EXPECT_EQ(Canvas().GetChildCount(), canvasChildren);
    EXPECT_FALSE(flow.IsFading());
    // The change stays recorded after the load has been requested. It ends when the next screen
    // starts, because the arrival still needs it to decide on a fade-in.
    ASSERT_TRUE(flow.GetCurrentSceneTransition());
    EXPECT_EQ(*flow.GetCurrentSceneTransition(), SceneTransition("Start", "Settings"));
}

TEST_F(SceneFlowTest, ListedChangeAndItsReverseFadeOthersDoNot)
{
    flow.SetFadeSceneTransitions({ SceneTransition("Start", "Settings") });
    struct Case {
        const char* active;
        const char* target;
        bool fades;
    } cases[] = {
        { "Start", "Settings", true },
        { "Settings", "Start", true },
        { "Start", "Players", false },
        { "Players", "Start", false },
    };
    // No overlay and no screen are set, so LoadAppScene does not start a fade here. ShouldFade is
    // thus tested as a plain question about the recorded change, whose origin is the active scene
    // at the time of the call.
    for (const Case& c : cases) {
        platform.activeScene = c.active;
        flow.LoadAppScene(c.target);
        EXPECT_EQ(flow.ShouldFade(), c.fades) << c.active << " -> " << c.target;
    }
    // No change under way: nothing to fade.
    flow.OnSceneStarted(nullptr);
    EXPECT_FALSE(flow.ShouldFade());
}

TEST_F(SceneFlowTest, FadedChangeLoadsWhenTheOverlayHasPlayed)
{
    flow.SetFadeSceneTransitions({ SceneTransition("Start", "Settings") });
    UseOverlays();
    StartScreen();

    flow.LoadAppScene("Settings");

    engine::Node* overlay = FindOverlay("FadeOut");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_EQ(overlay->GetSiblingIndex(), Canvas().GetChildCount() - 1);
    EXPECT_TRUE(flow.IsFadingOut());
    // The "before" hook waits for the overlay too, not just the load.
    EXPECT_TRUE(journal.empty());

    // The end of the animation is reported by hand, so the test needs no clip and no frames.
    overlay->GetComponent<VestrelAnimationController>()->OnAnimationFinished();

    EXPECT_FALSE(flow.IsFading());
    EXPECT_THAT(journal, ElementsAre("before Settings", "load Settings"));
    // The template itself was never played.
    EXPECT_FALSE(fadeOut->GetComponent<VestrelAnimationController>()->HasFinishCallback());
}

TEST_F(SceneFlowTest, ChangeBeforeAnyScreenStartedLoadsWithoutFading)
{
    flow.SetFadeSceneTransitions({ SceneTransition("Start", "Settings") });
    UseOverlays();
    AddScreen(); // built but not yet registered

    // The change is listed and the overlays are set, so the unregistered screen is the one thing
    // that prevents the fade.
    flow.LoadAppScene("Settings");

    EXPECT_THAT(journal, ElementsAre("before Settings", "load Settings"));
    EXPECT_EQ(FindOverlay("FadeOut"), nullptr);
    EXPECT_FALSE(flow.IsFading());
}

TEST_F(SceneFlowTest, ScreenOfAnEndedSceneCountsAsAbsent)
{
    flow.SetFadeSceneTransitions({ SceneTransition("Start", "Settings") });
    UseOverlays();
    RecordingScreen& screen = StartScreen();
    // No flush follows, so the screen object still exists and is only marked. The flow has to look
    // at that mark; a null check alone would let it fade on a canvas that is going away.
    screen.GetNode().Destroy();

    flow.LoadAppScene("Settings");

    EXPECT_THAT(journal, ElementsAre("before Settings", "load Settings"));
    EXPECT_EQ(flow.GetLiveInterfaceScene(), nullptr);
}

TEST_F(SceneFlowTest, MissingOrBrokenOverlayMeansNoFade)
{
    flow.SetFadeSceneTransitions({ SceneTransition("Start", "Settings") });
    StartScreen();

    // No overlay template: not faded.
    flow.LoadAppScene("Settings");
    EXPECT_THAT(journal, ElementsAre("before Settings", "load Settings"));

    // A template without its animation controller would never report its end.
    journal.clear();
    engine::Node& silent = templates.AddChild("Silent");
    flow.SetFadeOutOverlay(&silent);
    flow.LoadAppScene("Settings");
    EXPECT_THAT(journal, ElementsAre("before Settings", "load Settings"));
    EXPECT_FALSE(flow.IsFading());
    // The copy without a controller must not stay on the canvas, since nothing would ever remove
    // it.
    EXPECT_EQ(FindOverlay("Silent"), nullptr);
}

TEST_F(SceneFlowTest, FadeAllCoversUnlistedChanges)
{
    // The fade list is left empty, so the fade can come only from this setting.
    app.fadeAll = true;
    UseOverlays();
    StartScreen();
    flow.LoadAppScene("Players");
    EXPECT_TRUE(flow.IsFadingOut());
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneFlowTest, SceneStartRegistersTheScreenAndRetunesTheDragThreshold)
{
    engine::Node holder("Corrector");
    holder.AddComponent<ClickCorrector>();
    engine::Node::RunPendingStarts();
    device.dpi = 320;
    // The corrector has already started, so this overwrites whatever it set. The 9 expected below
    // (320 * 6 / 210 = 9.14, rounded down) must therefore come from OnSceneStarted.
    platform.dragThreshold = 1;

    flow.LoadAppScene("Players");
    RecordingScreen& screen = AddScreen("Players");
    flow.OnSceneStarted(&screen);

    EXPECT_EQ(app.GetCurrentInterfaceScene(), &screen);
    EXPECT_FALSE(flow.GetCurrentSceneTransition());
    EXPECT_EQ(platform.dragThreshold, 9);
}

TEST_F(SceneFlowTest, FadedArrivalPlaysTheFadeInAndRemovesIt)
{
    flow.SetFadeSceneTransitions({ SceneTransition("Start", "Settings") });
    UseOverlays();
    StartScreen();
    flow.LoadAppScene("Settings");
    FindOverlay("FadeOut")->GetComponent<VestrelAnimationController>()->OnAnimationFinished();

    // The engine replaces the scene; the new screen starts.
    platform.sceneRoot.GetChild(0).Destroy();
    platform.activeScene = "Settings";
    RecordingScreen& settings = AddScreen("Settings");
    // The change from Start to Settings is still recorded when the screen starts, and it decides
    // on the fade-in. It is cleared in the same call, as the checks below show.
    flow.OnSceneStarted(&settings);

    engine::Node* overlay = FindOverlay("FadeIn");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(flow.IsFadingIn());
    EXPECT_FALSE(flow.GetCurrentSceneTransition());

    overlay->GetComponent<VestrelAnimationController>()->OnAnimationFinished();
    EXPECT_FALSE(flow.IsFading());
    // The overlay is marked but not flushed, so the reference can still be read, while a search of
    // the canvas already passes it over.
    EXPECT_TRUE(overlay->IsDestroyed());
    EXPECT_EQ(FindOverlay("FadeIn"), nullptr);
}

TEST_F(SceneFlowTest, FadeCutShortByAnotherChangeDoesNotStayFading)
{
    flow.SetFadeSceneTransitions({ SceneTransition("Start", "Settings") });
    UseOverlays();
    StartScreen();
    flow.LoadAppScene("Settings");
    // Settings starts and its fade-in begins...
    FindOverlay("FadeOut")->GetComponent<VestrelAnimationController>()->OnAnimationFinished();
    platform.sceneRoot.GetChild(0).Destroy();
    platform.activeScene = "Settings";
    flow.OnSceneStarted(&AddScreen("Settings"));
    ASSERT_TRUE(flow.IsFadingIn());

    // ...but the player leaves before it ends: the overlay goes with the scene.
    flow.LoadAppScene("About");
    platform.sceneRoot.GetChild(0).Destroy();
    platform.activeScene = "About";
    // The fade-in's overlay went with its scene, so its end will not be reported. The start of the
    // next screen has to reset the fading state, or it would stay set for good. Settings to About
    // is not listed, so no new fade begins either.
    flow.OnSceneStarted(&AddScreen("About"));
    EXPECT_FALSE(flow.IsFading());
}

TEST_F(SceneFlowTest, UnfadedArrivalCreatesNoOverlay)
{
    flow.SetFadeSceneTransitions({ SceneTransition("Start", "Settings") });
    UseOverlays();
    StartScreen();
    // Start to Players is not on the list, so the overlays stay unused on departure and on
    // arrival, although both are set.
    flow.LoadAppScene("Players");
    platform.sceneRoot.GetChild(0).Destroy();
    RecordingScreen& players = AddScreen("Players");
    flow.OnSceneStarted(&players);
    EXPECT_EQ(FindOverlay("FadeIn"), nullptr);
    EXPECT_FALSE(flow.IsFading());
}

}

namespace {

class AppRoutesTest : public ShellTest { };

TEST_F(AppRoutesTest, FrameworkRoutesGoThroughLoadAppScene)
{
    ShellTestApp app(journal);
    ASSERT_TRUE(app.Awake());

    // The argument is the scene to come back to, not the one to load: the journal shows "load
    // Apps".
    app.LoadKnowOurAppsScene("Settings");
    EXPECT_EQ(app.GetSceneToReturnFromApps(), "Settings");
    app.LoadFeedbackScene();
    app.OnFeedbackClickBack();

    EXPECT_THAT(journal, ElementsAre("before Apps", "load Apps", "before Feedback", "load Feedback", "before Start",
                                     "load Start"));
    // The recorded loads leave the active scene at Start, so the return from Feedback counts as a
    // change from Start to Start.
    EXPECT_EQ(*app.GetSceneFlow().GetCurrentSceneTransition(), SceneTransition("Start", "Start"));
}

TEST_F(AppRoutesTest, WithoutAnAppTheSceneOnlyLoads)
{
    // The static calls below take the path without an application only if no earlier test has left
    // an instance behind.
    ASSERT_EQ(VestrelApp::Instance(), nullptr);
    VestrelApp::LoadAppScene("Settings");
    VestrelApp::FinalLoadScene("About");
    // The "before" entries are missing because that hook belongs to the application object.
    EXPECT_THAT(journal, ElementsAre("load Settings", "load About"));
}

// An app whose game fades one change: the first start takes the list once.
class FadingApp : public ShellTestApp {
public:
    using ShellTestApp::ShellTestApp;
    std::vector<SceneTransition> GetFadeSceneTransitions() override
    {
        ++asked;
        return { SceneTransition("Start", "Settings") };
    }
    int asked = 0;
};

TEST_F(AppRoutesTest, FirstStartTakesTheFadeListOnce)
{
    FadingApp app(journal);
    ASSERT_TRUE(app.Awake());
    // Awake does not ask for the list; it arrives with the first Start, and the second Start
    // leaves the count at 1.
    EXPECT_TRUE(app.GetSceneFlow().GetFadeSceneTransitions().empty());
    app.Start();
    app.Start();
    EXPECT_EQ(app.asked, 1);
    EXPECT_THAT(app.GetSceneFlow().GetFadeSceneTransitions(), ElementsAre(SceneTransition("Start", "Settings")));

    // A screen announcing its start becomes the current one.
    RecordingScreen& screen = AddScreen();
    // The test passes no application to the screen, so the announcement has to find the running
    // one by itself.
    screen.AnnounceSceneStarted();
    EXPECT_EQ(app.GetCurrentInterfaceScene(), &screen);
}

}
