// The drag threshold figures, and the one-per-process rule of the click
// corrector.
#include "ShellTestSupport.h"

#include "framework/app/ClickCorrector.h"

#include <limits>

namespace {

// Checks the drag threshold first as a pure calculation, then on a corrector living on a scene
// node. The node tests run pending starts before they look at the shared instance, and flush
// destroyed nodes before they expect it to change.
TEST(ClickCorrectorFiguresTest, ThresholdFromDotsPerInch)
{
    // The figures fit truncated dpi * 6 / 210, rounded down: 419.9 becomes 419, and 2514 / 210 =
    // 11.97 gives 11, while 420 gives exactly 12. Negative and NaN input yield 0. Infinity yields
    // the same 2857 as a dpi of 100000 (600000 / 210).
    struct Case {
        float dpi;
        int pixels;
    } cases[] = {
        { 420, 12 },
        { 320, 9 },  // 1920 / 210 = 9.14
        { 160, 4 },
        { 480, 13 },
        { 35, 1 },
        { 34, 0 },
        { 0, 0 },
        { 419.9f, 11 }, // the dpi is truncated before the multiplication
        { -160, 0 },
        { std::numeric_limits<float>::quiet_NaN(), 0 },
        { std::numeric_limits<float>::infinity(), 2857 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClickCorrector::ComputeDragThreshold(c.dpi), c.pixels) << c.dpi << " dpi";
}

class ClickCorrectorTest : public ShellTest { };

TEST_F(ClickCorrectorTest, SecondCorrectorDestroysItselfAndTheFirstStays)
{
    engine::Node& first = platform.sceneRoot.AddChild("First");
    auto& kept = first.AddComponent<ClickCorrector>();
    engine::Node::RunPendingStarts();
    ASSERT_EQ(ClickCorrector::Instance(), &kept);
    EXPECT_EQ(platform.kept.back(), &first);

    engine::Node& second = platform.sceneRoot.AddChild("Second");
    auto& newcomer = second.AddComponent<ClickCorrector>();
    engine::Node::RunPendingStarts();
    // The newcomer is only marked as destroyed at this point, so both checks must come before the
    // flush that frees it.
    EXPECT_TRUE(newcomer.IsDestroyedDuplicate());
    EXPECT_TRUE(second.IsDestroyed());
    engine::Node::FlushDestroyed();
    EXPECT_EQ(ClickCorrector::Instance(), &kept);

    first.Destroy();
    engine::Node::FlushDestroyed();
    EXPECT_EQ(ClickCorrector::Instance(), nullptr);
}

TEST_F(ClickCorrectorTest, InitializeSetsTheEventSystemsThresholdOnlyWhenThereIsOne)
{
    engine::Node& node = platform.sceneRoot.AddChild("Corrector");
    auto& corrector = node.AddComponent<ClickCorrector>();
    engine::Node::RunPendingStarts();
    // Set after the starts have run, so the 12 expected below must come from a fresh reading in
    // Initialize.
    device.dpi = 420;

    platform.hasEventSystem = false;
    platform.dragThreshold = 5;
    corrector.Initialize();
    EXPECT_EQ(platform.dragThreshold, 5);

    platform.hasEventSystem = true;
    corrector.Initialize();
    EXPECT_EQ(platform.dragThreshold, 12);
}

}
