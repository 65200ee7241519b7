// One script file played by the window build's scripted run and by the
// headless test driver: both go through the same hit rule and script player,
// so they must end in the same state, step for step.
#include "engine/gallery/Gallery.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

using namespace engine;

namespace {

const std::string SCRIPT = std::string(HALCYRA_SOURCE_DIR) + "/tests/scripts/gallery_walk.txt";
constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;

// What a player could tell apart: every active node with its texts, toggle,
// slider and input values, and where the scroll content sits (whole canvas units).
void Describe(const Node& node, std::ostream& out)
{
    if (!node.IsActiveInHierarchy())
        return;
    out << node.GetPath();
    if (auto* t = node.GetComponent<Text>())
        out << " text=" << t->GetText();
    if (auto* t = node.GetComponent<Toggle>())
        out << " on=" << t->GetIsOn();
    if (auto* s = node.GetComponent<Slider>())
        out << " value=" << s->GetValue();
    if (auto* i = node.GetComponent<TextInput>())
        out << " input=" << i->GetText() << " focused=" << i->IsFocused();
    if (node.GetName() == "Content")
        out << " at=" << std::lround(node.GetAnchoredPosition().y);
    out << "\n";
    for (int i = 0; i < node.GetChildCount(); ++i)
        Describe(node.GetChild(i), out);
}

std::string SceneState()
{
    std::ostringstream out;
    Describe(SceneManager::Instance()->GetSceneRoot(), out);
    return out.str();
}

TEST(ScriptParityTest, WindowAndHeadlessRunsOfOneScriptEndAlike)
{
    Gallery::Register();
    std::string error;
    std::optional<InputScript> script = InputScript::Load(SCRIPT, error);
    ASSERT_TRUE(script) << error;

    std::string headlessState;
    ScriptPlayer::Result headless;
    {
        HeadlessBackend backend(WIDTH, HEIGHT);
        TestDriver driver(backend);
        backend.LoadScene(Gallery::SCENE_NAME);
        headless = driver.RunScript(*script, "end.png");
        headlessState = SceneState();
        EXPECT_EQ(driver.ShotsTaken(), std::vector<std::string> { "end.png" });
    }

    std::filesystem::path shot = std::filesystem::path(HALCYRA_BINARY_DIR) / "script_parity.png";
    std::filesystem::remove(shot);
    std::string windowState;
    int windowExit = -1;
    {
        SdlBackend backend;
        SdlWindow::Options options;
        options.headless = true;
        options.width = WIDTH;
        options.height = HEIGHT;
        ASSERT_TRUE(backend.Open(options));
        Engine engine(backend.Measurer(), backend.Pictures());
        SceneManager::Instance()->LoadScene(Gallery::SCENE_NAME);
        SdlBackend::RunOptions run;
        run.script = script;
        run.screenshotPath = shot.string();
        windowExit = backend.Run(engine, std::move(run));
        windowState = SceneState();
    }

    EXPECT_EQ(headless.exitCode, 0) << headless.message;
    EXPECT_EQ(windowExit, headless.exitCode);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(windowState, headlessState);
    // The walk did what it says, so equal states are not equally empty.
    EXPECT_NE(headlessState.find("Count text=Clicks: 2"), std::string::npos) << headlessState;
    EXPECT_NE(headlessState.find("Option2 on=1"), std::string::npos) << headlessState;
    EXPECT_NE(headlessState.find("Name input=Año 中文"), std::string::npos) << headlessState;
    EXPECT_NE(headlessState.find("Ends text=Ended: 1 (Pulse)"), std::string::npos) << headlessState;
}

}
