// Which step of a turn a touch on the card and the end of a card's exit lead
// to, for every state of the match: no nodes, no screen.
#include "model/TurnFlow.h"

#include <gtest/gtest.h>

namespace {

using State = MatchState;
using Touch = TurnFlow::Touch;
using Exit = TurnFlow::Exit;

const State ALL_STATES[] = { State::Start, State::InitialCard, State::ShowingCard, State::Select,
                             State::Correct, State::Incorrect, State::ChangePlayer, State::Finish };

TEST(TurnFlowTest, ATouchOnTheCardLeadsToOneStepPerState)
{
    struct Case {
        State state;
        bool cardMaximized;
        bool waitingForMark;
        Touch expected;
    };
    const Case cases[] = {
        { State::Start, false, false, Touch::None },
        { State::InitialCard, false, false, Touch::LayInitialCard },
        { State::ShowingCard, false, false, Touch::MinimizeAndSelect },
        // The card at full size already counts only while choosing.
        { State::ShowingCard, true, false, Touch::MinimizeAndSelect },
        { State::Select, false, false, Touch::Maximize },
        { State::Select, true, false, Touch::Minimize },
        { State::Correct, false, false, Touch::SendCardAway },
        { State::Incorrect, false, false, Touch::SendCardAway },
        // The card has left and the turn waits for the timeline's mark.
        { State::Correct, false, true, Touch::GoOnPastMark },
        { State::Incorrect, false, true, Touch::GoOnPastMark },
        { State::ChangePlayer, false, false, Touch::EndHandOver },
        { State::Finish, false, false, Touch::None },
        { State::Finish, true, true, Touch::None },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnFlow::OnTouch(c.state, c.cardMaximized, c.waitingForMark), c.expected)
            << "state " << int(c.state) << " maximized " << c.cardMaximized << " waiting " << c.waitingForMark;
}

TEST(TurnFlowTest, OnlyTheInitialCardsAndAVerdictsExitLeadOnAndOnlyAWrongOneWaitsForItsMark)
{
    for (State state : ALL_STATES) {
        bool leadsOn = state == State::InitialCard || state == State::Correct || state == State::Incorrect;
        EXPECT_EQ(TurnFlow::GoesOnAfterExit(state), leadsOn) << int(state);
        EXPECT_EQ(TurnFlow::OnCardExit(state, false), leadsOn ? Exit::GoOn : Exit::Ignore) << int(state);
        Exit withMark = state == State::Incorrect ? Exit::WaitForMark : leadsOn ? Exit::GoOn : Exit::Ignore;
        EXPECT_EQ(TurnFlow::OnCardExit(state, true), withMark) << int(state);
        EXPECT_EQ(TurnFlow::ChoiceCounts(state), state == State::Select) << int(state);
        EXPECT_EQ(TurnFlow::HandOverEndsTurn(state), state == State::ChangePlayer) << int(state);
    }
}

}
