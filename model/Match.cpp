// The match state machine: dealing, turn order, placement checks and scores.
#include "model/Match.h"

#include "model/BagManager.h"
#include "model/DailyDeck.h"
#include "model/MatchConfig.h"
#include "model/ModelHost.h"
#include "model/Player.h"
#include "model/Tools.h"

#include <cassert>

Match::Match(MatchConfig& matchConfig, MatchListener& interfaceGame)
    : matchConfig(matchConfig)
    , interfaceGame(interfaceGame)
{
    ModelHost* host = ModelHost::Instance();
    assert(host && host->GetBagManager() && "Match: needs the application's catalogue");
    BagManager& bagManager = *host->GetBagManager();
    if (host->IsInTutorial())
        deck = bagManager.CreateTutorialDeck();
    else if (matchConfig.IsDaily())
        deck = bagManager.CreateDailyDeck(matchConfig.GetDailyDate());
    else
        deck = bagManager.CreateMatchDeck(matchConfig);
    lastSelectedGap = -1;
    currentPlayerIndex = 0;
    currentRoundIndex = 0;
    for (Player& player : matchConfig.GetPlayers())
        player.SetScore(0);
    matchConfig.GetSinglePlayer().SetScore(0);
    SetState(State::Start);
}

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
    if (correct) {
        if (Player* player = CurrentPlayerOrNull())
            player->SetScore(player->GetScore() + 1);
    }
    if (currentCard)
        outcomes.push_back({ currentCard->GetCategoryId(), currentCard->GetYear(), correct });
    interfaceGame.ShowResultOverlay(correct);
}

void Match::EnterChangePlayer(State previous)
{
    currentCard = ExtractNextCard();
    if (!currentCard) {
        SetState(State::Finish);
        return;
    }
    // The initial card is nobody's turn: player 0 plays round 0 next.
    if (previous != State::InitialCard) {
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
    if (host) {
        // Only a solo match has a high score to beat.
        if (matchConfig.GetGameMode() == GameMode::Id::SoloStandard)
            previousHighScore = host->StoredHighScore(matchConfig.GetGameMode());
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
    record.cards = outcomes;
    return record;
}
