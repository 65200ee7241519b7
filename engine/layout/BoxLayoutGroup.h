// Vertical and horizontal layout groups: children stacked along one axis
// with spacing, aligned in the other. Along each axis a child keeps its own
// size unless the group controls that size (then it gets its preferred size)
// or force-expands it (then it fills the cross axis, or shares the spare
// length along the main axis).
#pragma once

#include "engine/layout/LayoutGroup.h"

namespace engine {

class BoxLayoutGroup : public ComponentOf<BoxLayoutGroup, LayoutGroup> {
public:
    enum class Axis { Vertical, Horizontal };

    explicit BoxLayoutGroup(Axis axis = Axis::Vertical) : axis(axis) { }

    Axis GetAxis() const { return axis; }
    // Turns the stack (a list that runs across a wide window and down a tall one).
    void SetAxis(Axis value);
    float GetSpacing() const { return spacing; }
    void SetSpacing(float s);
    // Width/height controlled: the child gets its preferred size on that axis.
    void SetChildControlSize(bool width, bool height);
    // Force expand: the child takes the whole cross axis, or its share of the
    // spare main-axis length when that size is controlled.
    void SetChildForceExpand(bool width, bool height);

    void Arrange() override;
    Vec2 ComputePreferredSize(float width) const override;

protected:
    void SetAxisHorizontal() { axis = Axis::Horizontal; }

private:
    struct Item {
        Node* node;
        float main;
        float cross;
    };
    std::vector<Item> Measure(float innerWidth, float innerHeight) const;

    Axis axis;
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, BoxLayoutGroup> {
public:
    VerticalLayoutGroup() { }
};

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, BoxLayoutGroup> {
public:
    HorizontalLayoutGroup();
};

}
