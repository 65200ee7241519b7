// Heights of the timeline's end spacers.
#include "match/SlotEmptyController.h"

#include "engine/scene/Node.h"

#include <algorithm>

void SlotEmptyController::InitializeEmpty(const engine::Node& viewport, int /*numTotalSlots*/)
{
    engine::Vec2 size = viewport.GetRectSize();
    // A viewport 1100 long gives (1100 - 100) / 2 = 500.
    initialHeight = ((horizontal ? size.x : size.y) - 100) * 0.5f;
    shrunk = 0;
    finalShrunk = false;
    SetHeight(initialHeight);
}

void SlotEmptyController::Relayout(const engine::Node& viewport, bool across, float floor, float shift)
{
    horizontal = across;
    engine::Vec2 size = viewport.GetRectSize();
    initialHeight = std::max(0.0f, ((horizontal ? size.x : size.y) - 100) * 0.5f + shift);
    shrinkFloor = floor;
    // With a start length of 500 and 30 shrunk the spacer is 470, unless a floor holds it longer;
    // shrunk itself stays unchanged. After FinalShrink the floor no longer counts.
    SetHeight(finalShrunk ? MinLength() : std::max({ initialHeight - shrunk, floor, MinLength() }));
}

void SlotEmptyController::Shrink(int numTotalSlots)
{
    // A refused step changes neither length nor shrunk. Starting from 500 with 5 slots, the slot
    // limit is 500 - 40 x 5 = 300, where the higher of the three limits wins.
    float height = GetHeight() - 1;
    if (height < MinLength() || height < shrinkFloor || height < initialHeight - float(40 * numTotalSlots))
        return;
    SetHeight(height);
    shrunk = initialHeight - height;
}

void SlotEmptyController::FinalShrink(int numTotalSlots)
{
    if (numTotalSlots < 6)
        return;
    // Remembered so that Relayout keeps the minimum length, until InitializeEmpty clears it.
    finalShrunk = true;
    SetHeight(MinLength());
}

float SlotEmptyController::GetHeight() const
{
    engine::Vec2 size = GetNode().GetRectSize();
    return horizontal ? size.x : size.y;
}

void SlotEmptyController::SetHeight(float height)
{
    engine::Node& node = GetNode();
    engine::Vec2 d = node.GetSizeDelta();
    node.SetSizeDelta(horizontal ? engine::Vec2 { height, d.y } : engine::Vec2 { d.x, height });
}
