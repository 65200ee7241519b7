// A node's placement for the canvas's shape: a rule the screen's builder
// gives, run once when it is attached and again by the layout pass whenever
// the canvas has taken another size (a window resized, a phone rotated),
// before the node's fitters and groups. The screen keeps its state; only
// anchors, positions and sizes move. A rule reaches other nodes through the
// node it is handed or through nodes of a screen that is never copied as a
// template (a copied rule still points at the original's captures).
#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {

class Node;

// The canvas a rule lays out for, in canvas units.
struct CanvasShape {
    Vec2 size { 1080, 1920 };

    bool IsLandscape() const { return size.x > size.y; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    // The width of a column of content: the canvas less a margin each side,
    // at most `maxWidth`.
    float ColumnWidth(float maxWidth, float margin) const;
    // The canvas of the current frame.
    static CanvasShape Current();
};

class ShapeLayout : public ComponentOf<ShapeLayout> {
public:
    using Rule = std::function<void(Node& node, const CanvasShape& shape)>;

    ShapeLayout() = default;
    explicit ShapeLayout(Rule rule) : rule(std::move(rule)) { }

    // Adds a ShapeLayout with `rule` to `node` and applies it now, so the
    // builder's next lines and the screen's Start already see the placement.
    static ShapeLayout& Attach(Node& node, Rule rule);

    // Runs the rule when the canvas differs from the one it last ran for.
    void Apply();
    // Runs it whatever the canvas (a screen whose content changed its needs).
    void ApplyNow();

    LayoutRole GetLayoutRole() const override { return LayoutRole::Shape; }

private:
    Rule rule;
    Vec2 appliedFor { -1, -1 };
};

}
