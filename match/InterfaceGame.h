// The match screen's controller: creates the match and carries out on screen
// what its states ask for (card overlay, timeline, hand-over, scores, header),
// and turns touches, animation ends and selector reports into state changes.
// It hears the match through MatchListener and the timeline's gaps through
// SlotListener; the tutorial hears it through InterfaceGameTutorial.
#pragma once

#include "framework/app/InterfaceScene.h"
#include "match/SlotListener.h"
#include "model/Match.h"
#include "model/MatchListener.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Text;
}

class Card;
class OverlayCardController;
class OverlayMenuController;
class OverlayScoreController;
class OverlayTutorialController;
class MatchOverBar;
class Player;
class RightGapMark;
class ScrollController;
class SlotManager;
class SlotSelectorController;

class InterfaceGame : public engine::ComponentOf<InterfaceGame, InterfaceScene>,
                      public MatchListener,
                      public SlotListener {
public:
    // The scene's parts the screen works with; the builder of the scene sets
    // them before the screen starts. The tutorial overlay may be missing.
    struct SceneParts {
        engine::Node* slotContainer = nullptr;
        ScrollController* scrollController = nullptr;
        SlotManager* slotManager = nullptr;
        engine::Node* rtViewport = nullptr;
        engine::Text* headerPlayerName = nullptr;
        engine::Image* headerPlayerColor = nullptr;
        OverlayCardController* overlayCardController = nullptr;
        OverlayScoreController* overlayScoreController = nullptr;
        OverlayMenuController* overlayMenuController = nullptr;
        OverlayTutorialController* overlayTutorialController = nullptr;
        engine::Node* scoreButton = nullptr;
        engine::Node* infoOld = nullptr;
        engine::Node* infoNew = nullptr;
        RightGapMark* rightGapMark = nullptr;
        // The finished match's bar, and the mark its misses show on the timeline.
        MatchOverBar* matchOverBar = nullptr;
        RightGapMark* reviewMark = nullptr;
        // The wrong verdict's mark shown on the timeline itself, as the card
        // leaves, when the timeline cannot scroll the gap clear of the card.
        RightGapMark* timelineMark = nullptr;
    };

    // Between the minimised card and the timeline's view above it.
    static constexpr float MINIMISED_CARD_MARGIN = 16;

    InterfaceGame() = default;
    explicit InterfaceGame(const SceneParts& parts) : parts(parts) { }
    // A copy shares the scene's parts but never the running match.
    InterfaceGame(const InterfaceGame& other);
    ~InterfaceGame() override;

    void SetSceneParts(const SceneParts& value) { parts = value; }
    const SceneParts& GetSceneParts() const { return parts; }

    // --- Screen lifecycle ---

    // The screen start, in order: scroll precalculation, freeing resources,
    // tutorial, the match, the single-player header, the initial slots.
    void Start() override;
    // The base back-key step, then the score overlay or the menu (or its
    // leave question) closes; with nothing open the back key opens the menu.
    void Update() override;
    void OnDestroy() override;

    // --- What the match asks (MatchListener) ---

    void UpdatePlayerInformation(const Player* player) override;
    void PlayEnterCardAnimation() override;
    // A wrong verdict also marks the gap where the card belonged.
    void ShowResultOverlay(bool correct) override;
    void ShowChangePlayerOverlay() override;
    void ShowScores(bool finish) override;
    void InitializeCardOverlay(Card& card, const Player* player, Match& match) override;
    void SetCardOverlayCatchesTouches(bool catches) override;
    void HideCardOverlay() override;
    void EnableSelectors(bool enable) override;
    void DestroySelectors() override;
    void OnMatchStateChanged(MatchState state) override;

    // --- The screen's own controls and components ---

    void OnTouchOverlay();
    void OnFinishCardEnter();
    void OnCardExit();
    void OnChangePlayerExit();
    // A selector's press animation has ended: acts only in Select.
    void OnSlotSelected(SlotSelectorController* slotSelector, Card* before, Card* after) override;
    void OnViewScores();
    void OnMenu();
    void ShowMenu(bool show);
    // Closes the score table; after the final one, the match-over screen.
    void HideScores();
    // The finished screen: "match over" in the header, the timeline at its
    // first card, the misses and the two ways on.
    void ShowMatchOver();
    bool IsMatchOverShown() const;
    bool IsInTutorialMode() const;
    // Scrolls the finished timeline to where miss `index` belongs and marks it.
    void ShowMissPlace(size_t index);
    // The cards placed wrongly in this match, in turn order.
    const std::vector<std::shared_ptr<Card>>& GetMisses() const { return misses; }
    void HideScoreButton();
    // The end of a minimise or maximise animation (for the tutorial).
    void OnCardMinimized();
    void OnCardMaximized();

    // Keyboard play: moves the focus ring `step` gaps down the timeline
    // (up when negative), bringing the gap to the centre line; the first
    // move focuses the gap nearest the line.
    void MoveGapFocus(int step);
    SlotSelectorController* GetFocusedGap() const;
    void ClearGapFocus();

    // Brings the gap where the current card belongs above the card and marks it.
    void ShowRightGap();
    void AdvanceTurn();
    void PlaceCorrectCard(const Player* player);
    void PlaceCard(const std::shared_ptr<Card>& card, const Player* player, SlotSelectorController* slotSelector);
    void OnPlaceInitialCard();
    int GetNumPlacedCards() const;
    void FreeResources();

    // The player's position in the roster (for its numbered stand-in name).
    int RosterIndex(const Player& player) const;

    // Ends the timeline's view above the minimised card while the player
    // chooses; the whole area otherwise.
    void KeepTimelineClearOfCard();

    // Header for the solo and tutorial modes, kept for the whole match.
    void UpdateSinglePlayerModeInformation(bool tutorial);

    // --- Queries ---

    Match* GetMatch() const { return match.get(); }
    SlotManager* GetSlotManager() const { return parts.slotManager; }
    ScrollController* GetScrollController() const { return parts.scrollController; }
    engine::Node* GetSlotContainer() const { return parts.slotContainer; }
    // The timeline's scroll viewport; its height sizes the end spacers.
    engine::Node* GetRtViewport() const { return parts.rtViewport; }
    OverlayCardController* GetOverlayCardController() const { return parts.overlayCardController; }
    OverlayScoreController* GetOverlayScoreController() const { return parts.overlayScoreController; }
    OverlayMenuController* GetOverlayMenuController() const { return parts.overlayMenuController; }
    OverlayTutorialController* GetOverlayTutorialController() const { return parts.overlayTutorialController; }
    bool IsScoreOverlayShown() const;
    bool IsMenuShown() const;
    // Two or more players, and the match not over yet: leaving loses it.
    bool IsMultiplayerMatchUnderWay() const;
    // True while the released assets are still being unloaded.
    bool IsFreeingResources() const { return freeingResources; }

protected:
    // Keyboard play on this screen: Up/Down/Tab/Shift-Tab, Enter/Space, M.
    void HandleKeys();
    // Button navigation by keys on or off, by what is open.
    void UpdateKeyNavigation();
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // The short timeline's mark is still to be seen before the turn goes on.
    bool IsTimelineMarkHeld() const;
    // Lays a right card and hands over once the initial or verdict card has left.
    void GoOnAfterCardExit();
    SceneParts parts;
    std::unique_ptr<Match> match;
    // Set while the Match constructor runs: the match may already finish
    // there (an empty deck), before `match` holds it.
    bool finishedDuringCreation = false;
    bool freeingResources = false;
    std::vector<std::shared_ptr<Card>> misses;
    // The gap a short timeline marks once the verdict card leaves.
    int rightGapAfterExit = -1;
    // The card has left and the turn waits for the mark to be seen.
    bool holdingForMark = false;
    std::uint64_t freeSequence = 0;
};
