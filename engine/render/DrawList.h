// The drawing of one frame as a flat list of commands. The engine core emits
// it after layout; the SDL backend draws it in order, the headless backend
// keeps it so tests can look at what would be on screen.
//
// Coordinates are WINDOW PIXELS with the origin at the TOP-LEFT corner and y
// growing DOWNWARDS (the canvas scaling to the window is already applied). Commands are drawn in list order, later over earlier.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A backend texture; 0 means none. Handles come from the PictureSource.
using TextureHandle = std::uint32_t;

struct DrawCommand {
    enum class Kind {
        Rect,        // filled rect in `color`
        RoundedRect, // filled rect with corners of `radius` pixels
        Circle,      // filled ellipse inscribed in `rect` (a circle when square)
        Picture,     // `source` of `texture` stretched to `rect`, multiplied by `color`
        Text,        // one line run of `text` (UTF-8), left edge at rect.x, top of line box at rect.y
        PushClip,    // from here on, draw only inside `rect` intersected with the enclosing clip
        PopClip,     // restore the enclosing clip
    };

    Kind kind = Kind::Rect;
    // Destination box; for Text the box of the run: width is the measured width
    // of `text`, height the line height at `fontSize`.
    Rect rect;
    // Fill colour, picture tint or text colour; straight (not premultiplied) alpha,
    // already multiplied by the node's alpha.
    Color color { 1, 1, 1, 1 };
    // Degrees clockwise around `rotationCenter` (window pixels); 0 for nearly
    // everything. A rotated node rotates all its runs around the same centre.
    float rotation = 0;
    Vec2 rotationCenter;
    // RoundedRect: corner radius in pixels (already clamped to half the shorter side).
    float radius = 0;
    // Picture: the texture and the part of it to draw, in texture pixels (top-left origin).
    TextureHandle texture = 0;
    Rect source;
    // Text: the run and its font size in window pixels. A line of mark-up text
    // with several colours arrives as several runs, one per colour, so the
    // backend can cache a texture per (text, fontSize) and tint it.
    std::string text;
    float fontSize = 0;
};

class DrawList {
public:
    void Clear() { commands.clear(); }

    void AddRect(const Rect& r, Color c, float rotation = 0, Vec2 rotationCenter = {})
    {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Rect;
        d.rect = r;
        d.color = c;
        d.rotation = rotation;
        d.rotationCenter = rotationCenter;
        commands.push_back(std::move(d));
    }
    void AddRoundedRect(const Rect& r, float radius, Color c, float rotation = 0, Vec2 rotationCenter = {})
    {
        DrawCommand d;
        d.kind = DrawCommand::Kind::RoundedRect;
        d.rect = r;
        d.radius = radius;
        d.color = c;
        d.rotation = rotation;
        d.rotationCenter = rotationCenter;
        commands.push_back(std::move(d));
    }
    void AddCircle(const Rect& r, Color c)
    {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Circle;
        d.rect = r;
        d.color = c;
        commands.push_back(std::move(d));
    }
    void AddPicture(TextureHandle texture, const Rect& source, const Rect& dest, Color tint, float rotation = 0, Vec2 rotationCenter = {})
    {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Picture;
        d.texture = texture;
        d.source = source;
        d.rect = dest;
        d.color = tint;
        d.rotation = rotation;
        d.rotationCenter = rotationCenter;
        commands.push_back(std::move(d));
    }
    void AddText(std::string text, float fontSize, const Rect& box, Color c, float rotation = 0, Vec2 rotationCenter = {})
    {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Text;
        d.text = std::move(text);
        d.fontSize = fontSize;
        d.rect = box;
        d.color = c;
        d.rotation = rotation;
        d.rotationCenter = rotationCenter;
        commands.push_back(std::move(d));
    }
    void PushClip(const Rect& r)
    {
        DrawCommand d;
        d.kind = DrawCommand::Kind::PushClip;
        d.rect = r;
        commands.push_back(std::move(d));
    }
    void PopClip()
    {
        DrawCommand d;
        d.kind = DrawCommand::Kind::PopClip;
        commands.push_back(std::move(d));
    }

    const std::vector<DrawCommand>& Commands() const { return commands; }
    bool Empty() const { return commands.empty(); }

private:
    std::vector<DrawCommand> commands;
};

}
