// The match screen: screen start, the turn flow on the card overlay and the
// timeline, hand-over, scores, menu and back key.
#include "match/InterfaceGame.h"

#include "engine/anim/Sequence.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/util/VestrelColorTools.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "game/audio/HalcyraAudioManager.h"
#include "match/InterfaceGameTutorial.h"
#include "match/MatchOverBar.h"
#include "match/OverlayCardController.h"
#include "match/OverlayCardLook.h"
#include "match/OverlayCardLook.h"
#include "match/OverlayMenuController.h"
#include "match/OverlayScoreController.h"
#include "match/RightGapMark.h"
#include "match/ScrollController.h"
#include "match/SlotCardController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "model/BagManager.h"
#include "model/Card.h"
#include "model/MatchConfig.h"
#include "model/Player.h"
#include "model/Tools.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Waits, frame by frame, until the engine has let go of what nothing holds.
engine::Sequence WaitForUnload(engine::AsyncOperation operation, bool* freeing)
{
    while (!operation.IsDone())
        co_await engine::NextFrame {};
    *freeing = false;
}

void SetHeader(engine::Text* name, engine::Image* patch, const std::string& text, engine::Color color)
{
    if (patch)
        patch->SetColor(color);
    if (name) {
        name->SetText(text);
        // The name sits on the colour: black or white, whichever reads.
        name->SetColor(Contrast::InkOn(color));
    }
}

}

InterfaceGame::InterfaceGame(const InterfaceGame& other)
    : engine::ComponentOf<InterfaceGame, InterfaceScene>(other)
    , MatchListener(other)
    , SlotListener(other)
    , parts(other.parts)
{
}

InterfaceGame::~InterfaceGame() = default;

void InterfaceGame::RemapReferences(const engine::CloneMap& map)
{
    InterfaceScene::RemapReferences(map);
    map.Remap(parts.slotContainer);
    map.Remap(parts.scrollController);
    map.Remap(parts.slotManager);
    map.Remap(parts.rtViewport);
    map.Remap(parts.headerPlayerName);
    map.Remap(parts.headerPlayerColor);
    map.Remap(parts.overlayCardController);
    map.Remap(parts.overlayScoreController);
    map.Remap(parts.overlayMenuController);
    map.Remap(parts.overlayTutorialController);
    map.Remap(parts.scoreButton);
    map.Remap(parts.infoOld);
    map.Remap(parts.infoNew);
    map.Remap(parts.rightGapMark);
    map.Remap(parts.matchOverBar);
    map.Remap(parts.reviewMark);
    map.Remap(parts.timelineMark);
}

// --- Screen lifecycle ---

void InterfaceGame::Start()
{
    HalcyraApp* app = HalcyraApp::Instance();
    MatchConfig* config = app ? app->GetMatchConfig() : nullptr;

    // 1. The best scroll position of every short timeline, measured on mock slots.
    if (parts.scrollController)
        parts.scrollController->PrecalculateScrollPositions();

    // 2. Drop the pictures of the previous screens.
    FreeResources();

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
        match = std::make_unique<Match>(*config, *this);
    }

    // 6. Solo and tutorial headers stay for the whole match.
    if (config && config->GetGameMode() != GameMode::Id::MultiStandard)
        UpdateSinglePlayerModeInformation(inTutorial);

    // 7. Spacer, gap, spacer, centred on the gap.
    if (parts.slotManager)
        parts.slotManager->CreateInitialSlots();
    if (parts.scrollController)
        parts.scrollController->CenterOnSlot(1);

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

void InterfaceGame::KeepTimelineClearOfCard()
{
    engine::Node* view = parts.rtViewport;
    engine::Node* area = view ? view->GetParent() : nullptr;
    if (!area)
        return;
    // While the player chooses, the minimised card rests in the lower corner:
    // the timeline's view ends above it, so no card or gap passes under it.
    float inset = 0;
    if (match && match->GetState() == Match::State::Select && parts.overlayCardController) {
        engine::Rect card = OverlayCardLook::CornerRect(parts.overlayCardController->GetNode());
        inset = std::max(0.0f, card.YMax() + MINIMISED_CARD_MARGIN - area->GetWorldRect().y);
    }
    if (view->GetSizeDelta().y == -inset)
        return;
    view->SetSizeDelta({ view->GetSizeDelta().x, -inset });
    view->SetAnchoredPosition({ view->GetAnchoredPosition().x, inset / 2 });
}

void InterfaceGame::Update()
{
    KeepTimelineClearOfCard();
    if (holdingForMark && !IsTimelineMarkHeld())
        GoOnAfterCardExit();
    bool popUpShown = IsPopUpVisible();
    InterfaceScene::Update();
    // Keys that pressed a button this frame are not the match's.
    engine::EventSystem* events = engine::EventSystem::Instance();
    if (!popUpShown && !(events && events->KeysUsedThisFrame()))
        HandleKeys();
    UpdateKeyNavigation();
    if (!IsBackKeyReleased())
        return;
    // Back closes what is open; with nothing open it pauses, as on phones
    // and desktops alike.
    if (IsScoreOverlayShown())
        HideScores();
    else if (IsMenuShown()) {
        OverlayMenuController* menu = parts.overlayMenuController;
        if (menu && menu->IsConfirmShown())
            menu->CancelLeave();
        else
            ShowMenu(false);
    } else if (!popUpShown && match)
        ShowMenu(true);
    UpdateKeyNavigation();
}

void InterfaceGame::UpdateKeyNavigation()
{
    // The screen's own keys work the match; buttons take the keys only in
    // the menu, once the match is over, and in the tutorial.
    if (engine::EventSystem* events = engine::EventSystem::Instance())
        events->SetKeyNavigation(
            !IsScoreOverlayShown() && (!match || IsMenuShown() || IsMatchOverShown() || IsInTutorialMode()));
}

bool InterfaceGame::IsInTutorialMode() const
{
    HalcyraApp* app = HalcyraApp::Instance();
    return app && app->IsInTutorial();
}

void InterfaceGame::OnDestroy()
{
    if (engine::EventSystem* events = engine::EventSystem::Instance())
        events->SetKeyNavigation(true);
    if (freeSequence)
        engine::Sequences::Stop(freeSequence);
    freeSequence = 0;
    InterfaceScene::OnDestroy();
}

void InterfaceGame::FreeResources()
{
    if (HalcyraApp* app = HalcyraApp::Instance())
        if (BagManager* bags = app->GetBagManager())
            bags->FreeResources();
    std::optional<engine::AsyncOperation> operation = Tools::UnloadResources();
    if (!operation)
        return;
    freeingResources = true;
    freeSequence = engine::Sequences::Start(WaitForUnload(*operation, &freeingResources), &GetNode());
}

void InterfaceGame::UpdateSinglePlayerModeInformation(bool tutorial)
{
    SetHeader(parts.headerPlayerName, parts.headerPlayerColor, TextProvider::GetText(tutorial ? "GameTutorial" : "GameSoloMode"),
        tutorial ? Theme::Current().palette.accent : Theme::Current().palette.secondary);
}

// --- What the match asks ---

int InterfaceGame::RosterIndex(const Player& player) const
{
    if (match) {
        const std::vector<Player>& players = match->GetMatchConfig().GetPlayers();
        for (std::size_t i = 0; i < players.size(); ++i)
            if (&players[i] == &player)
                return static_cast<int>(i);
    }
    return 0;
}

void InterfaceGame::UpdatePlayerInformation(const Player* player)
{
    if (player)
        SetHeader(parts.headerPlayerName, parts.headerPlayerColor, player->GetShownName(RosterIndex(*player)),
            player->GetColor());
    else
        SetHeader(parts.headerPlayerName, parts.headerPlayerColor, TextProvider::GetText("GameInitialCard"),
            Theme::Current().palette.idle);
}

void InterfaceGame::PlayEnterCardAnimation()
{
    HalcyraAudioManager::PlayCardEnter();
    if (parts.overlayCardController)
        parts.overlayCardController->SetTrigger(OverlayCardController::TRIGGER_ENTER);
}

void InterfaceGame::ShowResultOverlay(bool correct)
{
    HalcyraAudioManager::PlayCardFlip();
    if (parts.overlayCardController)
        parts.overlayCardController->SetTrigger(
            correct ? OverlayCardController::TRIGGER_SHOW_RESULT_OK : OverlayCardController::TRIGGER_SHOW_RESULT_ERROR);
    if (correct)
        HalcyraAudioManager::PlayCorrect();
    else {
        HalcyraAudioManager::PlayIncorrect();
        ShowRightGap();
    }
}

void InterfaceGame::ShowRightGap()
{
    if (!match || !match->GetCurrentCard() || !parts.slotManager || !parts.slotContainer)
        return;
    int index = parts.slotManager->FindFittingGap(match->GetCurrentCard()->GetYear());
    if (index < 0)
        return;
    // Above or below the large card, so the gap shows while the verdict does:
    // above when the timeline can scroll that far, else below.
    ScrollController* scroll = parts.scrollController;
    OverlayCardController* overlay = parts.overlayCardController;
    if (scroll && overlay && parts.rtViewport) {
        engine::Rect view = parts.rtViewport->GetWorldRect();
        engine::Vec2 middle = overlay->GetNode().GetWorldRect().Center();
        float cardTop = middle.y + OverlayCardLook::CENTER.position.y + OverlayCardLook::CARD_SIZE.y / 2;
        float cardBottom = middle.y + OverlayCardLook::CENTER.position.y - OverlayCardLook::CARD_SIZE.y / 2;
        float line = view.Center().y;
        float up = (cardTop + view.YMax()) / 2 - line;
        float down = (view.y + cardBottom) / 2 - line;
        float reach = 0;
        bool upClear = scroll->PredictSlotY(index, up, reach) && reach - RightGapMark::SIZE / 2 >= cardTop;
        bool downClear = !upClear && scroll->PredictSlotY(index, down, reach) && reach + RightGapMark::SIZE / 2 <= cardBottom;
        scroll->BringSlotAboveCenter(index, upClear ? up : down);
        // A timeline too short to scroll the gap clear of the card shows the
        // mark as the card leaves instead.
        if (!upClear && !downClear) {
            rightGapAfterExit = index;
            return;
        }
    }
    if (parts.rightGapMark)
        parts.rightGapMark->ShowAt(parts.slotContainer->GetChild(index));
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
    // 2. The hand-over texts, then the overlay.
    bool firstTurn = match->IsFirstPlayerAndRound();
    const Player& player = match->GetCurrentPlayer();
    // The header already names whom the device goes to.
    UpdatePlayerInformation(&player);
    if (parts.overlayCardController) {
        parts.overlayCardController->InitializeChangePlayer(
            TextProvider::GetText(firstTurn ? "GameFirstTurnDesc" : "GameChangeTurnDesc"),
            player.GetShownName(match->GetCurrentPlayerIndex()),
            firstTurn ? TextProvider::GetText("GameFirstTurnDescEnd") : std::string(), &player);
        parts.overlayCardController->SetTrigger(OverlayCardController::TRIGGER_SHOW_CHANGE_PLAYER);
    }
}

void InterfaceGame::ShowScores(bool finish)
{
    if (!match) {
        // Still inside the match's construction: Start shows the end.
        if (finish)
            finishedDuringCreation = true;
        return;
    }
    if (OverlayScoreController* scores = parts.overlayScoreController) {
        scores->GetNode().SetActive(true);
        scores->InitializeScores(*match, finish, [this] { HideScores(); });
    }
    if (!finish)
        return;
    if (parts.infoNew)
        parts.infoNew->SetActive(false);
    if (parts.infoOld)
        parts.infoOld->SetActive(false);
    // Counted while the selectors still exist.
    if (parts.slotManager && parts.slotContainer)
        parts.slotManager->FinalShrinkEmptySlots(parts.slotContainer->GetChildCount());
}

void InterfaceGame::InitializeCardOverlay(Card& card, const Player* player, Match& currentMatch)
{
    if (parts.overlayCardController)
        parts.overlayCardController->Initialize(card, player, currentMatch);
}

void InterfaceGame::SetCardOverlayCatchesTouches(bool catches)
{
    if (parts.overlayCardController)
        parts.overlayCardController->SetCatchTouches(catches);
}

void InterfaceGame::HideCardOverlay()
{
    if (parts.overlayCardController)
        parts.overlayCardController->GetNode().SetActive(false);
}

void InterfaceGame::EnableSelectors(bool enable)
{
    if (parts.slotManager)
        parts.slotManager->EnableSelectors(enable);
}

void InterfaceGame::DestroySelectors()
{
    if (parts.slotManager)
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
    OverlayCardController* overlay = parts.overlayCardController;
    if (!match || !overlay)
        return;
    switch (match->GetState()) {
    case Match::State::InitialCard:
        // Lays the card at once; a second touch before the exit has ended
        // finds a card on the timeline and lays nothing.
        OnPlaceInitialCard();
        overlay->SetTrigger(OverlayCardController::TRIGGER_INITIAL_EXIT);
        HalcyraAudioManager::PlayCardExit();
        break;
    case Match::State::ShowingCard:
        overlay->SetTrigger(OverlayCardController::TRIGGER_MINIMIZE);
        overlay->SetIsMaximized(false);
        HalcyraAudioManager::PlaySelectCard();
        match->SetState(Match::State::Select);
        break;
    case Match::State::Select:
        if (overlay->GetIsMaximized()) {
            overlay->SetTrigger(OverlayCardController::TRIGGER_MINIMIZE);
            overlay->SetIsMaximized(false);
        } else {
            overlay->SetTrigger(OverlayCardController::TRIGGER_MAXIMIZE);
            overlay->SetIsMaximized(true);
        }
        HalcyraAudioManager::PlaySelectCard();
        break;
    case Match::State::Correct:
    case Match::State::Incorrect:
        // A touch while the mark is held moves on at once.
        if (holdingForMark) {
            GoOnAfterCardExit();
            break;
        }
        overlay->SetTrigger(OverlayCardController::TRIGGER_EXIT);
        HalcyraAudioManager::PlayCardExit();
        // The mark a short timeline could not show beside the card: the
        // card's exit uncovers it.
        if (rightGapAfterExit >= 0 && parts.timelineMark && parts.slotContainer
            && rightGapAfterExit < parts.slotContainer->GetChildCount())
            parts.timelineMark->ShowAt(parts.slotContainer->GetChild(rightGapAfterExit));
        rightGapAfterExit = -1;
        break;
    case Match::State::ChangePlayer:
        overlay->SetTrigger(OverlayCardController::TRIGGER_HIDE_CHANGE_PLAYER);
        break;
    case Match::State::Start:
    case Match::State::Finish:
        break;
    }
}

void InterfaceGame::OnFinishCardEnter()
{
    if (match && match->GetState() == Match::State::InitialCard && parts.overlayCardController)
        parts.overlayCardController->SetTrigger(OverlayCardController::TRIGGER_INITIAL_ENTER);
}

void InterfaceGame::OnCardExit()
{
    if (!match)
        return;
    Match::State state = match->GetState();
    // Only the exits of the initial card and of a verdict lead on.
    if (state != Match::State::InitialCard && state != Match::State::Correct && state != Match::State::Incorrect)
        return;
    if (parts.rightGapMark)
        parts.rightGapMark->Hide();
    rightGapAfterExit = -1;
    // The next card (or the hand-over) would cover the mark the exit has
    // just uncovered: it waits for the mark, less than the mark's own second
    // from the touch that sent the card away (Enter goes on at once).
    if (state == Match::State::Incorrect && IsTimelineMarkHeld()) {
        holdingForMark = true;
        return;
    }
    GoOnAfterCardExit();
}

bool InterfaceGame::IsTimelineMarkHeld() const
{
    if (!parts.timelineMark)
        return false;
    // The next card may come in over the mark's last fading tenths.
    float shown = parts.timelineMark->GetShownTime();
    return shown > 0 && shown < RightGapMark::DURATION - 0.2f;
}

void InterfaceGame::GoOnAfterCardExit()
{
    holdingForMark = false;
    if (!match)
        return;
    Match::State state = match->GetState();
    if (state != Match::State::InitialCard && state != Match::State::Correct && state != Match::State::Incorrect)
        return;
    if (state == Match::State::Correct)
        PlaceCorrectCard(&match->GetCurrentPlayer());
    match->SetState(Match::State::ChangePlayer);
}

void InterfaceGame::OnChangePlayerExit()
{
    if (!match || match->GetState() != Match::State::ChangePlayer)
        return;
    UpdatePlayerInformation(&match->GetCurrentPlayer());
    AdvanceTurn();
}

void InterfaceGame::OnSlotSelected(SlotSelectorController* slotSelector, Card* before, Card* after)
{
    // A second gap whose press animation ends after a choice was made.
    if (!match || match->GetState() != Match::State::Select)
        return;
    SetCardOverlayCatchesTouches(true);
    ClearGapFocus();
    bool correct = match->CheckCard(before, after);
    if (const std::shared_ptr<Card>& card = match->GetCurrentCard())
        VestrelApp::AddLineToLog("[InterfaceGame] " + card->GetYearAsString() + (correct ? " placed correctly" : " placed wrongly"));
    match->SetLastSelectedSlot(slotSelector);
    if (!correct && match->GetCurrentCard())
        misses.push_back(match->GetCurrentCard());
    match->SetState(correct ? Match::State::Correct : Match::State::Incorrect);
    EnableSelectors(false);
}

void InterfaceGame::AdvanceTurn()
{
    if (!match)
        return;
    match->SetState(Match::State::ShowingCard);
    if (parts.slotManager)
        parts.slotManager->UpdateSelectorsColor(match->GetCurrentPlayer());
}

void InterfaceGame::PlaceCorrectCard(const Player* player)
{
    if (!match || !match->GetCurrentCard())
        return;
    PlaceCard(match->GetCurrentCard(), player, match->GetLastSelectedSlot());
    if (parts.slotManager) {
        parts.slotManager->ReorderCardSlots();
        parts.slotManager->HideImpossibleSelectorSlots();
    }
}

void InterfaceGame::PlaceCard(const std::shared_ptr<Card>& card, const Player* player, SlotSelectorController* slotSelector)
{
    if (!parts.slotManager)
        return;
    int index = parts.slotManager->InsertCard(card, player, slotSelector);
    if (parts.scrollController)
        parts.scrollController->CenterOnSlot(index);
}

void InterfaceGame::OnPlaceInitialCard()
{
    if (GetNumPlacedCards() == 0)
        PlaceCorrectCard(nullptr);
}

int InterfaceGame::GetNumPlacedCards() const
{
    return parts.slotManager ? parts.slotManager->GetNumCardSlots() : 0;
}

// --- Scores, menu, header buttons ---

bool InterfaceGame::IsScoreOverlayShown() const
{
    return parts.overlayScoreController && parts.overlayScoreController->GetNode().IsActiveSelf();
}

void InterfaceGame::HandleKeys()
{
    using engine::Input;
    using engine::Key;
    // The tutorial leads every step itself and waits for touches.
    HalcyraApp* app = HalcyraApp::Instance();
    if (!match || IsMenuShown() || (app && app->IsInTutorial()))
        return;
    bool enter = Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space);
    if (IsScoreOverlayShown()) {
        if (enter && parts.overlayScoreController)
            parts.overlayScoreController->OnOk();
        return;
    }
    Match::State state = match->GetState();
    if (state == Match::State::Select) {
        if (Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::Tab))
            MoveGapFocus(1);
        if (Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::BackTab))
            MoveGapFocus(-1);
        if (Input::GetKeyDown(Key::M))
            OnTouchOverlay();
        if (enter)
            if (SlotSelectorController* gap = GetFocusedGap())
                gap->OnSelectSlot();
        return;
    }
    // Every other step of a turn is a touch on the card (or the hand-over).
    if ((enter || (state == Match::State::ShowingCard && Input::GetKeyDown(Key::M))) && parts.overlayCardController
        && parts.overlayCardController->GetNode().IsActiveInHierarchy())
        OnTouchOverlay();
}

SlotSelectorController* InterfaceGame::GetFocusedGap() const
{
    if (!parts.slotContainer)
        return nullptr;
    for (int i = 0; i < parts.slotContainer->GetChildCount(); ++i)
        if (auto* gap = parts.slotContainer->GetChild(i).GetComponent<SlotSelectorController>(); gap && gap->IsFocused())
            return gap;
    return nullptr;
}

void InterfaceGame::ClearGapFocus()
{
    if (SlotSelectorController* gap = GetFocusedGap())
        gap->SetFocused(false);
}

void InterfaceGame::MoveGapFocus(int step)
{
    if (!parts.slotContainer)
        return;
    std::vector<SlotSelectorController*> gaps;
    for (int i = 0; i < parts.slotContainer->GetChildCount(); ++i)
        if (auto* gap = parts.slotContainer->GetChild(i).GetComponent<SlotSelectorController>(); gap && gap->IsShown())
            gaps.push_back(gap);
    if (gaps.empty())
        return;
    SlotSelectorController* current = GetFocusedGap();
    int at = -1;
    for (size_t i = 0; i < gaps.size(); ++i)
        if (gaps[i] == current)
            at = int(i);
    int next = 0;
    if (at < 0) {
        // The gap nearest the centre line (the middle of the viewport).
        float line = parts.rtViewport ? parts.rtViewport->GetWorldRect().Center().y : 0;
        float best = 0;
        for (size_t i = 0; i < gaps.size(); ++i) {
            float d = std::abs(gaps[i]->GetNode().GetWorldRect().Center().y - line);
            if (i == 0 || d < best) {
                best = d;
                next = int(i);
            }
        }
    } else {
        next = std::clamp(at + step, 0, int(gaps.size()) - 1);
    }
    if (current)
        current->SetFocused(false);
    gaps[size_t(next)]->SetFocused(true);
    if (parts.scrollController)
        parts.scrollController->CenterOnSlot(gaps[size_t(next)]->GetNode().GetSiblingIndex());
}

bool InterfaceGame::IsMultiplayerMatchUnderWay() const
{
    return match && match->GetMatchConfig().GetGameMode() == GameMode::Id::MultiStandard
        && match->GetMatchConfig().GetNumberOfPlayers() > 1 && match->GetState() != Match::State::Finish;
}

bool InterfaceGame::IsMenuShown() const
{
    return parts.overlayMenuController && parts.overlayMenuController->GetNode().IsActiveSelf();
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
    if (!parts.overlayMenuController)
        return;
    parts.overlayMenuController->CancelLeave();
    parts.overlayMenuController->GetNode().SetActive(show);
    UpdateKeyNavigation();
}

void InterfaceGame::HideScores()
{
    if (parts.overlayScoreController)
        parts.overlayScoreController->GetNode().SetActive(false);
    if (match && match->GetState() == Match::State::Finish && !IsMatchOverShown())
        ShowMatchOver();
}

bool InterfaceGame::IsMatchOverShown() const
{
    return parts.matchOverBar && parts.matchOverBar->GetNode().IsActiveSelf();
}

void InterfaceGame::ShowMatchOver()
{
    SetHeader(parts.headerPlayerName, parts.headerPlayerColor, TextProvider::GetText("GameMatchOver"),
        Theme::Current().palette.idle);
    // The first card under the header, the rest below it.
    if (parts.scrollController && GetNumPlacedCards() > 0) {
        float lift = 0;
        if (parts.rtViewport) {
            engine::Rect view = parts.rtViewport->GetWorldRect();
            lift = view.YMax() - 200 - view.Center().y;
        }
        parts.scrollController->BringSlotAboveCenter(1, lift);
    }
    if (parts.matchOverBar)
        parts.matchOverBar->Show(misses);
    UpdateKeyNavigation();
}

void InterfaceGame::ShowMissPlace(size_t index)
{
    if (index >= misses.size() || !misses[index] || !parts.slotContainer)
        return;
    // The finished timeline is spacer, cards..., spacer: the miss belongs
    // above the first card of a later year.
    int year = misses[index]->GetYear();
    int count = parts.slotContainer->GetChildCount();
    engine::Node* upper = nullptr;
    engine::Node* lower = nullptr;
    int center = -1;
    for (int i = 0; i < count; ++i) {
        SlotCardController* slot = parts.slotManager ? parts.slotManager->GetCardSlot(i) : nullptr;
        if (!slot || !slot->GetCard())
            continue;
        if (slot->GetCard()->GetYear() > year) {
            lower = &slot->GetNode();
            center = i;
            break;
        }
        upper = &slot->GetNode();
        center = i;
    }
    if (center < 0)
        return;
    if (parts.scrollController)
        parts.scrollController->CenterOnSlot(center);
    if (parts.reviewMark)
        parts.reviewMark->ShowBetween(upper, lower);
}

void InterfaceGame::HideScoreButton()
{
    if (parts.scoreButton)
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
