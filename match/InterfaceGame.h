// The match screen's controller: creates the match and carries out on screen
// what its states ask for (card overlay, timeline, hand-over, scores, header),
// and turns touches, animation ends and selector reports into state changes.
// It hears the match through MatchListener and the timeline's gaps through
// SlotListener; the tutorial hears it through InterfaceGameTutorial. The
// screen's moments with state of their own are members: header, keys and
// gap focus, the verdict's mark, the match-over review.
#pragma once

#include "framework/app/InterfaceScene.h"
#include "match/GapFocus.h"
#include "match/MatchHeader.h"
#include "match/MatchKeys.h"
#include "match/MatchReview.h"
#include "match/MatchScreenParts.h"
#include "match/ResourceRelease.h"
#include "match/SlotListener.h"
#include "match/TimelineCardInset.h"
#include "match/VerdictMarkHold.h"
#include "model/Match.h"
#include "model/MatchListener.h"

#include <memory>
#include <vector>

namespace engine {
class Node;
}

class Card;
class OverlayCardController;
class OverlayMenuController;
class OverlayScoreController;
class OverlayTutorialController;
class Player;
class ScrollController;
class SlotManager;
class SlotSelectorController;

class InterfaceGame : public engine::ComponentOf<InterfaceGame, InterfaceScene>,
                      public MatchListener,
                      public SlotListener {
public:
    // The scene's parts the screen works with, set by the scene's builder
    // before the screen starts.
    using SceneParts = MatchScreenParts;

    InterfaceGame() = default;
    // A copy shares the scene's parts but never the running match.
    InterfaceGame(const InterfaceGame& other);
    ~InterfaceGame() override;

    // Checks once that every part the builder makes is there (an assertion)
    // and hands them to the screen's pieces.
    void SetSceneParts(const SceneParts& value);
    const SceneParts& GetSceneParts() const { return parts; }

    // --- Screen lifecycle ---

    // The screen start, in order: scroll precalculation, freeing resources,
    // tutorial, the match, the single-player header, the initial slots.
    void Start() override;
    // Keeps the timeline's view clear of the minimised card, goes on once a
    // held mark has been seen, then the scene's own step and the keys
    // (MatchKeys: the back key closes the score table or the menu, or its
    // leave question; with nothing open it opens the menu).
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
    bool IsMatchOverShown() const { return review.IsShown(); }
    bool IsInTutorialMode() const;
    // Scrolls the finished timeline to where miss `index` belongs and marks it.
    void ShowMissPlace(size_t index) { review.ShowMissPlace(index); }
    // The cards placed wrongly in this match, in turn order.
    const std::vector<std::shared_ptr<Card>>& GetMisses() const { return review.GetMisses(); }
    void HideScoreButton();
    // The end of a minimise or maximise animation (for the tutorial).
    void OnCardMinimized();
    void OnCardMaximized();

    // Keyboard play's focus ring on the timeline's gaps.
    SlotSelectorController* GetFocusedGap() const { return gapFocus.GetFocused(); }

    void AdvanceTurn();
    void PlaceCorrectCard(const Player* player);
    void PlaceCard(const std::shared_ptr<Card>& card, const Player* player, SlotSelectorController* slotSelector);
    void OnPlaceInitialCard();
    int GetNumPlacedCards() const;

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
    bool IsMultiplayerMatchUnderWay() const { return match && match->IsMultiplayerUnderWay(); }
    // True while the released assets are still being unloaded.
    bool IsFreeingResources() const { return resources.IsFreeing(); }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // A resumed match's timeline laid out, then its turn goes on.
    void ResumeTimeline();
    // Lays a right card and hands over once the initial or verdict card has left.
    void GoOnAfterCardExit();
    // Hands the parts to the screen's pieces (again after a copy's remap).
    void BindParts();
    SceneParts parts;
    MatchHeader header;
    GapFocus gapFocus;
    MatchKeys keys;
    TimelineCardInset cardInset;
    ResourceRelease resources;
    VerdictMarkHold markHold;
    MatchReview review;
    std::unique_ptr<Match> match;
    // Set while the Match constructor runs: the match may already finish
    // there (an empty deck), before `match` holds it.
    bool finishedDuringCreation = false;
};
