// The canvas scaling to the window: the canvas takes the window's own shape,
// its short side 1080 units (so sizes, text minimums and touch targets mean
// the same on every shape) and its long side what the window's aspect gives.
// A window near square keeps at least 1440 units on its long side (the
// factor shrinks instead), so a screen always has a 3:4 or 4:3 area to lay
// out in. Converts between canvas units (y up) and window pixels (y down).
#pragma once

#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

struct CanvasTransform {
    static constexpr float SHORT_SIDE = 1080;
    static constexpr float MIN_LONG_SIDE = 1440;

    float scale = 1;
    Vec2 canvasSize { SHORT_SIDE, 1920 };

    static CanvasTransform ForWindow(int width, int height)
    {
        CanvasTransform t;
        if (width <= 0 || height <= 0)
            return t;
        bool landscape = width > height;
        float referenceW = landscape ? MIN_LONG_SIDE : SHORT_SIDE;
        float referenceH = landscape ? SHORT_SIDE : MIN_LONG_SIDE;
        t.scale = std::min(float(width) / referenceW, float(height) / referenceH);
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
