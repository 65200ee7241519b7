// The match screen: screen start, the turn flow on the card overlay and the
// timeline, hand-over, scores and menu. Its pieces: the header (MatchHeader),
// the keys and the gaps' focus (MatchKeys, GapFocus), the verdict's mark
// (VerdictMarkHold), the match-over review (MatchReview), the timeline's
// inset (TimelineCardInset) and the start's release of pictures
// (ResourceRelease); which step a touch leads to is the model's TurnFlow.
#include "match/InterfaceGame.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "game/HalcyraApp.h"
#include "game/audio/HalcyraAudioManager.h"
#include "match/InterfaceGameTutorial.h"
#include "match/MatchAnnouncer.h"
#include "match/MatchOverBar.h"
#include "match/OverlayCardController.h"
#include "match/OverlayMenuController.h"
#include "match/OverlayScoreController.h"
#include "match/ScrollController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "model/Card.h"
#include "model/MatchConfig.h"
#include "model/ModelHost.h"
#include "model/Player.h"
#include "model/TurnFlow.h"

#include <algorithm>
#include <cassert>
#include <optional>

InterfaceGame::InterfaceGame(const InterfaceGame& other)
    : engine::ComponentOf<InterfaceGame, InterfaceScene>(other)
    , MatchListener(other)
    , SlotListener(other)
    , parts(other.parts)
{
    if (parts.IsSet())
        BindParts();
}

InterfaceGame::~InterfaceGame() = default;

void InterfaceGame::SetSceneParts(const SceneParts& value)
{
    parts = value;
    parts.CheckComplete();
    BindParts();
}

void InterfaceGame::BindParts()
{
    keys.Bind(*this, gapFocus);
    cardInset.Bind(*parts.rtViewport, parts.overlayCardController->GetNode(), parts.matchOverBar->GetNode());
    header.Bind(*parts.headerPlayerName, *parts.headerPlayerColor);
    gapFocus.Bind(*parts.slotContainer, *parts.rtViewport, *parts.scrollController);
    markHold.Bind(*parts.slotManager, *parts.rtViewport, *parts.scrollController, *parts.overlayCardController,
        *parts.rightGapMark, *parts.timelineMark);
    review.Bind(*parts.slotManager, *parts.rtViewport, *parts.scrollController, *parts.matchOverBar, *parts.reviewMark);
}

void InterfaceGame::RemapReferences(const engine::CloneMap& map)
{
    InterfaceScene::RemapReferences(map);
    parts.Remap(map);
    if (parts.IsSet())
        BindParts();
}

// --- Screen lifecycle ---

void InterfaceGame::Start()
{
    assert(parts.IsSet() && "InterfaceGame: the scene's builder sets the parts before the screen starts");
    HalcyraApp* app = HalcyraApp::Instance();
    MatchConfig* config = app ? app->GetMatchConfig() : nullptr;

    // 1. The best scroll position of every short timeline, measured on mock slots.
    parts.scrollController->PrecalculateScrollPositions();

    // 2. Drop the pictures of the previous screens.
    resources.Start(GetNode());

    // 3, 4. A tutorial left running by an earlier match stops; a new one
    // starts when the app is in a tutorial.
    InterfaceGameTutorial* tutorial = InterfaceGameTutorial::Instance();
    if (tutorial)
        tutorial->DestroyTutorial();
    bool inTutorial = app && app->IsInTutorial();
    if (inTutorial && tutorial)
        tutorial->StartTutorial(*this);

    // 5. The match: its construction shows the initial card at once.
    if (!config || !app->GetBagManager()) {
        VestrelApp::AddLineToLog("[InterfaceGame] No match configuration: the match screen stays empty");
    } else {
        finishedDuringCreation = false;
        // The match a reload, a crash or a closed window interrupted goes on
        // where it was; any other start deals a new one.
        std::optional<SavedMatch> saved;
        if (!inTutorial && HalcyraApp::TakeMatchToResume())
            saved = SavedMatch::Load();
        if (saved)
            match = std::make_unique<Match>(*config, *this, *saved);
        else
            match = std::make_unique<Match>(*config, *this);
    }

    // 6. Solo and tutorial headers stay for the whole match.
    if (config && config->GetGameMode() != GameMode::Id::MultiStandard)
        UpdateSinglePlayerModeInformation(inTutorial);

    // 7. Spacer, gap, spacer, centred on the gap.
    parts.slotManager->CreateInitialSlots();
    parts.scrollController->CenterOnSlot(1);
    if (match && match->IsWaitingToResume())
        ResumeTimeline();

    // A deck left empty by the catalogue finished the match inside its
    // construction, before this screen held it: show the end now.
    if (match && finishedDuringCreation) {
        ShowScores(true);
        DestroySelectors();
        HideCardOverlay();
    }

    if (engine::EventSystem* events = engine::EventSystem::Instance())
        events->SetKeyNavigation(false);
    // 8.
    AnnounceSceneStarted();
}

void InterfaceGame::ResumeTimeline()
{
    // The stored timeline laid out again: each card above the ones laid
    // before it, latest year first, so the list ends ordered by year; then
    // the turn goes on as after that placement.
    std::vector<Match::Placement> placed = match->GetTimeline();
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Match::Placement& a, const Match::Placement& b) { return a.card->GetYear() > b.card->GetYear(); });
    for (const Match::Placement& p : placed)
        parts.slotManager->InsertCard(p.card, match->GetOwner(p.owner), nullptr);
    parts.slotManager->ReorderCardSlots();
    parts.slotManager->HideImpossibleSelectorSlots();
    parts.scrollController->CenterOnSlot(1);
    for (const std::shared_ptr<Card>& miss : match->GetMisses())
        review.AddMiss(miss);
    match->ResumeTurn();
}

void InterfaceGame::Update()
{
    cardInset.Keep(match && match->GetState() == Match::State::Select);
    parts.slotManager->SetLineLift(cardInset.GetCardLineLift());
    if (markHold.IsWaitOver())
        GoOnAfterCardExit();
    bool popUpShown = IsPopUpVisible();
    InterfaceScene::Update();
    keys.Update(popUpShown);
}

bool InterfaceGame::IsInTutorialMode() const
{
    HalcyraApp* app = HalcyraApp::Instance();
    return app && app->IsInTutorial();
}

void InterfaceGame::OnDestroy()
{
    // Left before its end (the menu, the back key, a closed window): the
    // application keeps what it must of it (a daily match uses the day's try).
    if (match && match->GetState() != Match::State::Finish && !IsInTutorialMode())
        if (ModelHost* host = ModelHost::Instance())
            host->RecordAbandonedMatch(*match);
    if (engine::EventSystem* events = engine::EventSystem::Instance())
        events->SetKeyNavigation(true);
    resources.Stop();
    InterfaceScene::OnDestroy();
}

void InterfaceGame::UpdateSinglePlayerModeInformation(bool tutorial)
{
    header.ShowSingleMode(tutorial);
}

// --- What the match asks ---

void InterfaceGame::UpdatePlayerInformation(const Player* player)
{
    if (player)
        header.ShowPlayer(*player, match ? match->GetMatchConfig().GetRosterIndex(*player) : 0);
    else
        header.ShowInitialCard();
}

void InterfaceGame::PlayEnterCardAnimation()
{
    HalcyraAudioManager::PlayCardEnter();
    parts.overlayCardController->SetTrigger(OverlayCardController::TRIGGER_ENTER);
}

void InterfaceGame::ShowResultOverlay(bool correct)
{
    HalcyraAudioManager::PlayCardFlip();
    parts.overlayCardController->SetTrigger(
        correct ? OverlayCardController::TRIGGER_SHOW_RESULT_OK : OverlayCardController::TRIGGER_SHOW_RESULT_ERROR);
    if (match && match->GetCurrentCard())
        MatchAnnouncer::AnnounceVerdict(*match->GetCurrentCard(), correct, match->GetCurrentPlayer().GetScore());
    if (correct) {
        HalcyraAudioManager::PlayCorrect();
        return;
    }
    HalcyraAudioManager::PlayIncorrect();
    if (match && match->GetCurrentCard())
        markHold.ShowRightGap(match->GetCurrentCard()->GetYear());
}

void InterfaceGame::ShowChangePlayerOverlay()
{
    if (!match)
        return;
    MatchConfig& config = match->GetMatchConfig();
    // 1. Nobody to hand the device to.
    if (config.GetNumberOfPlayers() == 1) {
        // A one-player roster still names its player in the header.
        if (config.GetGameMode() == GameMode::Id::MultiStandard)
            UpdatePlayerInformation(&match->GetCurrentPlayer());
        AdvanceTurn();
        return;
    }
    // 2. The header already names whom the device goes to; then the overlay.
    UpdatePlayerInformation(&match->GetCurrentPlayer());
    parts.overlayCardController->ShowChangePlayer(*match);
}

void InterfaceGame::ShowScores(bool finish)
{
    if (!match) {
        // Still inside the match's construction: Start shows the end.
        if (finish)
            finishedDuringCreation = true;
        return;
    }
    parts.overlayScoreController->GetNode().SetActive(true);
    parts.overlayScoreController->InitializeScores(*match, finish, [this] { HideScores(); });
    if (!finish)
        return;
    parts.infoNew->SetActive(false);
    parts.infoOld->SetActive(false);
    // Counted while the selectors still exist.
    parts.slotManager->FinalShrinkEmptySlots(parts.slotContainer->GetChildCount());
}

void InterfaceGame::InitializeCardOverlay(Card& card, const Player* player, Match& currentMatch)
{
    MatchAnnouncer::AnnounceCard(card, currentMatch.GetState() == Match::State::InitialCard);
    parts.overlayCardController->Initialize(card, player, currentMatch);
}

void InterfaceGame::SetCardOverlayCatchesTouches(bool catches)
{
    parts.overlayCardController->SetCatchTouches(catches);
}

void InterfaceGame::HideCardOverlay()
{
    parts.overlayCardController->GetNode().SetActive(false);
}

void InterfaceGame::EnableSelectors(bool enable)
{
    parts.slotManager->EnableSelectors(enable);
}

void InterfaceGame::DestroySelectors()
{
    parts.slotManager->DestroySelectors();
}

void InterfaceGame::OnMatchStateChanged(MatchState state)
{
    if (InterfaceGameTutorial* tutorial = InterfaceGameTutorial::Instance())
        tutorial->OnStateChanged(state);
}

// --- Turn flow ---

void InterfaceGame::OnTouchOverlay()
{
    if (!match)
        return;
    OverlayCardController& overlay = *parts.overlayCardController;
    TurnFlow::Touch touch = TurnFlow::OnTouch(match->GetState(), overlay.GetIsMaximized(), markHold.IsWaiting());
    switch (touch) {
    case TurnFlow::Touch::LayInitialCard:
        // Lays the card at once; a second touch before the exit has ended
        // finds a card on the timeline and lays nothing.
        OnPlaceInitialCard();
        overlay.SetTrigger(OverlayCardController::TRIGGER_INITIAL_EXIT);
        HalcyraAudioManager::PlayCardExit();
        break;
    case TurnFlow::Touch::MinimizeAndSelect:
        overlay.SetTrigger(OverlayCardController::TRIGGER_MINIMIZE);
        overlay.SetIsMaximized(false);
        HalcyraAudioManager::PlaySelectCard();
        match->SetState(Match::State::Select);
        break;
    case TurnFlow::Touch::Minimize:
    case TurnFlow::Touch::Maximize: {
        bool maximize = touch == TurnFlow::Touch::Maximize;
        overlay.SetTrigger(maximize ? OverlayCardController::TRIGGER_MAXIMIZE : OverlayCardController::TRIGGER_MINIMIZE);
        overlay.SetIsMaximized(maximize);
        HalcyraAudioManager::PlaySelectCard();
        break;
    }
    case TurnFlow::Touch::GoOnPastMark:
        GoOnAfterCardExit();
        break;
    case TurnFlow::Touch::SendCardAway:
        overlay.SetTrigger(OverlayCardController::TRIGGER_EXIT);
        HalcyraAudioManager::PlayCardExit();
        markHold.OnCardSentAway();
        break;
    case TurnFlow::Touch::EndHandOver:
        overlay.SetTrigger(OverlayCardController::TRIGGER_HIDE_CHANGE_PLAYER);
        break;
    case TurnFlow::Touch::None:
        break;
    }
}

void InterfaceGame::OnFinishCardEnter()
{
    if (match && match->GetState() == Match::State::InitialCard)
        parts.overlayCardController->SetTrigger(OverlayCardController::TRIGGER_INITIAL_ENTER);
}

void InterfaceGame::OnCardExit()
{
    if (!match)
        return;
    // Only the exits of the initial card and of a verdict lead on; a wrong
    // verdict's mark uncovered by the exit is seen first, less than the
    // mark's own second from the touch that sent the card away (Enter goes
    // on at once).
    TurnFlow::Exit exit = TurnFlow::OnCardExit(match->GetState(), markHold.IsMarkStillToSee());
    if (exit == TurnFlow::Exit::Ignore)
        return;
    markHold.OnCardExited();
    if (exit == TurnFlow::Exit::WaitForMark)
        markHold.StartWaiting();
    else
        GoOnAfterCardExit();
}

void InterfaceGame::GoOnAfterCardExit()
{
    markHold.StopWaiting();
    if (!match || !TurnFlow::GoesOnAfterExit(match->GetState()))
        return;
    if (match->GetState() == Match::State::Correct)
        PlaceCorrectCard(&match->GetCurrentPlayer());
    match->SetState(Match::State::ChangePlayer);
}

void InterfaceGame::OnChangePlayerExit()
{
    if (!match || !TurnFlow::HandOverEndsTurn(match->GetState()))
        return;
    UpdatePlayerInformation(&match->GetCurrentPlayer());
    AdvanceTurn();
}

void InterfaceGame::OnSlotSelected(SlotSelectorController* slotSelector, Card* before, Card* after)
{
    // A second gap whose press animation ends after a choice was made.
    if (!match || !TurnFlow::ChoiceCounts(match->GetState()))
        return;
    SetCardOverlayCatchesTouches(true);
    gapFocus.Clear();
    bool correct = match->CheckCard(before, after);
    if (const std::shared_ptr<Card>& card = match->GetCurrentCard())
        VestrelApp::AddLineToLog("[InterfaceGame] " + card->GetYearAsString() + (correct ? " placed correctly" : " placed wrongly"));
    match->SetLastSelectedGap(slotSelector ? slotSelector->GetNode().GetSiblingIndex() : -1);
    if (!correct)
        review.AddMiss(match->GetCurrentCard());
    match->SetState(correct ? Match::State::Correct : Match::State::Incorrect);
    EnableSelectors(false);
}

void InterfaceGame::AdvanceTurn()
{
    if (!match)
        return;
    match->SetState(Match::State::ShowingCard);
    parts.slotManager->UpdateSelectorsColor(match->GetCurrentPlayer());
}

void InterfaceGame::PlaceCorrectCard(const Player* player)
{
    if (!match || !match->GetCurrentCard())
        return;
    PlaceCard(match->GetCurrentCard(), player, parts.slotManager->GetGapSlot(match->GetLastSelectedGap()));
    parts.slotManager->ReorderCardSlots();
    parts.slotManager->HideImpossibleSelectorSlots();
}

void InterfaceGame::PlaceCard(const std::shared_ptr<Card>& card, const Player* player, SlotSelectorController* slotSelector)
{
    int index = parts.slotManager->InsertCard(card, player, slotSelector);
    parts.scrollController->CenterOnSlot(index);
}

void InterfaceGame::OnPlaceInitialCard()
{
    if (GetNumPlacedCards() != 0)
        return;
    PlaceCorrectCard(nullptr);
    if (match)
        match->PlaceInitialCard();
}

int InterfaceGame::GetNumPlacedCards() const
{
    return parts.slotManager->GetNumCardSlots();
}

// --- Scores, menu, header buttons ---

bool InterfaceGame::IsScoreOverlayShown() const
{
    return parts.overlayScoreController->GetNode().IsActiveSelf();
}

bool InterfaceGame::IsMenuShown() const
{
    return parts.overlayMenuController->GetNode().IsActiveSelf();
}

void InterfaceGame::OnViewScores()
{
    if (IsScoreOverlayShown())
        HideScores();
    else
        ShowScores(false);
}

void InterfaceGame::OnMenu()
{
    ShowMenu(true);
}

void InterfaceGame::ShowMenu(bool show)
{
    parts.overlayMenuController->CancelLeave();
    parts.overlayMenuController->GetNode().SetActive(show);
    keys.UpdateNavigation();
}

void InterfaceGame::HideScores()
{
    parts.overlayScoreController->GetNode().SetActive(false);
    if (match && match->GetState() == Match::State::Finish && !IsMatchOverShown())
        ShowMatchOver();
}

void InterfaceGame::ShowMatchOver()
{
    header.ShowMatchOver();
    review.Show();
    keys.UpdateNavigation();
}

void InterfaceGame::HideScoreButton()
{
    parts.scoreButton->SetActive(false);
}

void InterfaceGame::OnCardMinimized()
{
    if (InterfaceGameTutorial* tutorial = InterfaceGameTutorial::Instance())
        tutorial->OnCardMinimized();
}

void InterfaceGame::OnCardMaximized()
{
    if (InterfaceGameTutorial* tutorial = InterfaceGameTutorial::Instance())
        tutorial->OnCardMaximized();
}
