// What a running match asks of the screen that shows it (the match screen, its
// card overlay and timeline) and of the tutorial. The match screen implements
// it; tests record the calls.
#pragma once

class Card;
class Match;
class Player;

enum class MatchState {
    Start = 0,
    InitialCard = 1,
    ShowingCard = 2,
    Select = 3,
    Correct = 4,
    Incorrect = 5,
    ChangePlayer = 6,
    Finish = 7,
};

class MatchListener {
public:
    virtual ~MatchListener() = default;

    // --- Match screen ---

    // The header shows this player; nullptr shows the initial-card label.
    virtual void UpdatePlayerInformation(const Player* player) = 0;
    virtual void PlayEnterCardAnimation() = 0;
    virtual void ShowResultOverlay(bool correct) = 0;
    virtual void ShowChangePlayerOverlay() = 0;
    // finish: the final score table of a finished match.
    virtual void ShowScores(bool finish) = 0;

    // --- Card overlay ---

    // Fills the card overlay with `card` (never nullptr) for `player`
    // (nullptr for the initial card).
    virtual void InitializeCardOverlay(Card& card, const Player* player, Match& match) = 0;
    // Whether the overlay's full-screen touch area catches touches.
    virtual void SetCardOverlayCatchesTouches(bool catches) = 0;
    virtual void HideCardOverlay() = 0;

    // --- Timeline ---

    virtual void EnableSelectors(bool enable) = 0;
    virtual void DestroySelectors() = 0;

    // --- Tutorial ---

    // After every state change, the inner one of nested changes first.
    virtual void OnMatchStateChanged(MatchState state) = 0;
};
