// Child selection and placement shared by every layout group.
#include "engine/layout/LayoutGroup.h"

#include "engine/layout/LayoutElement.h"
#include "engine/scene/Node.h"

namespace engine {

// Gives the layout groups their common ground: LayoutChildren picks the same children for
// measuring and for arranging, and PlaceChild turns a box measured down from the top-left into
// rect fields.
void LayoutGroup::SetPadding(Padding p)
{
    padding = p;
    Node::MarkLayoutChanged();
}

void LayoutGroup::SetChildAlignment(Alignment a)
{
    childAlignment = a;
    Node::MarkLayoutChanged();
}

std::vector<Node*> LayoutGroup::LayoutChildren() const
{
    std::vector<Node*> result;
    Node& node = GetNode();
    result.reserve(std::size_t(node.GetChildCount()));
    for (int i = 0; i < node.GetChildCount(); ++i) {
        Node& child = node.GetChild(i);
        if (!child.IsActiveSelf())
            continue;
        if (const LayoutElement* element = LayoutElement::Of(child); element && element->GetIgnoreLayout())
            continue;
        result.push_back(&child);
    }
    return result;
}

void LayoutGroup::PlaceChild(Node& child, float x, float yDown, float w, float h) const
{
    Vec2 pivot = child.GetPivot();
    // With both anchors on one point, sizeDelta is the whole size of the child.
    child.SetAnchors({ 0, 1 }, { 0, 1 });
    child.SetSizeDelta({ w, h });
    // The position is that of the pivot, with y up: a 100 x 40 box at (10, 20) with pivot (0.5,
    // 0.5) gets (60, -40).
    child.SetAnchoredPosition({ x + pivot.x * w, -(yDown + (1 - pivot.y) * h) });
}

}
