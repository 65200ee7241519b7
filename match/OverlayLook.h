// The shared pieces of the match screen's look: its colours and the builders
// of plain shapes, labels (with or without a text key) and buttons that the
// card, score and menu overlays and the header are made of.
#pragma once

#include "engine/Color.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
class Text;
}

namespace OverlayLook {

inline constexpr engine::Color INK = engine::Color::FromBytes(0x2B, 0x2D, 0x42);
inline constexpr engine::Color PAPER = engine::Color::FromBytes(0xFB, 0xF8, 0xF1);
inline constexpr engine::Color BACKGROUND = engine::Color::FromBytes(0xEE, 0xE8, 0xDC);
inline constexpr engine::Color DIM = engine::Color::FromBytes(0x10, 0x12, 0x1C, 0xA0);
inline constexpr engine::Color ACCENT = engine::Color::FromBytes(0xEC, 0x72, 0x23);
inline constexpr engine::Color QUIET = engine::Color::FromBytes(0x6B, 0x6E, 0x80);
// A score line: the paper under a 5 % shade.
inline constexpr engine::Color SCORE_LINE = engine::Color::FromBytes(0xEE, 0xEB, 0xE5);

// A shape that lets touches through.
engine::Image& Shape(engine::Node& parent, const std::string& name, engine::Color color, float width, float height,
    engine::Image::Shape shape = engine::Image::Shape::Rectangle, float radius = 0);

// A centred, wrapping label that shrinks to fit its box (never clipped), at
// height `y` from its parent's centre.
engine::Text& Label(engine::Node& parent, const std::string& name, float fontSize, engine::Color color, float width,
    float height, float y, float minSize = 20);
// The same showing the text of `key`, refreshed on a language change.
engine::Text& KeyLabel(engine::Node& parent, const std::string& name, const std::string& key, float fontSize,
    engine::Color color, float width, float height, float y);

// A rounded button in `color` with the text of `key` in black or white,
// whichever reads on it.
engine::Button& KeyButton(engine::Node& parent, const std::string& name, const std::string& key, engine::Color color,
    float width, float height, std::function<void()> onClick);
// A round button showing one glyph (an emoji).
engine::Button& GlyphButton(engine::Node& parent, const std::string& name, const std::string& glyph, engine::Color color,
    float size, std::function<void()> onClick);

// A full-screen dimming area that takes every touch (so nothing behind an
// open panel can be pressed).
engine::Image& Dimmer(engine::Node& parent);

}
