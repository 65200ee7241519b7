// After a wrong verdict the gap where the card belonged is marked: on the
// right gap, clear of the large card, inside the timeline, and gone within a
// second and with the card.
#include "GameScreenTestSupport.h"

#include "match/RightGapMark.h"

using namespace gamescreentest;

namespace {

class RightGapMarkTest : public GameScreenFixture { };

TEST_F(RightGapMarkTest, AWrongPlacementMarksTheRightGapAboveTheCard)
{
    Config().SetNumRounds(6);
    StartGame();
    PlaceInitialCard();
    for (int turn = 0; turn < 3; ++turn)
        PlayTurn(true);

    // A wrong choice, as far from the right gap as the timeline allows.
    TouchOverlay();
    Settle();
    SlotSelectorController* right = FindGap(true);
    ASSERT_NE(right, nullptr);
    int rightIndex = right->GetNode().GetSiblingIndex();
    SlotSelectorController* wrong = nullptr;
    int farthest = 0;
    for (int i = 1; i < Count() - 1; i += 2) {
        auto* gap = Slot(i).GetComponent<SlotSelectorController>();
        if (gap && gap->IsShown() && std::abs(i - rightIndex) > farthest) {
            wrong = gap;
            farthest = std::abs(i - rightIndex);
        }
    }
    ASSERT_NE(wrong, nullptr);
    auto* mark = driver.Find<RightGapMark>("Canvas/CardOverlay/RightGapMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->GetNode().IsActiveInHierarchy()) << "no mark before a verdict";
    TapGap(*wrong);
    driver.AdvanceTime(0.75f);
    ASSERT_EQ(State(), Match::State::Incorrect);

    ASSERT_TRUE(mark->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(mark->GetTarget(), &right->GetNode());
    EXPECT_GT(mark->GetNode().GetWorldAlpha(), 0.9f);
    engine::Rect ring = mark->GetNode().GetWorldRect();
    engine::Rect gap = right->GetNode().GetWorldRect();
    EXPECT_NEAR(ring.Center().x, gap.Center().x, 1);
    EXPECT_NEAR(ring.Center().y, gap.Center().y, 1);
    // Clear of the card showing the verdict, inside the timeline below the header.
    engine::Rect card = Find(CARD_BACK)->GetWorldRect();
    EXPECT_TRUE(ring.Intersect(card).Empty()) << "ring y " << ring.y << ".." << ring.YMax() << ", card top " << card.YMax();
    engine::Rect view = game->GetRtViewport()->GetWorldRect();
    EXPECT_TRUE(ring.Intersect(view).width == ring.width && ring.Intersect(view).height == ring.height)
        << "ring y " << ring.y << ".." << ring.YMax() << ", view top " << view.YMax();
    // Drawn above the dimming, below the card.
    int markIndex = mark->GetNode().GetSiblingIndex();
    EXPECT_GT(markIndex, Find("Canvas/CardOverlay/ImageOverlay")->GetSiblingIndex());
    EXPECT_LT(markIndex, Find("Canvas/CardOverlay/Card")->GetSiblingIndex());

    driver.AdvanceTime(RightGapMark::DURATION);
    EXPECT_LT(mark->GetNode().GetWorldAlpha(), 0.01f) << "the mark lasts at most a second";
    TouchOverlay();
    Settle();
    EXPECT_FALSE(mark->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(mark->GetTarget(), nullptr);
}

TEST_F(RightGapMarkTest, ATimelineTooShortToScrollShowsTheMarkAsTheCardLeaves)
{
    StartGame();
    PlaceInitialCard();
    TouchOverlay();
    Settle();
    SlotSelectorController* right = FindGap(true);
    ASSERT_NE(right, nullptr);
    TapGap(*FindGap(false));
    driver.AdvanceTime(0.5f);
    ASSERT_EQ(State(), Match::State::Incorrect);
    // Both gaps sit behind the large card: nothing is marked under it.
    EXPECT_FALSE(IsShown("Canvas/CardOverlay/RightGapMark"));
    const std::string MARK = "Canvas/TimelineArea/Timeline/TimelineGapMark";
    EXPECT_FALSE(IsShown(MARK));
    TouchOverlay();
    driver.AdvanceTime(0.5f);
    ASSERT_TRUE(IsShown(MARK));
    auto* mark = driver.Find<RightGapMark>(MARK);
    EXPECT_EQ(mark->GetTarget(), &right->GetNode());
    EXPECT_GT(mark->GetNode().GetWorldAlpha(), 0.5f);
    driver.AdvanceTime(RightGapMark::DURATION);
    EXPECT_FALSE(IsShown(MARK));
}

TEST_F(RightGapMarkTest, ARightPlacementMarksNothing)
{
    StartGame();
    PlaceInitialCard();
    TouchOverlay();
    Settle();
    TapGap(*FindGap(true));
    driver.AdvanceTime(0.5f);
    ASSERT_EQ(State(), Match::State::Correct);
    EXPECT_FALSE(IsShown("Canvas/CardOverlay/RightGapMark"));
}

}
