// One running match: the deck, the card in play, whose turn it is, and the
// state machine that tells the match screen what to show.
#pragma once

#include "model/Card.h"
#include "model/MatchListener.h"
#include "model/MatchRecord.h"
#include "model/SavedMatch.h"

#include <memory>
#include <optional>
#include <vector>

class MatchConfig;
class Player;

class Match {
public:
    using State = MatchState;

    // Builds the deck (the tutorial deck in a tutorial), resets every score and
    // enters Start, which shows the initial card at once. A deck left empty by
    // the catalogue ends the match there and then (straight to Finish).
    Match(MatchConfig& matchConfig, MatchListener& interfaceGame);
    // A stored match taken up again: its configuration is put back into
    // `matchConfig`, its deck, timeline, misses, scores and turn into the
    // match. A match with nothing placed yet starts as a new one would, with
    // the stored deck; otherwise it waits in the state of its last placement
    // until the screen has laid the timeline out and calls ResumeTurn. A saved
    // match whose cards no longer resolve is dropped (one log line) and a new
    // match is dealt in its place.
    Match(MatchConfig& matchConfig, MatchListener& interfaceGame, const SavedMatch& saved);

    // A placed card and who placed it (see SavedMatch::Placement::owner).
    struct Placement {
        std::shared_ptr<Card> card;
        int owner = -1;
    };
    // The cards on the timeline, in the order they were placed (a right card
    // counts from its verdict on).
    const std::vector<Placement>& GetTimeline() const { return timeline; }
    // The cards placed wrongly, in turn order.
    const CardList& GetMisses() const { return misses; }
    // Who a placement's owner is; nullptr for the initial card.
    const Player* GetOwner(int owner) const;
    // True while a resumed match waits for ResumeTurn.
    bool IsWaitingToResume() const { return waitingToResume; }
    // Goes on from the last placement of a resumed match as play would.
    void ResumeTurn();
    // The initial card is on the timeline (the screen laid it).
    void PlaceInitialCard();
    // The player left the match unfinished: nothing of it is kept.
    static void Abandon();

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
    // The deck of the configured match: the tutorial's, the day's or a dealt one.
    void Deal();
    // Resets every score and enters Start with the deck as it is.
    void Begin();
    // False when a card of `saved` no longer resolves.
    bool Restore(const SavedMatch& saved);
    // The match in its stored form; nothing when a card is not the catalogue's.
    std::optional<SavedMatch> Capture() const;
    // Writes the match as it stands after a placement (never a tutorial's).
    void Store() const;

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
    std::vector<Placement> timeline;
    CardList misses;
    // A daily match's whole deck as the day deals it: its cards are no bag's,
    // so the stored match names them by their place in it.
    CardList dealt;
    bool lastWasInitial = true;
    bool waitingToResume = false;
};
