// Centring the timeline: the measured table, the formula for long
// timelines, and the glide with its stops.
#include "TimelineTestSupport.h"

#include "engine/input/InputState.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace matchtest {
namespace {

using ScrollControllerTest = TimelineFixture;

float DistanceToMiddle(const TimelineParts& parts, int index)
{
    return std::abs(parts.middleLine->GetWorldPosition().y - parts.slotContainer->GetChild(index).GetWorldPosition().y);
}

TEST_F(ScrollControllerTest, PrecalculationLeavesAnEmptyTimelineAndAMonotonicTable)
{
    Scroll().PrecalculateScrollPositions();
    EXPECT_EQ(Count(), 0);
    backend.Frame();
    EXPECT_EQ(Count(), 0);
    // Real timelines have an odd number of slots, from 3 up.
    for (int n = 3; n <= ScrollController::MAX_SLOTS; n += 2) {
        float previous = 1;
        for (int i = 0; i < n; ++i) {
            float level = Scroll().GetBestScrollLevel(n, i);
            EXPECT_GE(level, 0) << n << "/" << i;
            EXPECT_LE(level, 1) << n << "/" << i;
            // Lower slots never need a higher level than the ones above them.
            EXPECT_LE(level, previous + 1e-6f) << n << "/" << i;
            previous = level;
        }
    }
    // A tall timeline is measured over its whole length: top, middle, bottom.
    EXPECT_GT(Scroll().GetBestScrollLevel(13, 1), 0.9f);
    EXPECT_LT(Scroll().GetBestScrollLevel(13, 11), 0.1f);
    EXPECT_NEAR(Scroll().GetBestScrollLevel(13, 6), 0.5f, 0.1f);
}

// The measured level really brings the slot to the line, on a timeline laid
// out the same way (mock slots, full spacers).
TEST_F(ScrollControllerTest, MeasuredLevelCentresTheSlot)
{
    Scroll().PrecalculateScrollPositions();
    Slots().CreateInitialSlots();
    PlaceInOrder({ 1900, 1950, 2000, 2010, 2020 });
    ASSERT_EQ(Count(), 13);
    // Give both spacers their start height again (PlaceYear does not shrink).
    engine::Layout::ForceUpdate();
    for (int index : { 1, 4, 6, 8, 11 }) {
        Scroll().GetScrollRect()->SetVerticalNormalizedPosition(Scroll().GetBestScrollLevel(13, index));
        // The samples are 1 % of the hidden length apart.
        float hidden = Container().GetRectSize().y - parts.viewport->GetRectSize().y;
        EXPECT_LE(DistanceToMiddle(parts, index), hidden * 0.005f + 1) << index;
    }
    // The initial gap sits exactly on the line.
    EXPECT_NEAR(Scroll().GetBestScrollLevel(3, 1), 0, 0.001f);
}

// A match centres on each new card after the spacers already shrank on the
// earlier glides; the glide must still end with the card on the line, not
// where the same level put it on a timeline with full spacers.
TEST_F(ScrollControllerTest, EachNewCardEndsOnTheLineAfterTheSpacersShrank)
{
    Scroll().PrecalculateScrollPositions();
    Slots().CreateInitialSlots();
    auto glide = [this](int index) {
        Scroll().CenterOnSlot(index);
        for (int frames = 0; Scroll().IsCenteringSlot() && frames < 3000; ++frames)
            backend.Frame();
        EXPECT_FALSE(Scroll().IsCenteringSlot());
    };
    glide(1);
    float fullHeight = Slot(0).GetRectSize().y;
    // Oldest first, then one below the middle, then one on top: the card
    // lands at the top, in the middle and low on the timeline.
    for (int year : { 1900, 1950, 1920, 1800, 2000 }) {
        PlaceYear(year);
        int index = 0;
        for (int i = 2; i < Count() - 1; i += 2) {
            if (Slots().GetCardSlot(i)->GetCard()->GetYear() == year)
                index = i;
        }
        glide(index);
        engine::Layout::ForceUpdate();
        // Also the outermost cards: the spacers keep room for them.
        EXPECT_LE(DistanceToMiddle(parts, index), 3.0f) << "year " << year << ", slot " << index << " of " << Count();
    }
    // The spacers did shrink on the way, which is what moved the cards off.
    EXPECT_LT(Slot(0).GetRectSize().y, fullHeight - 100);
}

TEST_F(ScrollControllerTest, LongTimelinesUseTheStraightLine)
{
    struct Case {
        int slots;
        int index;
        float level;
    };
    const Case cases[] = {
        { 15, 0, 1 }, { 15, 1, 1 }, { 15, 13, 0 }, { 15, 14, 0 }, { 15, 7, 0.5f }, { 15, 4, 0.75f },
        { 203, 101, 0.5f },
        // Outside the timeline: clamped, never a division by zero.
        { 3, 7, 1 }, { 0, 0, 1 }, { 5, -3, 1 }, { 15, 40, 0 },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Scroll().GetBestScrollLevel(c.slots, c.index), c.level) << c.slots << "/" << c.index;
}

class GlideTest : public TimelineFixture {
protected:
    void SetUp() override
    {
        Scroll().PrecalculateScrollPositions();
        Slots().CreateInitialSlots();
        PlaceInOrder({ 1900, 1950, 2000, 2010, 2020, 2025, 2026, 2027 });
        backend.Frame();
        Scroll().GetScrollRect()->SetVerticalNormalizedPosition(1);
    }
    float Level() { return Scroll().GetScrollRect()->GetVerticalNormalizedPosition(); }
    // A frame with touches that began in it, away from every gap.
    void FrameWithNewTouches(int count)
    {
        engine::InputState input;
        for (int i = 0; i < count; ++i)
            input.touches.push_back({ 10 + i, { 20.0f + 10 * i, 960 }, engine::TouchPhase::Began });
        backend.Frame(input);
    }
};

TEST_F(GlideTest, GlidesToTheTargetShrinkingTheSpacersOnTheWay)
{
    float startHeight = Slot(0).GetRectSize().y;
    Scroll().CenterOnSlot(Count() - 2);
    EXPECT_FLOAT_EQ(Scroll().GetTargetScrollLevel(), 0);
    int frames = 0;
    while (Scroll().IsCenteringSlot() && frames < 2000) {
        float before = Level();
        backend.Frame();
        ++frames;
        if (Scroll().IsCenteringSlot()) {
            EXPECT_LT(Level(), before) << "frame " << frames;
        }
    }
    EXPECT_FALSE(Scroll().IsCenteringSlot());
    EXPECT_NEAR(Level(), 0, ScrollController::CENTER_PRECISION * 2);
    // The whole length of the timeline in an eased glide's time.
    EXPECT_LE(float(frames) * engine::HeadlessBackend::FRAME_TIME, 0.4f) << frames << " frames";
    float floor = std::max(SlotEmptyController::MIN_HEIGHT, startHeight - 40.0f * Count());
    EXPECT_FLOAT_EQ(Slot(0).GetRectSize().y, std::max(floor, startHeight - float(frames - 1)));
    EXPECT_FLOAT_EQ(Slot(Count() - 1).GetRectSize().y, Slot(0).GetRectSize().y);
}

TEST_F(GlideTest, OneNewTouchStopsTheGlideTwoDoNot)
{
    Scroll().CenterOnSlot(Count() - 2);
    backend.Frame();
    FrameWithNewTouches(2);
    EXPECT_TRUE(Scroll().IsCenteringSlot());
    FrameWithNewTouches(1);
    EXPECT_FALSE(Scroll().IsCenteringSlot());
    float stoppedAt = Level();
    backend.Frame();
    EXPECT_FLOAT_EQ(Level(), stoppedAt);
}

TEST_F(GlideTest, TargetAlreadyReachedStopsOnTheFirstFrameWithoutShrinking)
{
    float height = Slot(0).GetRectSize().y;
    Scroll().CenterOnSlot(1);
    ASSERT_NEAR(Scroll().GetTargetScrollLevel(), Level(), ScrollController::CENTER_PRECISION);
    backend.Frame();
    EXPECT_FALSE(Scroll().IsCenteringSlot());
    EXPECT_FLOAT_EQ(Slot(0).GetRectSize().y, height);
}

TEST_F(GlideTest, StopCenteringSlotEndsTheGlideWhereItIs)
{
    Scroll().CenterOnSlot(Count() - 2);
    backend.Frame();
    Scroll().StopCenteringSlot();
    float at = Level();
    backend.Frame();
    EXPECT_FLOAT_EQ(Level(), at);
    EXPECT_GT(at, 0.1f);
}

}
}
