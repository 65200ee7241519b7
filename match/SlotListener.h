// What the timeline tells the match screen: the gap the player chose, with
// the cards on either side of it. The match screen implements it; tests
// record the reports.
#pragma once

class Card;
class SlotSelectorController;

class SlotListener {
public:
    virtual ~SlotListener() = default;

    // A gap's press animation has ended. `before` is the card above the gap
    // (nullptr for the first gap), `after` the card below it (nullptr for
    // the last gap). The screen decides whether the report still counts.
    virtual void OnSlotSelected(SlotSelectorController* slotSelector, Card* before, Card* after) = 0;
};
