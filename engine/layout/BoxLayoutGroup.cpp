// Stacking children along one axis.
#include "engine/layout/BoxLayoutGroup.h"

#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

// Sizes and places a node's children in one row or column. Measure picks a length along and across
// the stack for each child; Arrange shares out spare length and places the children, while
// ComputePreferredSize adds up the same measurements to tell what size the group would like. The
// setters store their values and mark the layout as changed, leaving the placing to a later pass.
HorizontalLayoutGroup::HorizontalLayoutGroup() { SetAxisHorizontal(); }

void BoxLayoutGroup::SetAxis(Axis value)
{
    // An unchanged axis returns before the mark, so setting the same one every frame causes no
    // layout pass.
    if (axis == value)
        return;
    axis = value;
    Node::MarkLayoutChanged();
}

void BoxLayoutGroup::SetSpacing(float s)
{
    spacing = s;
    Node::MarkLayoutChanged();
}

void BoxLayoutGroup::SetChildControlSize(bool width, bool height)
{
    controlWidth = width;
    controlHeight = height;
    Node::MarkLayoutChanged();
}

void BoxLayoutGroup::SetChildForceExpand(bool width, bool height)
{
    expandWidth = width;
    expandHeight = height;
    Node::MarkLayoutChanged();
}

// Main is the length along the stack, cross the length over it: in a vertical group a child of 200
// × 50 has main 50 and cross 200.
std::vector<BoxLayoutGroup::Item> BoxLayoutGroup::Measure(float innerWidth, float innerHeight) const
{
    bool vertical = axis == Axis::Vertical;
    bool controlMain = vertical ? controlHeight : controlWidth;
    bool controlCross = vertical ? controlWidth : controlHeight;
    bool expandCross = vertical ? expandWidth : expandHeight;
    float innerCross = vertical ? innerWidth : innerHeight;
    std::vector<Item> items;
    for (Node* child : LayoutChildren()) {
        Vec2 own = child->GetRectSize();
        float ownMain = vertical ? own.y : own.x;
        float ownCross = vertical ? own.x : own.y;
        // 1. Cross size first: a wrapping text's height depends on its width.
        float cross = ownCross;
        // Expanding wins over controlling: a vertical group 600 wide inside its padding gives each
        // child cross 600, whatever the child prefers.
        if (expandCross)
            cross = innerCross;
        else if (controlCross) {
            Vec2 pref = Layout::PreferredSize(*child, vertical ? ownCross : own.x);
            cross = vertical ? pref.x : pref.y;
        }
        // 2. Main size; a child sized to its own content counts with the
        // size it is about to take.
        float main = ownMain;
        // The pass fits a child only when it goes down to it, after this group has placed it, so
        // the child's present size may be out of date here.
        const ContentSizeFitter* fitter = ContentSizeFitter::Of(*child);
        bool fitted = fitter && (vertical ? fitter->GetFitHeight() : fitter->GetFitWidth());
        if (controlMain || fitted) {
            Vec2 pref = Layout::PreferredSize(*child, vertical ? cross : own.x);
            main = vertical ? pref.y : pref.x;
        }
        items.push_back({ child, main, cross });
    }
    return items;
}

void BoxLayoutGroup::Arrange()
{
    Node& node = GetNode();
    Vec2 size = node.GetRectSize();
    float innerWidth = std::max(0.0f, size.x - padding.left - padding.right);
    float innerHeight = std::max(0.0f, size.y - padding.top - padding.bottom);
    bool vertical = axis == Axis::Vertical;
    std::vector<Item> items = Measure(innerWidth, innerHeight);
    if (items.empty())
        return;

    // Spare main-axis length goes to the children when they are controlled and expanded.
    float innerMain = vertical ? innerHeight : innerWidth;
    // Along the main axis, expanding without controlling has no effect: the child keeps its
    // measured length.
    bool expandMain = vertical ? (expandHeight && controlHeight) : (expandWidth && controlWidth);
    std::vector<float> mains;
    mains.reserve(items.size());
    for (auto& it : items)
        mains.push_back(it.main);
    if (expandMain) {
        // With a stack length of 320 in an inner length of 400, four children gain 20 each,
        // whatever their own lengths. A stack that is too long gives a negative spare, and nothing
        // is shrunk. `mains` and `items` must change together, since Stack takes positions from
        // one and PlaceChild sizes from the other.
        float spare = innerMain - LayoutMath::StackLength(mains, spacing);
        if (spare > 0)
            for (std::size_t i = 0; i < items.size(); ++i)
                items[i].main = mains[i] = mains[i] + spare / float(items.size());
    }

    float mainFraction = vertical ? LayoutMath::VerticalFraction(childAlignment) : LayoutMath::HorizontalFraction(childAlignment);
    float crossFraction = vertical ? LayoutMath::HorizontalFraction(childAlignment) : LayoutMath::VerticalFraction(childAlignment);
    std::vector<float> positions = LayoutMath::Stack(mains, spacing, innerMain, mainFraction);
    float innerCross = vertical ? innerWidth : innerHeight;
    for (std::size_t i = 0; i < items.size(); ++i) {
        float crossAt = LayoutMath::AlignOffset(items[i].cross, innerCross, crossFraction);
        if (vertical)
            PlaceChild(*items[i].node, padding.left + crossAt, padding.top + positions[i], items[i].cross, items[i].main);
        else
            PlaceChild(*items[i].node, padding.left + positions[i], padding.top + crossAt, items[i].main, items[i].cross);
    }
}

Vec2 BoxLayoutGroup::ComputePreferredSize(float width) const
{
    float innerWidth = std::max(0.0f, width - padding.left - padding.right);
    Vec2 own = GetNode().GetRectSize();
    // Only a width is passed in, so the height comes from the node's current rect; measuring needs
    // it when a horizontal group expands its children's height.
    float innerHeight = std::max(0.0f, own.y - padding.top - padding.bottom);
    std::vector<Item> items = Measure(innerWidth, innerHeight);
    std::vector<float> mains;
    float cross = 0;
    for (auto& it : items) {
        mains.push_back(it.main);
        cross = std::max(cross, it.cross);
    }
    float main = LayoutMath::StackLength(mains, spacing);
    if (axis == Axis::Vertical)
        return { cross + padding.left + padding.right, main + padding.top + padding.bottom };
    return { main + padding.left + padding.right, cross + padding.top + padding.bottom };
}

}
