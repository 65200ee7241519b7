// The canvas scaling from the 1080 x 1920 reference to the window: one
// uniform factor, the smaller of width/1080 and height/1920, so the
// reference area always fits and the canvas grows in the other direction.
// Converts between canvas units (y up) and window pixels (y down).
#pragma once

#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

struct CanvasTransform {
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;

    float scale = 1;
    Vec2 canvasSize { REFERENCE_WIDTH, REFERENCE_HEIGHT };

    static CanvasTransform ForWindow(int width, int height)
    {
        CanvasTransform t;
        if (width <= 0 || height <= 0)
            return t;
        t.scale = std::min(float(width) / REFERENCE_WIDTH, float(height) / REFERENCE_HEIGHT);
        t.canvasSize = { float(width) / t.scale, float(height) / t.scale };
        return t;
    }

    Vec2 ToWindow(Vec2 p) const { return { p.x * scale, (canvasSize.y - p.y) * scale }; }
    Vec2 ToCanvas(Vec2 p) const { return { p.x / scale, canvasSize.y - p.y / scale }; }
    Rect ToWindow(const Rect& r) const { return { r.x * scale, (canvasSize.y - r.YMax()) * scale, r.width * scale, r.height * scale }; }
    Rect ToCanvas(const Rect& r) const
    {
        return { r.x / scale, canvasSize.y - (r.y + r.height) / scale, r.width / scale, r.height / scale };
    }
};

}
