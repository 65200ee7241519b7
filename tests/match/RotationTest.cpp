// A phone turned in the middle of a match: the match goes on where it was
// (the same turn, the same timeline) and the gap that was on the centre
// line is on it again, at once, in the new shape and back.
#include "GameScreenTestSupport.h"

#include "engine/ui/ScrollView.h"
#include "match/ScrollController.h"

#include <cmath>

using namespace gamescreentest;

namespace {

class RotationTest : public GameScreenFixture {
protected:
    RotationTest() : GameScreenFixture(390, 844) { }

    // The card or gap nearest the centre line.
    int SlotOnTheLine()
    {
        float middle = MiddleY();
        int best = -1;
        float distance = 0;
        for (int i = 0; i < Count(); ++i) {
            if (Slot(i).GetComponent<SlotEmptyController>())
                continue;
            float d = std::abs(Slot(i).GetWorldPosition().y - middle);
            if (best < 0 || d < distance) {
                best = i;
                distance = d;
            }
        }
        return best;
    }
    float MiddleY() { return Find("Canvas/TimelineArea/Timeline/Scroll/MiddleLine")->GetWorldPosition().y; }
};

TEST_F(RotationTest, TheMatchAndTheCardInViewSurviveTurningThePhoneBothWays)
{
    Config().SetSinglePlayerMode();
    Config().SetNumRounds(14);
    StartGame();
    PlaceInitialCard();
    for (int turn = 0; turn < 9; ++turn)
        PlayTurn(true);
    ASSERT_EQ(State(), Match::State::ShowingCard);
    // Minimised, the player looks along the timeline: a gap in the middle
    // of it is brought to the line and left there.
    TouchOverlay();
    Settle();
    ASSERT_EQ(State(), Match::State::Select);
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
        EXPECT_LT(std::abs(Slot(middleGap).GetWorldPosition().y - MiddleY()), 8) << w << "x" << h;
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

}
