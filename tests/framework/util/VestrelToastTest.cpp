// The process's toast on the headless engine with its fake clock: it fades
// in, a new message replaces the shown one, it goes after its short or long
// time, it survives a scene load, device toasts show in it, and a tap on
// what lies under it still lands.
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "framework/util/VestrelToast.h"

#include <gtest/gtest.h>

namespace {

int clicks = 0;

class VestrelToastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clicks = 0;
        engine::SceneManager::Register("ToastBelow", [](engine::Node& root) {
            engine::Node& canvas = engine::Widgets::CreateCanvas(root);
            // A wide button right where the toast sits.
            engine::Button& b = engine::Widgets::CreateButton(canvas, "Under", "Under", [] { ++clicks; }, 1080, 400);
            b.GetNode().SetAnchors({ 0.5f, 0.12f }, { 0.5f, 0.12f });
            b.GetNode().SetAnchoredPosition({ 0, 0 });
        });
        engine::SceneManager::Register("Other", [](engine::Node& root) { engine::Widgets::CreateCanvas(root); });
        backend.LoadScene("ToastBelow");
        toast = VestrelToast::Ensure();
        ASSERT_NE(toast, nullptr);
    }

    void Advance(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += engine::HeadlessBackend::FRAME_TIME)
            backend.Frame();
    }

    engine::HeadlessBackend backend;
    engine::TestDriver driver { backend };
    VestrelToast* toast = nullptr;
};

TEST_F(VestrelToastTest, FadesInStaysAndGoesOnTime)
{
    struct Case {
        bool shortToast;
        float lasts;
    };
    for (Case c : { Case { true, VestrelToast::SHORT_SECONDS }, Case { false, VestrelToast::LONG_SECONDS } }) {
        SCOPED_TRACE(c.shortToast ? "short" : "long");
        toast->ShowToast("Copied", c.shortToast);
        backend.Frame();
        float early = toast->GetShownAlpha();
        EXPECT_GT(early, 0.0f);
        EXPECT_LT(early, 1.0f) << "it fades in, it does not pop";
        Advance(VestrelToast::FADE_IN_SECONDS);
        EXPECT_FLOAT_EQ(toast->GetShownAlpha(), 1.0f);
        Advance(c.lasts - VestrelToast::FADE_IN_SECONDS - 0.15f);
        EXPECT_TRUE(toast->IsShowing());
        float fading = toast->GetShownAlpha();
        EXPECT_GT(fading, 0.0f);
        EXPECT_LT(fading, 1.0f) << "it fades out before it goes";
        Advance(0.2f);
        EXPECT_FALSE(toast->IsShowing());
        EXPECT_EQ(toast->GetShownAlpha(), 0.0f);
        EXPECT_EQ(toast->GetToastString(), "");
    }
}

TEST_F(VestrelToastTest, ANewMessageReplacesTheShownOneAndGetsItsFullTime)
{
    toast->ShowToast("First", true);
    Advance(1.5f);
    backend.Device().ShowToast("Second"); // the device's toast is this toast
    backend.Frame();
    EXPECT_EQ(toast->GetToastString(), "Second");
    EXPECT_EQ(backend.Device().toasts, std::vector<std::string> { "Second" });
    // One pill on screen, not two stacked.
    engine::Node& node = toast->GetNode();
    EXPECT_EQ(node.GetChildCount(), 1);
    // The first message's end does not cut the second one short.
    Advance(1.0f);
    EXPECT_TRUE(toast->IsShowing());
    Advance(VestrelToast::SHORT_SECONDS - 1.0f);
    EXPECT_FALSE(toast->IsShowing());
    // An empty message hides it at once.
    toast->ShowToast("Third", false);
    toast->ShowToast("", true);
    EXPECT_FALSE(toast->IsShowing());
}

TEST_F(VestrelToastTest, ATapUnderTheToastReachesTheButton)
{
    toast->ShowToast("Your changes are not being saved", false);
    Advance(0.5f);
    ASSERT_EQ(toast->GetShownAlpha(), 1.0f);
    // The middle of the pill, in window pixels (y down).
    engine::Rect pill = toast->GetNode().GetChild(0).GetWorldRect();
    float x = pill.x + pill.width * 0.5f, y = 1920 - (pill.y + pill.height * 0.5f);
    driver.TapAt(x, y);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver.Tap("Canvas/Under")) << driver.LastError();
    EXPECT_EQ(clicks, 2);
}

TEST_F(VestrelToastTest, SurvivesASceneLoadAndStaysSingle)
{
    toast->ShowToast("Kept", false);
    backend.LoadScene("Other");
    backend.Frame();
    EXPECT_EQ(VestrelToast::Instance(), toast);
    EXPECT_EQ(toast->GetToastString(), "Kept");
    EXPECT_EQ(VestrelToast::Ensure(), toast);
    // A second toast placed by a scene removes itself.
    engine::Node& extra = backend.Scenes().GetSceneRoot().AddChild("Extra");
    extra.AddComponent<VestrelToast>();
    backend.Frame();
    EXPECT_EQ(VestrelToast::Instance(), toast);
    EXPECT_EQ(backend.Scenes().GetSceneRoot().Find("Extra"), nullptr);
}

}
