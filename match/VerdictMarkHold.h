// After a wrong verdict, the mark on the gap where the card belonged: shown
// beside the large card when the timeline can scroll the gap clear of it,
// otherwise on the timeline as the card leaves; in that case the next card
// (or the hand-over) waits until the mark has been seen, or for a touch.
#pragma once

namespace engine {
class Node;
}
class OverlayCardController;
class RightGapMark;
class ScrollController;
class SlotManager;

class VerdictMarkHold {
public:
    // `cardMark` rides on the card overlay, `timelineMark` on the timeline;
    // the match screen binds the timeline's pieces and the overlay once.
    void Bind(SlotManager& slots, engine::Node& viewport, ScrollController& scroll, OverlayCardController& overlay,
              RightGapMark& cardMark, RightGapMark& timelineMark);

    // Brings the gap where a card of `year` belongs above the large card (or
    // below it, when the timeline cannot scroll that far) and marks it; a
    // timeline too short for either keeps the gap for the card's exit.
    void ShowRightGap(int year);
    // The verdict's card is sent away: its exit uncovers the kept gap, which
    // the timeline's mark shows now.
    void OnCardSentAway();
    // The card's exit has ended: the card's mark goes, the kept gap is forgotten.
    void OnCardExited();

    // The timeline's mark shows and has not been seen long enough yet (the
    // next card may come in over its last fading tenths).
    bool IsMarkStillToSee() const;
    // The turn waits for the timeline's mark.
    void StartWaiting() { waiting = true; }
    void StopWaiting() { waiting = false; }
    bool IsWaiting() const { return waiting; }
    // Waiting, and the mark has been seen: the turn goes on now.
    bool IsWaitOver() const { return waiting && !IsMarkStillToSee(); }

private:
    SlotManager* slots = nullptr;
    engine::Node* viewport = nullptr;
    ScrollController* scroll = nullptr;
    OverlayCardController* overlay = nullptr;
    RightGapMark* cardMark = nullptr;
    RightGapMark* timelineMark = nullptr;
    // The gap a short timeline marks once the verdict card leaves.
    int gapAfterExit = -1;
    bool waiting = false;
};
