// Hold-to-repeat: the first event at once, then one per interval with the
// time held, nothing while disabled, the enabled and disabled tints, a
// hovering mouse that is no press, and a mouse press after a hover.
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "framework/util/VestrelColorTools.h"
#include "match/HoldableButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a one-button scene on a headless backend and drives it frame by frame, checking when a
// held button reports back and which input counts as a press. The button's callback stores each
// report in `events` with the simulated clock, so timing is judged from recorded gaps. Some tests
// hold through the driver; others feed raw touch or hover frames where the state has to change in
// the middle of a press.
class HoldableButtonTest : public ::testing::Test {
protected:
    HoldableButtonTest()
    {
        engine::SceneManager::Register("HoldTest", [this](engine::Node& root) {
            engine::Node& canvas = engine::Widgets::CreateCanvas(root);
            engine::Image& background = engine::Widgets::CreateImage(canvas, "Plus", engine::Color::FromBytes(0x33, 0x66, 0x99), 300, 150);
            engine::Image& icon = engine::Widgets::CreateImage(background.GetNode(), "Icon", engine::Color::FromBytes(255, 128, 0), 80, 80);
            // The icon lies over the middle of the button, where the tests touch, so it must not
            // take the hit from the background.
            icon.SetRaycastTarget(false);
            button = &background.GetNode().AddComponent<HoldableButton>();
            button->imageButton = &background;
            button->imageIconButton = &icon;
            button->InitializeHoldableButton([this](float held) { events.push_back({ Now(), held }); }, 0.1f);
        });
        backend.LoadScene("HoldTest");
        backend.Frame();
    }

    // Simulated time, advanced by the frames the test runs, so the gaps don't depend on the
    // machine's speed.
    double Now() const { return const_cast<engine::HeadlessBackend&>(backend).Device().realtime; }

    struct Fired {
        double at;
        float held;
    };

    engine::HeadlessBackend backend;
    // Built from `backend`, so it has to be declared after it.
    engine::TestDriver driver { backend };
    HoldableButton* button = nullptr;
    std::vector<Fired> events;
};

TEST_F(HoldableButtonTest, HeldButtonFiresAtOnceThenOncePerInterval)
{
    ASSERT_TRUE(driver.Hold("Canvas/Plus", 60)); // one second at 60 frames per second
    ASSERT_GE(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[0].held, 0) << "the first event comes with the press";
    for (size_t i = 1; i < events.size(); ++i) {
        double gap = events[i].at - events[i - 1].at;
        EXPECT_GT(gap, 0.1) << i;
        // Seven frames of 1/60 s are 0.11667 s, exactly the limit before rounding; the 1e-6
        // absorbs the clock's accumulated error.
        EXPECT_LT(gap, 0.1 + engine::HeadlessBackend::FRAME_TIME + 1e-6) << "no more than a frame late: " << i;
        EXPECT_GT(events[i].held, events[i - 1].held) << i;
    }
    // 1 s held: the press, then every 6 or 7 frames (the clock's sum of
    // frame times lands a hair above or below 0.1 s after 6).
    EXPECT_GE(events.size(), 9u);
    // With the press on the first of 60 frames, 59 remain: 8 repeats at 7 frames each or 9 at 6,
    // plus the press itself.
    EXPECT_LE(events.size(), 10u);
    EXPECT_FALSE(button->IsPressed());
    size_t count = events.size();
    driver.AdvanceFrames(30);
    EXPECT_EQ(events.size(), count) << "nothing after the release";
}

TEST_F(HoldableButtonTest, DisabledButtonIgnoresPressesAndShowsFaint)
{
    button->EnableButton(false);
    // Adding 0.5 rounds to the nearest byte; plain truncation could turn a stored 20/255 into 19.
    auto alphaOf = [](engine::Image* image) { return int(image->GetColor().a * 255 + 0.5f); };
    EXPECT_EQ(alphaOf(button->imageButton), 0x14);
    EXPECT_EQ(alphaOf(button->imageIconButton), 0x28);
    // Half a second spans several 0.1 s intervals, so a missed press and a missed repeat would
    // both show.
    ASSERT_TRUE(driver.Hold("Canvas/Plus", 30));
    EXPECT_TRUE(events.empty());
    button->EnableButton(true);
    EXPECT_EQ(alphaOf(button->imageButton), 0x2D);
    EXPECT_EQ(alphaOf(button->imageIconButton), 0xFF);
    // The colour itself is kept.
    EXPECT_EQ(VestrelColorTools::ColorToString(button->imageButton->GetColor()), "336699");
    // The string holds only red, green and blue, so the alpha changes above don't affect it: 255,
    // 128, 0 reads FF8000.
    EXPECT_EQ(VestrelColorTools::ColorToString(button->imageIconButton->GetColor()), "FF8000");
    // Two frames are about 0.03 s, short of the first repeat, so only the press reports.
    ASSERT_TRUE(driver.Hold("Canvas/Plus", 2));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(HoldableButtonTest, DisablingWhileHeldReleases)
{
    engine::InputState down;
    down.touches.push_back({ 0, { 540, 960 }, engine::TouchPhase::Began });
    backend.Frame(down);
    ASSERT_TRUE(button->IsPressed());
    button->EnableButton(false);
    EXPECT_FALSE(button->IsPressed());
    button->EnableButton(true);
    engine::InputState held;
    // The same finger stays down with no new Began, for 20 frames or about 0.33 s, enough for
    // three repeats if the press had survived.
    held.touches.push_back({ 0, { 540, 960 }, engine::TouchPhase::Stationary });
    size_t count = events.size();
    for (int i = 0; i < 20; ++i)
        backend.Frame(held);
    EXPECT_EQ(events.size(), count) << "a re-enabled button waits for a new press";
}

TEST_F(HoldableButtonTest, SlidingOffStopsAndAHoveringMouseIsNoPress)
{
    engine::InputState input;
    input.touches.push_back({ 0, { 540, 960 }, engine::TouchPhase::Began });
    backend.Frame(input);
    EXPECT_TRUE(button->IsPressed());
    // 660 units from the press point, well outside a button 150 high.
    input.touches[0] = { 0, { 540, 300 }, engine::TouchPhase::Moved };
    backend.Frame(input);
    EXPECT_FALSE(button->IsPressed()) << "the finger left the button";
    // Lifts the finger first, so the hover frames that follow carry no touch.
    input.touches[0] = { 0, { 540, 300 }, engine::TouchPhase::Ended };
    backend.Frame(input);

    engine::InputState hover;
    hover.hoverPresent = true;
    hover.hoverPosition = { 540, 960 };
    size_t count = events.size();
    for (int i = 0; i < 20; ++i)
        backend.Frame(hover);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(events.size(), count);
}

TEST_F(HoldableButtonTest, AMouseThatHoveredFirstPressesAndRepeats)
{
    // A mouse moves onto the button, then its button goes down there: the
    // hover ends in the press's frame, which must not end the press.
    engine::InputState hover;
    hover.hoverPresent = true;
    hover.hoverPosition = { 540, 960 };
    for (int i = 0; i < 5; ++i)
        backend.Frame(hover);
    engine::InputState input;
    input.touches.push_back({ 0, { 540, 960 }, engine::TouchPhase::Began });
    backend.Frame(input);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(events.size(), 1u) << "the press fires at once";
    input.touches[0].phase = engine::TouchPhase::Stationary;
    for (int i = 0; i < 30; ++i)
        backend.Frame(input);
    // Thirty frames allow at least four repeats at 7 frames each, besides the press, so the bound
    // leaves some slack.
    EXPECT_GE(events.size(), 4u) << "and repeats while held";
    input.touches[0].phase = engine::TouchPhase::Ended;
    backend.Frame(input);
    EXPECT_FALSE(button->IsPressed());
}

}
