// Small value types for positions and rectangles shared by the node tree,
// the layout, input and the draw list.
#pragma once

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return { a.x + b.x, a.y + b.y }; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return { a.x - b.x, a.y - b.y }; }
    friend Vec2 operator*(Vec2 a, float s) { return { a.x * s, a.y * s }; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// An axis-aligned rectangle: x, y is the corner with the smallest coordinates.
// In canvas space (y up) that is the bottom-left corner; in window space
// (y down) the top-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return { x + width * 0.5f, y + height * 0.5f }; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const
    {
        float x0 = x > o.x ? x : o.x;
        float y0 = y > o.y ? y : o.y;
        float x1 = XMax() < o.XMax() ? XMax() : o.XMax();
        float y1 = YMax() < o.YMax() ? YMax() : o.YMax();
        if (x1 <= x0 || y1 <= y0)
            return { x0, y0, 0, 0 };
        return { x0, y0, x1 - x0, y1 - y0 };
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

}
