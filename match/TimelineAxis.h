// The direction the timeline runs: down a tall window (older at the top),
// across a wide one (older at the left). Positions along it are measured so
// that they grow towards the older end in both, which lets the centring,
// the end labels and the marks do the same arithmetic for either; the
// scroll view's axis is the one record of which it is.
#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

struct TimelineAxis {
    bool horizontal = false;

    static TimelineAxis Of(const engine::ScrollView& scroll) { return { scroll.IsHorizontal() }; }
    // The axis of the scroll view a node of the timeline lies in (down when
    // it lies in none).
    static TimelineAxis Around(const engine::Node& node)
    {
        for (const engine::Node* n = &node; n; n = n->GetParent())
            if (auto* scroll = n->GetComponent<engine::ScrollView>())
                return Of(*scroll);
        return {};
    }
    // The rule for a canvas: across whenever it is wider than tall (a
    // desktop, a tablet or a phone turned on its side).
    static bool RunsAcross(engine::Vec2 canvas) { return canvas.x > canvas.y; }

    // A point's place along the timeline.
    float Along(engine::Vec2 p) const { return horizontal ? -p.x : p.y; }
    // The canvas offset `d` along the timeline (towards the older end).
    engine::Vec2 Offset(float d) const { return horizontal ? engine::Vec2 { -d, 0 } : engine::Vec2 { 0, d }; }
    float Length(const engine::Rect& r) const { return horizontal ? r.width : r.height; }
    // A rect's newer end (the bottom, or the right) and older end.
    float NewerEnd(const engine::Rect& r) const { return horizontal ? -r.XMax() : r.y; }
    float OlderEnd(const engine::Rect& r) const { return horizontal ? -r.x : r.YMax(); }
    // The scroll level the centring works with: 1 with the older end shown,
    // 0 with the newer (the vertical list's own normalised position).
    float GetLevel(const engine::ScrollView& scroll) const
    {
        return horizontal ? 1 - scroll.GetHorizontalNormalizedPosition() : scroll.GetVerticalNormalizedPosition();
    }
    void SetLevel(engine::ScrollView& scroll, float level) const
    {
        if (horizontal)
            scroll.SetHorizontalNormalizedPosition(1 - level);
        else
            scroll.SetVerticalNormalizedPosition(level);
    }
};
