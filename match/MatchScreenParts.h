// The match screen's parts its builder (GameScene) makes and hands to the
// screen's controller: the timeline, the header, the overlays, the marks and
// the match-over bar. Every one of them is always made, except the tutorial
// overlay, which only a tutorial's builder adds.
#pragma once

namespace engine {
class CloneMap;
class Image;
class Node;
class Text;
}
class MatchOverBar;
class OverlayCardController;
class OverlayMenuController;
class OverlayScoreController;
class OverlayTutorialController;
class RightGapMark;
class ScrollController;
class SlotManager;

struct MatchScreenParts {
    engine::Node* slotContainer = nullptr;
    ScrollController* scrollController = nullptr;
    SlotManager* slotManager = nullptr;
    engine::Node* rtViewport = nullptr;
    engine::Text* headerPlayerName = nullptr;
    engine::Image* headerPlayerColor = nullptr;
    OverlayCardController* overlayCardController = nullptr;
    OverlayScoreController* overlayScoreController = nullptr;
    OverlayMenuController* overlayMenuController = nullptr;
    // May be missing (no tutorial builder installed).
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

    // Whether the builder has set them (a default value has not).
    bool IsSet() const { return slotContainer != nullptr; }
    // Asserts that every part the builder always makes is there.
    void CheckComplete() const;
    // Points every part at its counterpart in a copied scene.
    void Remap(const engine::CloneMap& map);
};
