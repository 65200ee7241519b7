// One running match: the deck, the card in play, whose turn it is, and the
// state machine that tells the match screen what to show.
#pragma once

#include "model/Card.h"
#include "model/MatchListener.h"
#include "model/MatchRecord.h"

#include <memory>

class MatchConfig;
class Player;

class Match {
public:
    using State = MatchState;

    // Builds the deck (the tutorial deck in a tutorial), resets every score and
    // enters Start, which shows the initial card at once. A deck left empty by
    // the catalogue ends the match there and then (straight to Finish).
    Match(MatchConfig& matchConfig, MatchListener& interfaceGame);

    // The front card of the deck, removed; nullptr when the deck is empty.
    std::shared_ptr<Card> ExtractNextCard();

    // The card shown or being placed; nullptr once the deck ran out.
    const std::shared_ptr<Card>& GetCurrentCard() const { return currentCard; }
    State GetState() const { return state; }
    const CardList& GetDeck() const { return deck; }
    MatchConfig& GetMatchConfig() const { return matchConfig; }

    // The roster player whose turn it is (multiplayer), otherwise the single
    // player; the single player too when the roster has nobody at that turn.
    Player& GetCurrentPlayer() const;
    int GetSinglePlayerScore() const;
    // Whether the finished match beat the stored high score (solo); false
    // before the end and for a score that only equals it.
    bool IsNewHighScore() const { return newHighScore; }
    bool IsFirstPlayerAndRound() const { return currentRoundIndex == 0 && currentPlayerIndex == 0; }
    int GetCurrentPlayerIndex() const { return currentPlayerIndex; }
    int GetCurrentRoundIndex() const { return currentRoundIndex; }
    // Two or more players, and the match not over yet: leaving loses it.
    bool IsMultiplayerUnderWay() const;

    // Where on the timeline (its slot index) the gap the player chose last
    // sits, -1 before the first choice; the match only keeps it for the screen.
    int GetLastSelectedGap() const { return lastSelectedGap; }
    void SetLastSelectedGap(int slotIndex) { lastSelectedGap = slotIndex; }

    // The stored high score before the finished match (a solo match; 0 otherwise).
    int GetPreviousHighScore() const { return previousHighScore; }

    // Every card placed so far, right or wrong, in turn order.
    const std::vector<CardOutcome>& GetOutcomes() const { return outcomes; }
    // What the history keeps of this match, as it stands, on that local date.
    MatchRecord MakeRecord(const std::string& date, bool finished) const;

    // Whether the current card belongs between `before` and `after` (either
    // nullptr at an end of the timeline): strictly later than before and
    // strictly earlier than after. False when there is no current card.
    bool CheckCard(const Card* before, const Card* after) const;

    // Enters `newState`, runs its entry actions (an inner change runs to the
    // end first) and then tells the tutorial.
    void SetState(State newState);

private:
    void EnterStart();
    void EnterInitialCard();
    void EnterShowingCard();
    void EnterSelect();
    void EnterResult(bool correct);
    void EnterChangePlayer(State previous);
    void EnterFinish();
    // The player shown on the card overlay; nullptr when the roster has nobody.
    Player* CurrentPlayerOrNull() const;

    MatchConfig& matchConfig;
    CardList deck;
    State state = State::Start;
    std::shared_ptr<Card> currentCard;
    int currentPlayerIndex = 0;
    int currentRoundIndex = 0;
    int lastSelectedGap = -1;
    std::vector<CardOutcome> outcomes;
    bool newHighScore = false;
    int previousHighScore = 0;
    MatchListener& interfaceGame;
};
