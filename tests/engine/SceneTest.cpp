// Scenes by name: replacement at the end of the frame, the active name,
// surviving objects, and unknown names.
#include "TestSupport.h"

#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Loads scenes by name in a headless engine and checks what replaces what, and when. The fixture
// registers two scenes whose builders add a component that appends its lifecycle calls, tagged
// with a name, to one shared log; the tests read order and counts from it. A load asked of the
// scene manager takes effect as a frame runs, while the backend's own load has the scene active on
// return.
struct Lifecycle : ComponentOf<Lifecycle> {
    // Must be set before the first callback, since none of them checks for null.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Awake() override { log->push_back(tag + ".Awake"); }
    void Start() override { log->push_back(tag + ".Start"); }
    void Update() override { log->push_back(tag + ".Update"); }
    void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        for (std::string name : { "First", "Second" }) {
            // The builder runs later, at load time, so it copies the name; the loop variable is
            // gone by then.
            SceneManager::Register(name, [this, name](Node& root) {
                Node& c = Widgets::CreateCanvas(root);
                auto& l = c.AddComponent<Lifecycle>();
                l.log = &log;
                l.tag = name;
                if (name == "First")
                    Widgets::CreateButton(c, "Next", "Next", [this] {
                        SceneManager::Instance()->LoadScene("Second");
                        // Still the old scene for the rest of this frame.
                        nameDuringClick = SceneManager::Instance()->GetActiveSceneName();
                        canvasDuringClick = SceneManager::Instance()->Find("Canvas/Next") != nullptr;
                    });
            });
        }
    }
    // Declared first: the backend's scenes write to it while they are torn down.
    std::vector<std::string> log;
    HeadlessBackend backend;
    TestDriver driver { backend };
    std::string nameDuringClick;
    bool canvasDuringClick = false;
};

}

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame)
{
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), "");
    backend.LoadScene("First");
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), "First");
    EXPECT_EQ(log, (std::vector<std::string> { "First.Awake", "First.Start" }));
    driver.AdvanceFrames(1);
    // Frames run so far have logged First.Update too; without the clear, the search below would
    // find that one instead of the switching frame's.
    log.clear();

    ASSERT_TRUE(driver.Tap("Canvas/Next"));
    EXPECT_EQ(nameDuringClick, "First");
    EXPECT_TRUE(canvasDuringClick);
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), "Second");
    EXPECT_EQ(driver.Find("Canvas/Next"), nullptr);
    // The old scene updated in its last frame, was destroyed, and the new one started.
    auto at = [&](const std::string& e) { return std::find(log.begin(), log.end(), e) - log.begin(); };
    EXPECT_LT(at("First.Update"), at("First.OnDestroy"));
    EXPECT_LT(at("First.OnDestroy"), at("Second.Awake"));
    EXPECT_LT(at("Second.Awake"), at("Second.Start"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Second.Update"), 0) << "first Update comes next frame";
}

TEST_F(SceneTest, SurvivingNodesOutliveLoads)
{
    backend.LoadScene("First");
    // The node begins under the scene root, so it has to be marked as surviving before the next
    // load replaces that scene.
    Node& keeper = backend.Scenes().GetSceneRoot().AddChild("Keeper");
    auto& l = keeper.AddComponent<Lifecycle>();
    l.log = &log;
    l.tag = "Keeper";
    backend.Scenes().DontDestroyOnLoad(keeper);
    backend.LoadScene("Second");
    backend.LoadScene("First");
    // Comparing addresses shows that it is the same node, not a new one of the same name.
    EXPECT_EQ(backend.Scenes().Find("Keeper"), &keeper);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Keeper.OnDestroy"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Keeper.Start"), 1);
}

TEST_F(SceneTest, UnknownSceneLogsOnceAndKeepsTheCurrentOne)
{
    backend.LoadScene("First");
    enginetest::LogCapture capture;
    backend.Scenes().LoadScene("Nowhere");
    // The second frame shows that the failed request is not tried and logged again.
    driver.AdvanceFrames(2);
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), "First");
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].find("Nowhere"), std::string::npos);
    EXPECT_NE(driver.Find("Canvas/Next"), nullptr);
}

TEST_F(SceneTest, LastRequestOfAFrameWins)
{
    backend.LoadScene("First");
    backend.Scenes().LoadScene("Second");
    backend.Scenes().LoadScene("First");
    // The load above already logged one First.Awake; clearing makes the count of 1 below come from
    // the reload alone.
    log.clear();
    driver.AdvanceFrames(1);
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), "First");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Second.Awake"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "First.Awake"), 1) << "reloading the same scene builds it anew";
}
