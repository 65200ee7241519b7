// The timeline's list of slots and every structural change to it. The list
// is the container node's children in child order (no list of its own): a
// spacer at each end and, between them, gap, card, gap, ..., card, gap.
//
// Wiring (done by the scene builder, see TimelineLook):
//   SetSlotContainer(content)   the scroll view's content node
//   SetViewport(viewport)       the scroll viewport; its height sizes the spacers
//   SetTemplates({...})         empty, left card, right card and selector slots
//   SetInterfaceGame(listener)  hears OnSlotSelected(selector, before, after)
//
// What the match screen calls:
//   CreateInitialSlots()                         spacer, gap, spacer
//   InsertCard(card, player, selector) -> index  card below the chosen gap
//                                                (first gap when none), new gap below it
//   ReorderCardSlots(); HideImpossibleSelectorSlots();   after each insertion
//   UpdateSelectorsColor(player); EnableSelectors(enable) (no-op in a tutorial)
//   DestroySelectors(); FinalShrinkEmptySlots(count)     at the end of a match
//   GetFirstSelector(), GetSecondSelector(), GetSelector(k), GetGapSlot(i), GetNumCardSlots()
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Node;
}
class Card;
class Player;
class SlotCardController;
class SlotListener;
class SlotSelectorController;

class SlotManager : public engine::ComponentOf<SlotManager> {
public:
    // The four kinds of slot the timeline is built from.
    struct Templates {
        engine::Node* empty = nullptr;
        engine::Node* leftCard = nullptr;
        engine::Node* rightCard = nullptr;
        engine::Node* selector = nullptr;
    };

    void SetInterfaceGame(SlotListener* listener) { interfaceGame = listener; }
    void SetSlotContainer(engine::Node* container) { slotContainer = container; }
    engine::Node* GetSlotContainer() const { return slotContainer; }
    void SetViewport(engine::Node* node) { viewport = node; }
    engine::Node* GetViewport() const { return viewport; }
    void SetTemplates(const Templates& value) { templates = value; }
    const Templates& GetTemplates() const { return templates; }

    // Spacer (0), gap (1), spacer (2).
    void CreateInitialSlots();
    // A copy of `templ` at child index `index` (later children shift down), scale 1.
    engine::Node& CreateSlot(int index, const engine::Node& templ);
    engine::Node& CreateEmpty(int index, int numTotalSlots);
    // A disabled gap reporting to OnSlotSelected, in the player's colour when
    // there is a player (the template's colours otherwise).
    engine::Node& CreateSelector(int index, const Player* player);
    engine::Node& CreateCard(int index, std::shared_ptr<Card> card, const Player* player, bool left);

    // Puts a placed card directly below the chosen gap (the first gap when
    // none is given: the initial card) and a new gap in the player's colour
    // below the card. Returns the new card's slot index, the one to centre
    // on. The caller then reorders the sides and hides impossible gaps.
    int InsertCard(std::shared_ptr<Card> card, const Player* player, SlotSelectorController* slotSelector);

    // Cards at indices with (index & 3) != 0 are drawn on the left.
    static bool IsLeftCardSlot(int index) { return (index & 3) != 0; }
    // Every card slot on the side IsLeftCardSlot gives its index.
    void ReorderCardSlots();
    // Replaces the card slot at `index` with one of the other side.
    void ChangeCardSlotOrientation(int index, const SlotCardController& slotCardController);
    // Hides every gap between two cards of consecutive years, for good.
    void HideImpossibleSelectorSlots();
    void UpdateSelectorsColor(const Player& player);
    // Enables or disables every gap; nothing at all while in a tutorial,
    // which enables single gaps itself.
    void EnableSelectors(bool enable);

    // Takes the child at `index` out at once (later children shift up), then
    // destroys it (freed at the end of the frame).
    void DestroySlot(int index);
    void DestroySelectors();

    int GetNumCardSlots() const;
    // The k-th gap in child order, hidden ones counted; nullptr when there
    // are fewer.
    SlotSelectorController* GetSelector(int index) const;
    SlotSelectorController* GetFirstSelector() const { return GetSelector(0); }
    SlotSelectorController* GetSecondSelector() const { return GetSelector(1); }
    // The card slot at child index `index`; nullptr when that slot is not a card.
    SlotCardController* GetCardSlot(int index) const;
    // The gap at child index `index`; nullptr when that slot is not a gap.
    SlotSelectorController* GetGapSlot(int index) const;
    // The child index of the shown gap where a card of `year` belongs (its
    // neighbours' years strictly around it), or -1.
    int FindFittingGap(int year) const;

    void ShrinkEmptySlots(int numTotalSlots);
    // The canvas took another size or the timeline turned to run across (or
    // down): the spacer template and both spacers take their lengths from
    // the view along the timeline's axis, so the end gaps still reach the
    // centre line of a window made wider.
    void FitSpacers(bool across);
    // Upright, the centre line sits `lift` above the view's middle (a canvas
    // lower than a phone's keeps the gap under it clear of the minimised
    // card): the older end's spacer is that much shorter and the newer
    // end's that much longer, so both ends still reach the line.
    void SetLineLift(float lift);
    void FinalShrinkEmptySlots(int numTotalSlots);

    // A gap's press animation ended: reports it with its neighbouring cards.
    void OnSlotSelected(engine::Node& slotSelector);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    int ChildCount() const;
    // The least length of a spacer that still lets the outermost card reach
    // the centre line from a start length of `initial`.
    float SpacerFloor(float initial, bool across) const;

    SlotListener* interfaceGame = nullptr;
    engine::Node* slotContainer = nullptr;
    engine::Node* viewport = nullptr;
    Templates templates;
    float lineLift = 0;
    bool spacersAcross = false;
};
