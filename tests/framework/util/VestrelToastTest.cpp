// The on-screen toast: it fades in over every scene, stays for its short or
// long while, fades out, gives way to a newer toast, survives scene loads, lets
// every touch through, and is what the device's toast call shows.
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "framework/util/VestrelToast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::DrawCommand;

class VestrelToastTest : public ::testing::Test {
protected:
    VestrelToastTest() : driver(backend)
    {
        // Two scenes whose button sits right under the toast's pill.
        for (const char* name : { "ToastA", "ToastB" }) {
            engine::SceneManager::Register(name, [this, name](engine::Node& root) {
                engine::Node& canvas = engine::Widgets::CreateCanvas(root);
                engine::Button& button = engine::Widgets::CreateButton(canvas, "Under", name, [this] { ++clicks; }, 1080, 400);
                button.GetNode().SetAnchors({ 0.5f, 0 }, { 0.5f, 0 });
                button.GetNode().SetPivot({ 0.5f, 0 });
                button.GetNode().SetAnchoredPosition({ 0, 150 });
            });
        }
        backend.LoadScene("ToastA");
        toast = VestrelToast::GetOrCreate();
        backend.Frame();
    }

    // Every text run of the frame's drawing, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const DrawCommand& c : backend.GetDrawList().Commands())
            if (c.kind == DrawCommand::Kind::Text)
                texts.push_back(c.text);
        return texts;
    }
    bool Shows(const std::string& text) const
    {
        std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    engine::HeadlessBackend backend;
    engine::TestDriver driver;
    VestrelToast* toast = nullptr;
    int clicks = 0;
};

TEST_F(VestrelToastTest, FadesInStaysItsWhileAndFadesOut)
{
    struct Case {
        bool shortToast;
        float hold;
    };
    for (const Case& c : { Case { true, VestrelToast::SHORT_SECONDS }, Case { false, VestrelToast::LONG_SECONDS } }) {
        ASSERT_NE(toast, nullptr);
        toast->ShowToast("Saved", c.shortToast);
        driver.AdvanceTime(VestrelToast::FADE_IN_SECONDS / 2);
        EXPECT_GT(toast->GetOpacity(), 0.0f);
        EXPECT_LT(toast->GetOpacity(), 1.0f);
        EXPECT_TRUE(Shows("Saved"));
        // Held fully visible until just before its while is over.
        driver.AdvanceTime(VestrelToast::FADE_IN_SECONDS / 2 + c.hold - 0.1f);
        EXPECT_EQ(toast->GetOpacity(), 1.0f) << c.hold;
        EXPECT_TRUE(Shows("Saved"));
        driver.AdvanceTime(0.1f + VestrelToast::FADE_OUT_SECONDS / 2);
        EXPECT_GT(toast->GetOpacity(), 0.0f);
        EXPECT_LT(toast->GetOpacity(), 1.0f);
        driver.AdvanceTime(VestrelToast::FADE_OUT_SECONDS);
        EXPECT_FALSE(toast->IsShowing());
        EXPECT_FALSE(Shows("Saved")) << c.hold;
    }
}

TEST_F(VestrelToastTest, ANewToastReplacesTheOneShownAndRestartsTheWhile)
{
    toast->ShowToast("First", true);
    driver.AdvanceTime(1.5f);
    toast->ShowToast("Second", true);
    driver.AdvanceTime(0.5f);
    EXPECT_FALSE(Shows("First"));
    EXPECT_TRUE(Shows("Second"));
    EXPECT_EQ(toast->GetToastString(), "Second");
    // The first one's while would be over by now; the second's is not.
    driver.AdvanceTime(1.2f);
    EXPECT_TRUE(Shows("Second"));
    EXPECT_EQ(toast->GetOpacity(), 1.0f);
}

TEST_F(VestrelToastTest, DrawnOverTheSceneLetsTouchesThroughAndSurvivesSceneLoads)
{
    toast->ShowToast("Over everything", false);
    driver.AdvanceTime(0.5f);
    // Drawn after every command of the scene.
    std::vector<std::string> texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Over everything");
    // The button under the pill still takes the tap.
    ASSERT_TRUE(driver.Tap("Canvas/Under")) << driver.LastError();
    EXPECT_EQ(clicks, 1);

    backend.LoadScene("ToastB");
    driver.AdvanceTime(0.2f);
    EXPECT_EQ(VestrelToast::Instance(), toast);
    texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Over everything");
    EXPECT_TRUE(Shows("ToastB"));
}

TEST_F(VestrelToastTest, OnePerProcessAndTheDevicesToastShowsIt)
{
    engine::Node& other = backend.Scenes().GetSceneRoot().AddChild("Another toast");
    other.AddComponent<VestrelToast>();
    backend.Frame();
    EXPECT_EQ(VestrelToast::Instance(), toast);
    EXPECT_EQ(backend.Scenes().Find("Another toast"), nullptr);

    // The device's own toast call (the store telling the player it cannot
    // save, say) is this toast.
    engine::Services::Device().ShowToast("Your changes are not being saved");
    driver.AdvanceTime(0.3f);
    EXPECT_EQ(toast->GetToastString(), "Your changes are not being saved");
    EXPECT_TRUE(Shows("Your changes are not being saved"));
    EXPECT_EQ(backend.Device().toasts.back(), "Your changes are not being saved");
}

}
