// The focus ring's walk along the timeline's gaps.
#include "match/GapFocus.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "match/ScrollController.h"
#include "match/SlotSelectorController.h"
#include "match/TimelineAxis.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Walks the slot container's children to find the gaps and moves the focus among them. No record
// of the focused gap is kept here: GetFocused reads it back from the gaps' own flags, so slots may
// come and go between key presses. Key handling ends in Move, which changes the flags and scrolls.
// Bind has to run first, as the pointers are used unchecked.
void GapFocus::Bind(engine::Node& container, engine::Node& view, ScrollController& scroller)
{
    slotContainer = &container;
    viewport = &view;
    scroll = &scroller;
}

SlotSelectorController* GapFocus::GetFocused() const
{
    for (int i = 0; i < slotContainer->GetChildCount(); ++i)
        if (auto* gap = slotContainer->GetChild(i).GetComponent<SlotSelectorController>(); gap && gap->IsFocused())
            return gap;
    return nullptr;
}

void GapFocus::Clear()
{
    if (SlotSelectorController* gap = GetFocused())
        gap->SetFocused(false);
}

void GapFocus::Move(int step)
{
    std::vector<SlotSelectorController*> gaps;
    for (int i = 0; i < slotContainer->GetChildCount(); ++i)
        if (auto* gap = slotContainer->GetChild(i).GetComponent<SlotSelectorController>(); gap && gap->IsShown())
            gaps.push_back(gap);
    if (gaps.empty())
        return;
    SlotSelectorController* current = GetFocused();
    // Stays -1 when no gap is focused, and also when the focused one is no longer shown and so is
    // not in the list.
    int at = -1;
    for (size_t i = 0; i < gaps.size(); ++i)
        if (gaps[i] == current)
            at = int(i);
    int next = 0;
    if (at < 0) {
        // The gap nearest the centre line (the middle of the viewport).
        TimelineAxis axis = TimelineAxis::Around(*viewport);
        float line = axis.Along(viewport->GetWorldRect().Center());
        float best = 0;
        for (size_t i = 0; i < gaps.size(); ++i) {
            float d = std::abs(axis.Along(gaps[i]->GetNode().GetWorldRect().Center()) - line);
            // The first gap seeds the distance; the strict comparison keeps the earlier gap on a
            // tie. The step plays no part in this first choice.
            if (i == 0 || d < best) {
                best = d;
                next = int(i);
            }
        }
    } else {
        // With four gaps and the ring on index 3, a step of 1 gives 4, clamped back to 3: the ring
        // stays put.
        next = std::clamp(at + step, 0, int(gaps.size()) - 1);
    }
    // Cleared before the new focus is set, because at an end both are the same gap and the reverse
    // order would remove the ring.
    if (current)
        current->SetFocused(false);
    gaps[size_t(next)]->SetFocused(true);
    // The scroller counts all the container's children, cards and spacers included, so it needs
    // the sibling index and not the position in the filtered list.
    scroll->CenterOnSlot(gaps[size_t(next)]->GetNode().GetSiblingIndex());
}

void GapFocus::HandleMoveKeys()
{
    using engine::Input;
    using engine::Key;
    // Towards the newer end: down a tall timeline, right across a wide one;
    // both pairs of arrows work whichever way it runs.
    if (Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::Tab))
        Move(1);
    if (Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::BackTab))
        Move(-1);
}

void GapFocus::SelectFocused()
{
    if (SlotSelectorController* gap = GetFocused())
        gap->OnSelectSlot();
}
