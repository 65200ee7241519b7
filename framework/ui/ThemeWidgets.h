// The builders every screen is made of, drawn in the current theme: shapes and
// panels, labels (with or without a text key), pill and round buttons, the
// page with its title bar and forward button, the dimming layer, and marks
// drawn from bars so they read the same in every font.
#pragma once

#include "engine/Color.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
class Text;
}

namespace ThemeWidgets {

// The tint that draws a picture in its own colours.
inline constexpr engine::Color UNTINTED = engine::Color::White();

// The colour with its red, green and blue passed through the 8-bit form and
// the given alpha byte (how tiles and swatches dim).
engine::Color WithAlpha8(const engine::Color& color, std::uint8_t alpha);

// A node anchored at one point of its parent, placed at `position` from it.
engine::Node& Place(engine::Node& node, float anchorX, float anchorY, float x, float y);

// A node whose centre sits at `position` from one point of its parent (a
// column's middle at a quarter of a wide screen).
engine::Node& PlaceCentre(engine::Node& node, float anchorX, float anchorY, float x, float y);

// Keeps a dialog panel of `width` × `height` centred `y` above the middle,
// shrunk in each direction to leave `margin` free to the window's edges;
// what it holds must follow its size (stretched parts, a scroll view).
void FitPanel(engine::Node& panel, float width, float height, float margin, float y = 0);

// A shape that lets touches through.
engine::Image& Shape(engine::Node& parent, const std::string& name, engine::Color color, float width, float height,
    engine::Image::Shape shape = engine::Image::Shape::Rectangle, float radius = 0);
// A rounded filled panel that lets touches through; the theme's medium
// radius unless given.
engine::Image& Panel(engine::Node& parent, const std::string& name, engine::Color color, float width, float height,
    float radius = -1);

// A centred, wrapping label that shrinks to fit its box (never clipped), at
// height `y` from its parent's centre.
engine::Text& Label(engine::Node& parent, const std::string& name, float fontSize, engine::Color color, float width,
    float height, float y, float minSize = 20);
// The same showing the text of `key`, refreshed on a language change.
engine::Text& KeyLabel(engine::Node& parent, const std::string& name, const std::string& key, float fontSize,
    engine::Color color, float width, float height, float y);
// A one-line label shrunk to fit its box, its text key bound so a language
// change refreshes it ("" for a text set by code).
engine::Text& LineLabel(engine::Node& parent, const std::string& name, const std::string& textKey, float fontSize,
    engine::Color color, float width, float height);

// A pill button in `fill` with the text of `key` in black or white, whichever
// reads on it, sized by the theme's button text role.
engine::Button& PillButton(engine::Node& parent, const std::string& name, const std::string& key, engine::Color fill,
    float width, float height, std::function<void()> onClick);
// A round button showing one symbol (an emoji or a glyph), language independent.
engine::Button& RoundButton(engine::Node& parent, const std::string& name, const std::string& symbol, engine::Color fill,
    float size, std::function<void()> onClick);

// A full-screen dimming layer that takes every touch (so nothing behind an
// open panel can be pressed).
engine::Image& Dimmer(engine::Node& parent);

// The page: a canvas in the theme's background colour filling the window.
// Its builder places its parts for the canvas's shape (engine::ShapeLayout).
engine::Node& Page(engine::Node& sceneRoot);
// Keeps a centred pop-up panel laid out for a tall canvas whole on a
// shorter one (a landscape window): the panel is scaled down until it fits
// the canvas's height less `margin` above and below (its builder keeps its
// buttons tall enough to stay whole touch targets at that scale on a
// 1080-unit canvas). Its vertical place is kept as far as the room left
// allows. RefitTallPanel runs the rule again after the panel's builder
// changed its height.
void FitTallPanel(engine::Node& panel, float margin);
void RefitTallPanel(engine::Node& panel);
// The title bar at the top of the page: a back button on the left and the
// title text, centred and shrunk to fit between the bar's edges.
engine::Node& TitleBar(engine::Node& page, const std::string& titleKey, std::function<void()> onBack);
// The wide accent button at the foot of the page that leads on, with its
// label and a drawn arrow pointing forward.
engine::Button& NextButton(engine::Node& page, const std::string& textKey, std::function<void()> onClick);

// Drawn marks (bars of rounded rectangles): each fills a `size` square node
// added to `parent`, centred.
engine::Node& DrawCheck(engine::Node& parent, const std::string& name, float size, engine::Color color);
engine::Node& DrawCross(engine::Node& parent, const std::string& name, float size, engine::Color color);
engine::Node& DrawPlus(engine::Node& parent, const std::string& name, float size, engine::Color color);
// An arrow pointing left (back) or right (forward).
engine::Node& DrawArrow(engine::Node& parent, const std::string& name, float size, engine::Color color, bool forward);

}
