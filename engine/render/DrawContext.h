// What a component gets when it draws: the list to append to, the canvas
// scaling, the text measurer, and the node's accumulated alpha and clip.
#pragma once

#include "engine/render/CanvasTransform.h"
#include "engine/render/DrawList.h"

namespace engine {

class Node;
class TextMeasurer;

class DrawContext {
public:
    DrawList& list;
    const CanvasTransform& canvas;
    const TextMeasurer& measurer;
    float alpha = 1;       // product of the alphas from the root down
    Rect clip;             // current clip in canvas units
    bool clipped = false;  // inside some clip

    DrawContext(DrawList& l, const CanvasTransform& c, const TextMeasurer& m) : list(l), canvas(c), measurer(m) { }

    Color Fade(Color c) const { return c.WithAlpha(c.a * alpha); }
    // Rotation of `node` and its ancestors in degrees clockwise on screen.
    static float ScreenRotation(const Node& node);
    // A node's world rect is fully outside the current clip.
    bool IsCulled(const Rect& canvasRect) const { return clipped && clip.Intersect(canvasRect).Empty(); }
};

}
