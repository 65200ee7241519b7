// The turn's decisions, one table per event.
#include "model/TurnFlow.h"

// Maps the match state and a few flags to the next step, keeping no state itself. OnTouch answers
// touches; OnCardExit answers a finished exit and relies on GoesOnAfterExit, so a state added
// there also changes what exits do.
TurnFlow::Touch TurnFlow::OnTouch(MatchState state, bool cardMaximized, bool waitingForMark)
{
    switch (state) {
    case MatchState::InitialCard:
        return Touch::LayInitialCard;
    case MatchState::ShowingCard:
        return Touch::MinimizeAndSelect;
    case MatchState::Select:
        return cardMaximized ? Touch::Minimize : Touch::Maximize;
    case MatchState::Correct:
    case MatchState::Incorrect:
        return waitingForMark ? Touch::GoOnPastMark : Touch::SendCardAway;
    case MatchState::ChangePlayer:
        return Touch::EndHandOver;
    case MatchState::Start:
    case MatchState::Finish:
        break;
    }
    return Touch::None;
}

TurnFlow::Exit TurnFlow::OnCardExit(MatchState state, bool markStillToSee)
{
    // Leaves only the initial card and the two verdicts; of these, just a wrong verdict can wait
    // for the mark.
    if (!GoesOnAfterExit(state))
        return Exit::Ignore;
    // The next card (or the hand-over) would cover the mark the exit has
    // just uncovered.
    if (state == MatchState::Incorrect && markStillToSee)
        return Exit::WaitForMark;
    return Exit::GoOn;
}

bool TurnFlow::GoesOnAfterExit(MatchState state)
{
    return state == MatchState::InitialCard || state == MatchState::Correct || state == MatchState::Incorrect;
}
