// Placements that follow the canvas's shape.
#include "engine/layout/ShapeLayout.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

float CanvasShape::ColumnWidth(float maxWidth, float margin) const
{
    // A canvas narrower than its two margins gives 0, not a negative width: 100 wide with margin
    // 60 is -20 before the clamp.
    return std::max(0.0f, std::min(maxWidth, size.x - 2 * margin));
}

CanvasShape CanvasShape::Current() { return CanvasShape { Node::GetCanvasSize() }; }

ShapeLayout& ShapeLayout::Attach(Node& node, Rule rule)
{
    ShapeLayout& layout = node.AddComponent<ShapeLayout>(std::move(rule));
    layout.ApplyNow();
    return layout;
}

void ShapeLayout::Apply()
{
    if (appliedFor == Node::GetCanvasSize())
        return;
    ApplyNow();
}

void ShapeLayout::ApplyNow()
{
    // Stored before the rule runs, so an Apply call from inside the rule returns early instead of
    // recursing.
    appliedFor = Node::GetCanvasSize();
    if (rule)
        rule(GetNode(), CanvasShape { appliedFor });
}

}
