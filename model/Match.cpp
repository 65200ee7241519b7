// The match state machine: dealing, turn order, placement checks and scores.
#include "model/Match.h"

#include "model/BagManager.h"
#include "model/DailyDeck.h"
#include "model/MatchConfig.h"
#include "model/ModelHost.h"
#include "model/Player.h"
#include "model/Tools.h"

#include <algorithm>
#include <cassert>

namespace {

// Without a host there is no tutorial, so callers go on as in a normal match.
bool InTutorial()
{
    ModelHost* host = ModelHost::Instance();
    return host && host->IsInTutorial();
}

// Unlike InTutorial, this needs the host and its catalogue: dealing, restoring and capturing all
// go through it.
BagManager& Bags()
{
    ModelHost* host = ModelHost::Instance();
    assert(host && host->GetBagManager() && "Match: needs the application's catalogue");
    return *host->GetBagManager();
}

}

Match::Match(MatchConfig& matchConfig, MatchListener& interfaceGame)
    : matchConfig(matchConfig)
    , interfaceGame(interfaceGame)
{
    // Deal has to come first, because Begin stores the deck and then enters Start, which draws
    // from it. The listener is therefore called before the constructor returns, so it must work
    // with the Match passed to it and not with a pointer its owner has yet to set.
    Deal();
    Begin();
}

// Only a daily match fills `dealt`. Both lists share the same card objects: `deck` shrinks as
// cards are drawn, while `dealt` stays whole so that Capture can find a card's place in it.
void Match::Deal()
{
    BagManager& bagManager = Bags();
    if (InTutorial())
        deck = bagManager.CreateTutorialDeck();
    else if (matchConfig.IsDaily())
        deck = dealt = bagManager.CreateDailyDeck(matchConfig.GetDailyDate());
    else
        deck = bagManager.CreateMatchDeck(matchConfig);
}

Match::Match(MatchConfig& matchConfig, MatchListener& interfaceGame, const SavedMatch& saved)
    : matchConfig(matchConfig)
    , interfaceGame(interfaceGame)
{
    if (!Restore(saved)) {
        Tools::Log("[Match] A card of the stored match is no longer in the catalogue: a new match is dealt");
        SavedMatch::Clear();
        // Restore stops at the first card it can't resolve and leaves behind what it had read so
        // far. Begin empties the timeline, misses and outcomes, but the mode, rounds, categories
        // and roster already put into `matchConfig` stay, so the new match is dealt for them.
        deck.clear();
        Deal();
        Begin();
        return;
    }
    if (std::optional<SavedMatch> taken = Capture())
        Tools::Log("[Match] Resumed: " + taken->Summary());
    if (timeline.empty()) {
        // Nothing was placed: the stored deck starts over, scores at 0.
        Begin();
        return;
    }
    // The state of the last placement, for ResumeTurn to go on from.
    state = lastWasInitial ? State::InitialCard : State::Correct;
    // The state is assigned directly because SetState(Correct) would add a point again and show a
    // verdict. Correct also stands for a wrong last placement here, as EnterChangePlayer only
    // tells InitialCard from the rest.
    waitingToResume = true;
}

void Match::Begin()
{
    lastSelectedGap = -1;
    currentPlayerIndex = 0;
    currentRoundIndex = 0;
    for (Player& player : matchConfig.GetPlayers())
        player.SetScore(0);
    matchConfig.GetSinglePlayer().SetScore(0);
    timeline.clear();
    misses.clear();
    outcomes.clear();
    lastWasInitial = true;
    // Stored before Start draws the initial card, which Capture would leave out once it is the
    // current card. A match interrupted before that card is laid thus comes back with its whole
    // deck.
    Store();
    SetState(State::Start);
}

// The steps depend on each other: the mode and date decide how cards are looked up, and the
// verdicts need the timeline and misses already filled. On false the match is left partly filled
// and the caller has to reset it.
bool Match::Restore(const SavedMatch& saved)
{
    // 1. The configuration the match was dealt with.
    if (saved.mode == GameMode::Id::SoloDaily)
        matchConfig.SetDailyMode(saved.date);
    else if (saved.mode == GameMode::Id::MultiStandard)
        matchConfig.SetMultiplayerMode();
    else
        matchConfig.SetSinglePlayerMode();
    // SetNumRounds also writes the preference, so it is called only when the value differs.
    if (saved.rounds != matchConfig.GetNumRounds())
        matchConfig.SetNumRounds(saved.rounds);
    matchConfig.SetCategories(saved.categories);
    std::vector<Player> roster;
    for (const SavedMatch::RosterEntry& entry : saved.roster) {
        roster.emplace_back(entry.name, entry.color);
        roster.back().SetScore(entry.score);
    }
    matchConfig.SetPlayers(std::move(roster));
    matchConfig.GetSinglePlayer().SetScore(saved.singleScore);
    currentPlayerIndex = saved.playerIndex;
    currentRoundIndex = saved.roundIndex;
    lastWasInitial = saved.lastWasInitial;

    // 2. Every card, from the same bags the deck was dealt from.
    BagManager& bagManager = Bags();
    if (matchConfig.IsDaily())
        dealt = bagManager.CreateDailyDeck(matchConfig.GetDailyDate());
    // The counterpart of `ref` in Capture. A daily reference is a place in the day's deck, checked
    // by year: { 1969, 3 } resolves only if dealt[3] is a card of 1969. If the day now deals a
    // different year there, the result is null and the restore fails.
    auto resolve = [&](SavedMatch::CardRef ref) {
        std::shared_ptr<Card> card;
        if (!matchConfig.IsDaily())
            card = bagManager.GetCardOfYear(ref.year, ref.index);
        else if (ref.index >= 0 && ref.index < static_cast<int>(dealt.size()) && dealt[size_t(ref.index)]->GetYear() == ref.year)
            card = dealt[size_t(ref.index)];
        if (card)
            card->InitializeCard(bagManager);
        return card;
    };
    for (SavedMatch::CardRef ref : saved.deck) {
        deck.push_back(resolve(ref));
        if (!deck.back())
            return false;
    }
    for (const SavedMatch::Placement& p : saved.timeline) {
        timeline.push_back({ resolve(p.card), p.owner });
        if (!timeline.back().card)
            return false;
    }
    for (SavedMatch::CardRef ref : saved.misses) {
        misses.push_back(resolve(ref));
        if (!misses.back())
            return false;
    }
    // 3. The history's outcomes, in turn order: the right cards after the
    // initial one and the misses, as the verdicts interleaved them.
    std::size_t right = 1, wrong = 0;
    // `right` starts at 1 to skip the initial card, which has no verdict. Verdicts right, wrong,
    // right take timeline[1], misses[0] and timeline[2]. A verdict with no card left for it fails
    // the restore.
    for (bool correct : saved.verdicts) {
        const std::shared_ptr<Card>* card = correct ? (right < timeline.size() ? &timeline[right++].card : nullptr)
                                                    : (wrong < misses.size() ? &misses[wrong++] : nullptr);
        if (!card)
            return false;
        outcomes.push_back({ (*card)->GetCategoryId(), (*card)->GetYear(), correct });
    }
    return true;
}

void Match::Store() const
{
    // A tutorial leaves the stored match alone, here and in EnterFinish, so a real match stored
    // earlier is still there afterwards.
    if (InTutorial())
        return;
    if (std::optional<SavedMatch> saved = Capture())
        saved->Store();
    else
        Tools::Log("[Match] A card of the deck is not in the catalogue: the match is not stored");
}

// The current card is not part of the stored form. That works because Store runs only when no
// drawn card is still undecided: before the first draw, or once the current card has gone to the
// timeline or the misses.
std::optional<SavedMatch> Match::Capture() const
{
    SavedMatch saved;
    saved.mode = matchConfig.GetGameMode();
    if (matchConfig.IsDaily()) {
        saved.kind = SavedMatch::KIND_DAILY;
        saved.date = matchConfig.GetDailyDate();
    }
    for (const CardOutcome& outcome : outcomes)
        saved.verdicts.push_back(outcome.right);
    saved.rounds = matchConfig.GetNumRounds();
    saved.categories = matchConfig.GetCategories();
    for (const Player& player : matchConfig.GetPlayers())
        saved.roster.push_back({ player.GetName(), player.GetColor(), player.GetScore() });
    saved.singleScore = matchConfig.GetSinglePlayer().GetScore();
    saved.playerIndex = currentPlayerIndex;
    saved.roundIndex = currentRoundIndex;
    saved.lastWasInitial = lastWasInitial;
    const BagManager& bagManager = Bags();
    auto ref = [&](const std::shared_ptr<Card>& card) -> std::optional<SavedMatch::CardRef> {
        if (!card)
            return std::nullopt;
        if (!matchConfig.IsDaily()) {
            std::optional<int> place = bagManager.GetPlaceInYear(*card);
            if (!place)
                return std::nullopt;
            return SavedMatch::CardRef { card->GetYear(), *place };
        }
        // The search compares pointers, so it finds a card only because `deck` was copied from
        // `dealt`. The index counts from the start of the whole day's deck: the fifth card is 4
        // however many have been drawn.
        auto at = std::find(dealt.begin(), dealt.end(), card);
        if (at == dealt.end())
            return std::nullopt;
        return SavedMatch::CardRef { card->GetYear(), static_cast<int>(at - dealt.begin()) };
    };
    for (const std::shared_ptr<Card>& card : deck) {
        std::optional<SavedMatch::CardRef> r = ref(card);
        if (!r)
            return std::nullopt;
        saved.deck.push_back(*r);
    }
    for (const Placement& p : timeline)
        if (auto r = ref(p.card))
            saved.timeline.push_back({ *r, p.owner });
    for (const std::shared_ptr<Card>& card : misses)
        if (auto r = ref(card))
            saved.misses.push_back(*r);
    return saved;
}

const Player* Match::GetOwner(int owner) const
{
    if (owner < 0)
        return nullptr;
    // Outside multiplayer the owner index is 0 for a placed card, but the single player is not on
    // the roster, so the index must not be looked up there.
    if (matchConfig.GetGameMode() != GameMode::Id::MultiStandard)
        return &matchConfig.GetSinglePlayer();
    const std::vector<Player>& players = matchConfig.GetPlayers();
    return owner < static_cast<int>(players.size()) ? &players[static_cast<size_t>(owner)] : nullptr;
}

void Match::ResumeTurn()
{
    if (!waitingToResume)
        return;
    // Cleared before the state changes, so a second call does nothing and cannot skip a turn.
    waitingToResume = false;
    interfaceGame.UpdatePlayerInformation(nullptr);
    // The stored turn is that of the player who placed last, since EnterResult stores before the
    // turn moves on. With two players, a match stored at player 1 in round 2 goes on with player 0
    // in round 3. After the initial card alone, player 0 keeps the turn.
    SetState(State::ChangePlayer);
}

void Match::PlaceInitialCard()
{
    // A repeated call finds the timeline filled and does nothing, so the initial card is laid
    // once.
    if (state != State::InitialCard || !currentCard || !timeline.empty())
        return;
    timeline.push_back({ currentCard, -1 });
    lastWasInitial = true;
    // From here on the stored timeline is not empty, so the match resumes where it was instead of
    // starting over.
    Store();
}

// Only the stored copy goes. The running match is unchanged, and another placement in it would
// store it again.
void Match::Abandon() { SavedMatch::Clear(); }

std::shared_ptr<Card> Match::ExtractNextCard()
{
    if (deck.empty())
        return nullptr;
    std::shared_ptr<Card> card = std::move(deck.front());
    deck.erase(deck.begin());
    return card;
}

Player& Match::GetCurrentPlayer() const
{
    // A multiplayer match may have nobody on the roster: the tutorial replayed
    // from the start screen keeps the game mode, even multiplayer with no
    // player added yet. The single player then stands in for the turn.
    Player* player = CurrentPlayerOrNull();
    return player ? *player : matchConfig.GetSinglePlayer();
}

// The pointer leads into the configuration's player list, so it must not be kept across a change
// of the roster.
Player* Match::CurrentPlayerOrNull() const
{
    if (matchConfig.GetGameMode() != GameMode::Id::MultiStandard)
        return &matchConfig.GetSinglePlayer();
    std::vector<Player>& players = matchConfig.GetPlayers();
    if (currentPlayerIndex < 0 || currentPlayerIndex >= static_cast<int>(players.size()))
        return nullptr;
    return &players[static_cast<size_t>(currentPlayerIndex)];
}

int Match::GetSinglePlayerScore() const
{
    return matchConfig.GetSinglePlayer().GetScore();
}

bool Match::IsMultiplayerUnderWay() const
{
    return matchConfig.GetGameMode() == GameMode::Id::MultiStandard && matchConfig.GetNumberOfPlayers() > 1
        && state != State::Finish;
}

bool Match::CheckCard(const Card* before, const Card* after) const
{
    return currentCard && Card::FitsBetween(currentCard->GetYear(), before, after);
}

// No transition is checked; any state can be entered from any other. `state` changes before the
// entry action, so nested changes start from the new one. When Start leads on to InitialCard, the
// listener hears InitialCard first and Start second, and by then GetState already gives
// InitialCard.
void Match::SetState(State newState)
{
    State previous = state;
    state = newState;
    switch (newState) {
    case State::Start:
        EnterStart();
        break;
    case State::InitialCard:
        EnterInitialCard();
        break;
    case State::ShowingCard:
        EnterShowingCard();
        break;
    case State::Select:
        EnterSelect();
        break;
    case State::Correct:
        EnterResult(true);
        break;
    case State::Incorrect:
        EnterResult(false);
        break;
    case State::ChangePlayer:
        EnterChangePlayer(previous);
        break;
    case State::Finish:
        EnterFinish();
        break;
    }
    // Inner changes made above have told the tutorial already, so it hears
    // them before this one.
    interfaceGame.OnMatchStateChanged(newState);
}

void Match::EnterStart()
{
    currentCard = ExtractNextCard();
    interfaceGame.UpdatePlayerInformation(nullptr);
    // Nothing to lay on the timeline (the selected categories offered no
    // card): the match is over before it began.
    if (!currentCard) {
        Tools::Log("[Match] Empty deck: the match finishes at once");
        SetState(State::Finish);
        return;
    }
    SetState(State::InitialCard);
}

void Match::EnterInitialCard()
{
    if (!currentCard)
        return;
    // No player is passed, as the initial card is nobody's turn. The card joins the timeline only
    // when the screen calls PlaceInitialCard.
    interfaceGame.InitializeCardOverlay(*currentCard, nullptr, *this);
    interfaceGame.PlayEnterCardAnimation();
}

void Match::EnterShowingCard()
{
    interfaceGame.SetCardOverlayCatchesTouches(false);
    if (!currentCard)
        return;
    interfaceGame.InitializeCardOverlay(*currentCard, CurrentPlayerOrNull(), *this);
    interfaceGame.PlayEnterCardAnimation();
}

void Match::EnterSelect()
{
    interfaceGame.EnableSelectors(true);
}

void Match::EnterResult(bool correct)
{
    // The point is added first so that the score stored below includes this placement. On a
    // multiplayer roster with nobody at this turn no one scores, even though GetCurrentPlayer
    // would name the single player.
    if (correct) {
        if (Player* player = CurrentPlayerOrNull())
            player->SetScore(player->GetScore() + 1);
    }
    // The placement is final from its verdict on: stored before it shows.
    if (currentCard) {
        outcomes.push_back({ currentCard->GetCategoryId(), currentCard->GetYear(), correct });
        if (correct)
            timeline.push_back({ currentCard, currentPlayerIndex });
        else
            misses.push_back(currentCard);
        lastWasInitial = false;
        Store();
    }
    interfaceGame.ShowResultOverlay(correct);
}

void Match::EnterChangePlayer(State previous)
{
    // The length of the deck ends the match, not the round counter. When no card is left, the turn
    // and round stay at the last placement.
    currentCard = ExtractNextCard();
    if (!currentCard) {
        SetState(State::Finish);
        return;
    }
    // The initial card is nobody's turn: player 0 plays round 0 next.
    if (previous != State::InitialCard) {
        // With three players the index runs 0, 1, 2 and then, as 2 + 1 >= 3, returns to 0 in the
        // next round. Solo and daily matches count one player, so each turn after the first starts
        // a new round.
        if (currentPlayerIndex + 1 >= matchConfig.GetNumberOfPlayers()) {
            currentPlayerIndex = 0;
            ++currentRoundIndex;
        } else {
            ++currentPlayerIndex;
        }
    }
    interfaceGame.ShowChangePlayerOverlay();
}

void Match::EnterFinish()
{
    ModelHost* host = ModelHost::Instance();
    if (host && host->IsInTutorial())
        return;
    // A finished match is over for good: nothing of it to take up again.
    SavedMatch::Clear();
    if (host) {
        // Only a solo match has a high score to beat.
        if (matchConfig.GetGameMode() == GameMode::Id::SoloStandard)
            previousHighScore = host->StoredHighScore(matchConfig.GetGameMode());
        // The old high score is read before this call because recording the match can replace it.
        // Both values are set before ShowScores, so the screen can ask for them there.
        newHighScore = host->RecordFinishedMatch(*this);
    }
    interfaceGame.ShowScores(true);
    interfaceGame.DestroySelectors();
    interfaceGame.HideCardOverlay();
}

MatchRecord Match::MakeRecord(const std::string& date, bool finished) const
{
    MatchRecord record;
    record.date = date;
    // Daily is tested first, and everything not multiplayer after that counts as solo. Multiplayer
    // scores follow the roster order; the other modes give exactly one score.
    record.mode = matchConfig.IsDaily()                                     ? MatchRecord::Mode::Daily
        : matchConfig.GetGameMode() == GameMode::Id::MultiStandard ? MatchRecord::Mode::Multi
                                                                   : MatchRecord::Mode::Solo;
    record.rounds = matchConfig.IsDaily() ? DailyDeck::DAILY_CARDS : matchConfig.GetNumRounds();
    record.finished = finished;
    record.categories = matchConfig.IsDaily() ? std::vector<Category::Id> {} : matchConfig.GetCategories();
    if (record.mode == MatchRecord::Mode::Multi) {
        for (const Player& player : matchConfig.GetPlayers())
            record.scores.push_back(player.GetScore());
    } else {
        record.scores.push_back(matchConfig.GetSinglePlayer().GetScore());
    }
    // The initial card is not among the outcomes, so a match left right after it gives an empty
    // list.
    record.cards = outcomes;
    return record;
}
