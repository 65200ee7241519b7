// Sizing a node to its content.
#include "engine/layout/ContentSizeFitter.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace engine {

// Resizes a node to its preferred size on the chosen axes. Fit does so during the layout pass, and
// Of lets a parent's group find the enabled fitter beforehand and count with the size to come.
const ContentSizeFitter* ContentSizeFitter::Of(const Node& node)
{
    for (auto& c : node.GetComponents())
        if (c->GetLayoutRole() == LayoutRole::Fitter && c->IsEnabled())
            return static_cast<const ContentSizeFitter*>(c.get());
    return nullptr;
}

void ContentSizeFitter::SetFit(bool width, bool height)
{
    fitWidth = width;
    fitHeight = height;
    Node::MarkLayoutChanged();
}

void ContentSizeFitter::Fit()
{
    Node& node = GetNode();
    Vec2 size = node.GetRectSize();
    Vec2 pref = Layout::PreferredSize(node, size.x);
    // sizeDelta is what the anchors do not already give.
    Vec2 delta = node.GetSizeDelta();
    // Adding the difference keeps the anchors' share intact: a rect 100 wide with a delta of -20
    // and a preferred width of 140 ends with a delta of 20.
    if (fitWidth)
        delta.x += pref.x - size.x;
    if (fitHeight)
        delta.y += pref.y - size.y;
    node.SetSizeDelta(delta);
}

}
