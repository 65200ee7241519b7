// Heights of the timeline's end spacers.
#include "match/SlotEmptyController.h"

#include "engine/scene/Node.h"

// Sets a timeline spacer's height from the viewport and lowers it one unit per Shrink call until a
// limit is met. InitializeEmpty has to come first, because Shrink measures from the height it
// stores.
void SlotEmptyController::InitializeEmpty(const engine::Node& viewport, int /*numTotalSlots*/)
{
    initialHeight = (viewport.GetRectSize().y - 100) * 0.5f;
    SetHeight(initialHeight);
}

void SlotEmptyController::Shrink(int numTotalSlots)
{
    float height = GetHeight() - 1;
    // From 700 with 3 slots, the last limit holds the height at 580.
    if (height < MIN_HEIGHT || height < shrinkFloor || height < initialHeight - float(40 * numTotalSlots))
        return;
    SetHeight(height);
}

void SlotEmptyController::FinalShrink(int numTotalSlots)
{
    if (numTotalSlots < 6)
        return;
    SetHeight(MIN_HEIGHT);
}

float SlotEmptyController::GetHeight() const { return GetNode().GetRectSize().y; }

void SlotEmptyController::SetHeight(float height)
{
    engine::Node& node = GetNode();
    node.SetSizeDelta({ node.GetSizeDelta().x, height });
}
