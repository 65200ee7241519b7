// Heights of the end spacers: the start height from the viewport, the
// one-unit shrink with its two floors, and the final shrink.
#include "TimelineTestSupport.h"

namespace matchtest {
namespace {

class SlotEmptyControllerTest : public ::testing::Test {
protected:
    SlotEmptyControllerTest()
    {
        viewport.SetSize(1080, 1500);
        slot.SetSize(1080, 50);
    }
    engine::Node viewport { "Viewport" };
    engine::Node slot { "Slot" };
    SlotEmptyController& empty = slot.AddComponent<SlotEmptyController>();
};

TEST_F(SlotEmptyControllerTest, StartsAtHalfTheViewportLessFifty)
{
    empty.InitializeEmpty(viewport, 99);
    EXPECT_FLOAT_EQ(empty.GetInitialHeight(), 700);
    EXPECT_FLOAT_EQ(empty.GetHeight(), 700);
    EXPECT_FLOAT_EQ(slot.GetRectSize().x, 1080) << "the width is left alone";
}

// initialHeight 700: the floor is max(175, 700 - 40 x slots).
TEST_F(SlotEmptyControllerTest, ShrinkStopsAtTheHigherFloor)
{
    struct Case {
        int slots;
        float floor;
    };
    const Case cases[] = { { 3, 580 }, { 7, 420 }, { 13, 180 }, { 15, 175 }, { 40, 175 } };
    for (const Case& c : cases) {
        empty.InitializeEmpty(viewport, c.slots);
        for (int i = 0; i < 800; ++i)
            empty.Shrink(c.slots);
        EXPECT_FLOAT_EQ(empty.GetHeight(), c.floor) << c.slots << " slots";
    }
    // One unit per call above the floor.
    empty.InitializeEmpty(viewport, 3);
    empty.Shrink(3);
    EXPECT_FLOAT_EQ(empty.GetHeight(), 699);
}

TEST_F(SlotEmptyControllerTest, FinalShrinkFromSixSlotsOn)
{
    empty.InitializeEmpty(viewport, 5);
    empty.FinalShrink(5);
    EXPECT_FLOAT_EQ(empty.GetHeight(), 700) << "one card: unchanged";
    empty.FinalShrink(7);
    EXPECT_FLOAT_EQ(empty.GetHeight(), SlotEmptyController::MIN_HEIGHT);
}

}
}
