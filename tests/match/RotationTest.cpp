// A phone turned in the middle of a match: the match goes on where it was
// (the same turn, the same timeline) and the gap that was on the centre
// line is on it again, at once, in the new shape and back, also when the
// timeline turns from running down to running across.
#include "GameScreenTestSupport.h"

#include "engine/ui/ScrollView.h"
#include "match/ScrollController.h"
#include "match/TimelineAxis.h"

#include <cmath>

using namespace gamescreentest;

namespace {

class RotationTest : public GameScreenFixture {
protected:
    RotationTest() : GameScreenFixture(390, 844) { }

    TimelineAxis Axis() { return TimelineAxis::Of(*game->GetScrollController()->GetScrollRect()); }
    // How far slot `index` is from the centre line, along the timeline.
    float OffTheLine(int index) { return Axis().Along(Slot(index).GetWorldPosition()) - Axis().Along(Middle()); }
    // The card or gap nearest the centre line.
    int SlotOnTheLine()
    {
        int best = -1;
        float distance = 0;
        for (int i = 0; i < Count(); ++i) {
            if (Slot(i).GetComponent<SlotEmptyController>())
                continue;
            float d = std::abs(OffTheLine(i));
            if (best < 0 || d < distance) {
                best = i;
                distance = d;
            }
        }
        return best;
    }
    engine::Vec2 Middle() { return Find("Canvas/TimelineArea/Timeline/Scroll/MiddleLine")->GetWorldPosition(); }
    // A solo match of nine right turns, the tenth card minimised: the
    // player chooses among ten gaps.
    void ChooseOnTheTenthTurn()
    {
        Config().SetSinglePlayerMode();
        Config().SetNumRounds(14);
        StartGame();
        PlaceInitialCard();
        for (int turn = 0; turn < 9; ++turn)
            PlayTurn(true);
        ASSERT_EQ(State(), Match::State::ShowingCard);
        TouchOverlay();
        Settle();
        ASSERT_EQ(State(), Match::State::Select);
    }
};

TEST_F(RotationTest, TheMatchAndTheCardInViewSurviveTurningThePhoneBothWays)
{
    ASSERT_NO_FATAL_FAILURE(ChooseOnTheTenthTurn());
    // Minimised, the player looks along the timeline: a gap in the middle
    // of it is brought to the line and left there.
    int middleGap = 2 * (Slots().GetNumCardSlots() / 2) + 1;
    game->GetSceneParts().scrollController->CenterOnSlot(middleGap);
    Settle(3);
    ASSERT_EQ(SlotOnTheLine(), middleGap);
    int slots = Count();
    int round = CurrentMatch().GetCurrentRoundIndex();
    for (auto [w, h] : { std::pair { 844, 390 }, std::pair { 390, 844 }, std::pair { 1920, 1080 }, std::pair { 768, 1024 } }) {
        backend.SetWindowSize(w, h);
        backend.Frame();
        EXPECT_EQ(SlotOnTheLine(), middleGap) << w << "x" << h << ": the gap in view moved off the line";
        // On the line, not just the nearest.
        EXPECT_LT(std::abs(OffTheLine(middleGap)), 8) << w << "x" << h;
        // Across whenever the window is wider than tall, and the gap inside the view.
        EXPECT_EQ(Axis().horizontal, w > h) << w << "x" << h;
        engine::Rect view = game->GetRtViewport()->GetWorldRect();
        engine::Rect gapRect = Slot(middleGap).GetWorldRect();
        EXPECT_TRUE(gapRect.x >= view.x && gapRect.XMax() <= view.XMax() && gapRect.y >= view.y && gapRect.YMax() <= view.YMax())
            << w << "x" << h << ": the gap is out of view";
        EXPECT_EQ(State(), Match::State::Select) << w << "x" << h;
        EXPECT_EQ(Count(), slots);
        EXPECT_EQ(CurrentMatch().GetCurrentRoundIndex(), round);
    }
    // And the match plays on in the new shape.
    SlotSelectorController* gap = FindGap(true);
    ASSERT_NE(gap, nullptr);
    TapGap(*gap);
    Settle();
    EXPECT_EQ(State(), Match::State::Correct);
}

// A window dragged wider or narrower (or taller or lower) without turning:
// the timeline's ends still come to the centre line, as in a window that
// opened at that size.
TEST_F(RotationTest, TheEndGapsReachTheCentreLineAfterWideningAndNarrowing)
{
    ASSERT_NO_FATAL_FAILURE(ChooseOnTheTenthTurn());
    // Each size in turn from the last: across widened to 21:9 and narrowed
    // back, then upright made taller and lower again.
    for (auto [w, h] : { std::pair { 1024, 768 }, std::pair { 2520, 1080 }, std::pair { 1024, 768 }, std::pair { 768, 1024 },
             std::pair { 390, 844 }, std::pair { 768, 1024 } }) {
        backend.SetWindowSize(w, h);
        backend.Frame();
        // The outermost card at each end and the newest gap. (The oldest
        // gap lies half a gap and half a card past the line once the
        // growing timeline has shrunk its spacer to the floor that keeps the
        // oldest card reachable.)
        for (int slot : { 2, Count() - 3, Count() - 2 }) {
            game->GetSceneParts().scrollController->CenterOnSlot(slot);
            Settle(3);
            EXPECT_LT(std::abs(OffTheLine(slot)), 8) << w << "x" << h << ": slot " << slot << " of " << Count() << " stops "
                                                     << OffTheLine(slot) << " off the line";
        }
    }
    EXPECT_EQ(State(), Match::State::Select);
}


// An upright tablet's canvas is lower than a phone's, so the minimised card
// in its corner takes more of it: the gaps beside the card on the centre
// line must still lie wholly in the view above the card, on the first turn
// (a timeline of one card, as in the tutorial) as on a later one.
TEST_F(RotationTest, AnUprightTabletKeepsBothGapsBesideTheCardOnTheLineInView)
{
    backend.SetWindowSize(768, 1024);
    backend.Frame();
    Config().SetSinglePlayerMode();
    Config().SetNumRounds(14);
    StartGame();
    PlaceInitialCard();
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_EQ(State(), Match::State::ShowingCard);
        TouchOverlay();
        Settle(3);
        ASSERT_EQ(State(), Match::State::Select);
        // A card, not a gap, on the line.
        int card = 2 + 2 * ((Slots().GetNumCardSlots() - 1) / 2);
        game->GetSceneParts().scrollController->CenterOnSlot(card);
        Settle(3);
        ASSERT_EQ(SlotOnTheLine(), card) << "turn " << turn;
        engine::Rect view = game->GetRtViewport()->GetWorldRect();
        for (int gap : { card - 1, card + 1 }) {
            engine::Rect at = Slot(gap).GetWorldRect();
            EXPECT_TRUE(at.y >= view.y && at.YMax() <= view.YMax())
                << "turn " << turn << ": the gap " << (gap < card ? "above" : "under") << " the card on the line is cut: gap "
                << at.y << ".." << at.YMax() << ", view " << view.y << ".." << view.YMax();
        }
        // The turn goes on: the card in a gap it fits.
        SlotSelectorController* fitting = FindGap(true);
        ASSERT_NE(fitting, nullptr);
        TapGap(*fitting);
        Settle();
        ASSERT_EQ(State(), Match::State::Correct);
        TouchOverlay();
        Settle();
    }
}

}
