// Which step of a turn a touch on the card (or its key), the end of a card's
// exit and a choice of gap lead to, from the match's state alone: the match
// screen carries the steps out on its nodes, tests check them without any.
#pragma once

#include "model/MatchListener.h"

class TurnFlow {
public:
    // What a touch on the card overlay does.
    enum class Touch {
        // Start, Finish: nothing to do.
        None,
        // The initial card: it goes onto the timeline and leaves the overlay.
        LayInitialCard,
        // The drawn card shrinks to its corner and the player chooses a gap (Select).
        MinimizeAndSelect,
        // While choosing, the card toggles between its corner and full size.
        Minimize,
        Maximize,
        // The verdict's card leaves.
        SendCardAway,
        // The card has left and the turn waits for the timeline's mark:
        // a touch goes on at once.
        GoOnPastMark,
        // The hand-over screen leaves.
        EndHandOver,
    };

    // What the end of a card's exit does.
    enum class Exit {
        // Not the initial card's exit nor a verdict's: nothing.
        Ignore,
        // A wrong verdict whose mark on the timeline is still to be seen:
        // the turn waits for it (or for a touch).
        WaitForMark,
        // On to the hand-over (a right card is laid first).
        GoOn,
    };

    // `cardMaximized`: the card is at full size while the player chooses;
    // `waitingForMark`: the turn waits for the timeline's mark.
    static Touch OnTouch(MatchState state, bool cardMaximized, bool waitingForMark);
    // `markStillToSee`: the timeline shows the right gap's mark and it has
    // not been seen long enough yet.
    static Exit OnCardExit(MatchState state, bool markStillToSee);
    // After the initial card's or a verdict's exit, the turn may go on to the hand-over.
    static bool GoesOnAfterExit(MatchState state);
    // A choice of gap counts only while the player chooses.
    static bool ChoiceCounts(MatchState state) { return state == MatchState::Select; }
    // The hand-over's exit starts the next turn only from the hand-over.
    static bool HandOverEndsTurn(MatchState state) { return state == MatchState::ChangePlayer; }
};
