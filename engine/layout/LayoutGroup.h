// The base of the layout groups: a component that places the active children
// of its node (those without LayoutElement::ignoreLayout) inside its rect
// minus padding, and reports the size it would like from those children.
// The layout pass (Layout::Run) calls Arrange on every group top-down.
#pragma once

#include "engine/layout/LayoutMath.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Node;

class LayoutGroup : public ComponentBase<LayoutGroup> {
public:
    const Padding& GetPadding() const { return padding; }
    void SetPadding(Padding p);
    Alignment GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment a);

    // Places the children; sizes and positions are written into their rect fields.
    virtual void Arrange() = 0;
    // The size this group's node would like, padding included, for a node
    // `width` wide.
    virtual Vec2 ComputePreferredSize(float width) const = 0;
    std::optional<Vec2> GetPreferredSize(float width) const override { return ComputePreferredSize(width); }
    LayoutRole GetLayoutRole() const override { return LayoutRole::Group; }

    // The children that take part, in child order.
    std::vector<Node*> LayoutChildren() const;

protected:
    // Gives `child` the box (x, y from the top-left of this node's rect,
    // downwards positive; width w, height h), whatever its pivot.
    void PlaceChild(Node& child, float x, float yDown, float w, float h) const;

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
};

}
