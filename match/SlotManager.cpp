// Structural changes of the timeline, all made on the container's children.
#include "match/SlotManager.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "game/HalcyraApp.h"
#include "match/SlotCardController.h"
#include "match/SlotEmptyController.h"
#include "match/SlotListener.h"
#include "match/SlotSelectorController.h"
#include "model/Card.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

int SlotManager::ChildCount() const { return slotContainer ? slotContainer->GetChildCount() : 0; }

void SlotManager::CreateInitialSlots()
{
    CreateEmpty(0, 3);
    CreateSelector(1, nullptr);
    CreateEmpty(2, 3);
}

engine::Node& SlotManager::CreateSlot(int index, const engine::Node& templ)
{
    assert(slotContainer && "SlotManager: no slot container");
    assert(index >= 0 && index <= slotContainer->GetChildCount() && "SlotManager: slot index outside the timeline");
    engine::Node& slot = engine::Node::Instantiate(templ, *slotContainer);
    // Templates wait switched off; every copy on the timeline is shown.
    slot.SetActive(true);
    slot.SetLocalScale(1);
    slot.SetSiblingIndex(index);
    return slot;
}

engine::Node& SlotManager::CreateEmpty(int index, int numTotalSlots)
{
    assert(templates.empty && "SlotManager: no empty slot template");
    engine::Node& slot = CreateSlot(index, *templates.empty);
    if (auto* empty = slot.GetComponent<SlotEmptyController>(); empty && viewport) {
        empty->InitializeEmpty(*viewport, numTotalSlots);
        // At its start height the spacer puts the end gap on the centre line;
        // shrinking further than half a gap and half a card would leave the
        // outermost card, the one just placed at that end, off the line.
        empty->SetShrinkFloor(SpacerFloor(empty->GetInitialHeight(), empty->IsHorizontal()));
    }
    return slot;
}

engine::Node& SlotManager::CreateSelector(int index, const Player* player)
{
    assert(templates.selector && "SlotManager: no selector template");
    engine::Node& slot = CreateSlot(index, *templates.selector);
    if (auto* selector = slot.GetComponent<SlotSelectorController>())
        selector->InitializeSelector(player, [this](engine::Node& node) { OnSlotSelected(node); });
    return slot;
}

engine::Node& SlotManager::CreateCard(int index, std::shared_ptr<Card> card, const Player* player, bool left)
{
    engine::Node* templ = left ? templates.leftCard : templates.rightCard;
    assert(templ && "SlotManager: no card slot template");
    engine::Node& slot = CreateSlot(index, *templ);
    if (auto* controller = slot.GetComponent<SlotCardController>())
        controller->InitializeCard(std::move(card), player);
    return slot;
}

int SlotManager::InsertCard(std::shared_ptr<Card> card, const Player* player, SlotSelectorController* slotSelector)
{
    // 1. The chosen gap; the initial card goes into the first one.
    int s = 1;
    if (slotSelector) {
        assert(slotSelector->GetNode().GetParent() == slotContainer && "SlotManager: the gap is not on this timeline");
        s = slotSelector->GetNode().GetSiblingIndex();
    }
    // 2. The card directly below the gap, 3. a new gap directly below the card;
    // the chosen gap stays above it, so everything below moves down by two.
    CreateCard(s + 1, std::move(card), player, IsLeftCardSlot(s + 1));
    CreateSelector(s + 2, player);
    return s + 1;
}

void SlotManager::ReorderCardSlots()
{
    // A replacement takes the old slot's index and the old one goes, so the
    // count and every other index stay as they are during the walk.
    for (int i = 0; i < ChildCount(); ++i) {
        SlotCardController* card = GetCardSlot(i);
        if (card && card->left != IsLeftCardSlot(i))
            ChangeCardSlotOrientation(i, *card);
    }
}

void SlotManager::ChangeCardSlotOrientation(int index, const SlotCardController& slotCardController)
{
    // Copy the references first: the old slot goes right after.
    std::shared_ptr<Card> card = slotCardController.GetCard();
    const Player* player = slotCardController.GetPlayer();
    bool left = !slotCardController.left;
    CreateCard(index, std::move(card), player, left);
    DestroySlot(index + 1);
}

void SlotManager::HideImpossibleSelectorSlots()
{
    int count = ChildCount();
    for (int i = 0; i < count; ++i) {
        auto* selector = slotContainer->GetChild(i).GetComponent<SlotSelectorController>();
        if (!selector)
            continue;
        SlotCardController* before = i > 0 ? GetCardSlot(i - 1) : nullptr;
        SlotCardController* after = i < count - 1 ? GetCardSlot(i + 1) : nullptr;
        if (!before || !after || !before->GetCard() || !after->GetCard())
            continue;
        // No whole year lies strictly between two consecutive years.
        if (std::int64_t(after->GetCard()->GetYear()) == std::int64_t(before->GetCard()->GetYear()) + 1)
            selector->Show(false);
    }
}

void SlotManager::UpdateSelectorsColor(const Player& player)
{
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* selector = slotContainer->GetChild(i).GetComponent<SlotSelectorController>())
            selector->UpdateColor(player);
}

void SlotManager::EnableSelectors(bool enable)
{
    // The tutorial enables the gaps it points at one by one.
    if (HalcyraApp* app = HalcyraApp::Instance(); app && app->IsInTutorial())
        return;
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* selector = slotContainer->GetChild(i).GetComponent<SlotSelectorController>())
            selector->SetIsEnabled(enable);
}

void SlotManager::DestroySlot(int index)
{
    assert(index >= 0 && index < ChildCount() && "SlotManager: slot index outside the timeline");
    // Destroy takes the node out of the container at once; it is freed at
    // the end of the frame.
    slotContainer->GetChild(index).Destroy();
}

void SlotManager::DestroySelectors()
{
    for (int i = ChildCount() - 1; i >= 0; --i)
        if (slotContainer->GetChild(i).GetComponent<SlotSelectorController>())
            DestroySlot(i);
}

int SlotManager::GetNumCardSlots() const
{
    int count = 0;
    for (int i = 0; i < ChildCount(); ++i)
        if (slotContainer->GetChild(i).GetComponent<SlotCardController>())
            ++count;
    return count;
}

SlotSelectorController* SlotManager::GetSelector(int index) const
{
    if (index < 0)
        return nullptr;
    int seen = 0;
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* selector = slotContainer->GetChild(i).GetComponent<SlotSelectorController>())
            if (seen++ == index)
                return selector;
    return nullptr;
}

SlotCardController* SlotManager::GetCardSlot(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return slotContainer->GetChild(index).GetComponent<SlotCardController>();
}

SlotSelectorController* SlotManager::GetGapSlot(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return slotContainer->GetChild(index).GetComponent<SlotSelectorController>();
}

void SlotManager::ShrinkEmptySlots(int numTotalSlots)
{
    int count = ChildCount();
    if (count == 0)
        return;
    if (auto* first = slotContainer->GetChild(0).GetComponent<SlotEmptyController>())
        first->Shrink(numTotalSlots);
    if (count > 1)
        if (auto* last = slotContainer->GetChild(count - 1).GetComponent<SlotEmptyController>())
            last->Shrink(numTotalSlots);
}

float SlotManager::SpacerFloor(float initial, bool across) const
{
    float least = across ? SlotEmptyController::MIN_LENGTH_ACROSS : SlotEmptyController::MIN_HEIGHT;
    if (!templates.selector || !templates.leftCard)
        return least;
    engine::Vec2 gap = templates.selector->GetRectSize(), card = templates.leftCard->GetRectSize();
    float reach = ((across ? gap.x : gap.y) + (across ? card.x : card.y)) * 0.5f;
    return std::max(least, initial - reach);
}

void SlotManager::FitSpacers(bool across)
{
    spacersAcross = across;
    if (!viewport)
        return;
    // Measured on the whole timeline area, not the view: while the player
    // chooses, the view ends short of the minimised card but the centre line
    // stays where it was, and the oldest end must still reach it.
    const engine::Node& area = viewport->GetParent() ? *viewport->GetParent() : *viewport;
    float lift = across ? 0.0f : lineLift;
    auto turn = [&](engine::Node* node, float shift) {
        auto* empty = node ? node->GetComponent<SlotEmptyController>() : nullptr;
        if (!empty)
            return;
        engine::Vec2 size = area.GetRectSize();
        float initial = std::max(0.0f, ((across ? size.x : size.y) - 100) * 0.5f + shift);
        empty->Relayout(area, across, SpacerFloor(initial, across), shift);
    };
    turn(templates.empty, 0);
    int count = ChildCount();
    if (count > 0)
        turn(&slotContainer->GetChild(0), -lift);
    if (count > 1)
        turn(&slotContainer->GetChild(count - 1), lift);
}

void SlotManager::SetLineLift(float lift)
{
    if (lift == lineLift)
        return;
    lineLift = lift;
    FitSpacers(spacersAcross);
}

void SlotManager::FinalShrinkEmptySlots(int numTotalSlots)
{
    int count = ChildCount();
    if (count == 0)
        return;
    if (auto* first = slotContainer->GetChild(0).GetComponent<SlotEmptyController>())
        first->FinalShrink(numTotalSlots);
    if (count > 1)
        if (auto* last = slotContainer->GetChild(count - 1).GetComponent<SlotEmptyController>())
            last->FinalShrink(numTotalSlots);
}

void SlotManager::OnSlotSelected(engine::Node& slotSelector)
{
    // A gap that already left the timeline (the match ended under its
    // animation) has nothing to report.
    if (slotSelector.GetParent() != slotContainer || slotSelector.IsDestroyed())
        return;
    auto* selector = slotSelector.GetComponent<SlotSelectorController>();
    if (!selector)
        return;
    // 1.-3. The neighbours; the spacers at both ends are not cards.
    int s = slotSelector.GetSiblingIndex();
    int count = ChildCount();
    SlotCardController* before = s >= 2 ? GetCardSlot(s - 1) : nullptr;
    SlotCardController* after = s < count - 2 ? GetCardSlot(s + 1) : nullptr;
    // 4. The match screen decides whether the selection still counts.
    if (interfaceGame)
        interfaceGame->OnSlotSelected(selector, before ? before->GetCard().get() : nullptr,
                                      after ? after->GetCard().get() : nullptr);
}

void SlotManager::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(slotContainer);
    map.Remap(viewport);
    map.Remap(templates.empty);
    map.Remap(templates.leftCard);
    map.Remap(templates.rightCard);
    map.Remap(templates.selector);
}

int SlotManager::FindFittingGap(int year) const
{
    for (int i = 0; i < ChildCount(); ++i) {
        auto* gap = slotContainer->GetChild(i).GetComponent<SlotSelectorController>();
        if (!gap || !gap->IsShown())
            continue;
        SlotCardController* before = GetCardSlot(i - 1);
        SlotCardController* after = GetCardSlot(i + 1);
        if (Card::FitsBetween(year, before ? before->GetCard().get() : nullptr, after ? after->GetCard().get() : nullptr))
            return i;
    }
    return -1;
}
