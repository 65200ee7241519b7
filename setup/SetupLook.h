// The setup screens' shared look: the match screen's colours (cream page,
// navy ink, orange accent), rounded panels and pill buttons, the title bar
// with its back button, and the 8-bit alpha dimming of tiles and swatches.
#pragma once

#include "engine/Color.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}

namespace SetupLook {

inline constexpr engine::Color PAGE { 0xF4 / 255.0f, 0xEF / 255.0f, 0xE6 / 255.0f, 1 };
inline constexpr engine::Color INK { 0x2B / 255.0f, 0x2D / 255.0f, 0x42 / 255.0f, 1 };
inline constexpr engine::Color ACCENT { 0xEC / 255.0f, 0x72 / 255.0f, 0x23 / 255.0f, 1 };
inline constexpr engine::Color BLUE { 0x44 / 255.0f, 0x9F / 255.0f, 0xD8 / 255.0f, 1 };
inline constexpr engine::Color GREEN { 0x2E / 255.0f, 0xA0 / 255.0f, 0x5A / 255.0f, 1 };
inline constexpr engine::Color RED { 0xC0 / 255.0f, 0x39 / 255.0f, 0x2B / 255.0f, 1 };
inline constexpr engine::Color GREY { 0x8C / 255.0f, 0x8C / 255.0f, 0x8C / 255.0f, 1 };
inline constexpr engine::Color SOCKET { 0xE2 / 255.0f, 0xDB / 255.0f, 0xCF / 255.0f, 1 };

// Height of the top bar that holds the back button and the title.
inline constexpr float TITLE_BAR_HEIGHT = 200;
// The least height of anything a finger has to hit.
inline constexpr float TOUCH_HEIGHT = 120;

// The colour with its red, green and blue passed through the 8-bit form
// and the given alpha byte.
engine::Color WithAlpha8(const engine::Color& color, std::uint8_t alpha);

// A node anchored at one point of its parent, placed at `position` from it.
engine::Node& Place(engine::Node& node, float anchorX, float anchorY, float x, float y);

// The page: a cream canvas filling the window.
engine::Node& CreatePage(engine::Node& sceneRoot);
// A rounded filled panel that lets taps through.
engine::Image& CreatePanel(engine::Node& parent, const std::string& name, engine::Color color, float width, float height,
                           float radius = 36);
// A label, one line shrunk to fit its box, text key bound so a language
// change refreshes it ("" for a text set by code).
engine::Text& CreateLabel(engine::Node& parent, const std::string& name, const std::string& textKey, float fontSize,
                          engine::Color color, float width, float height);
// A pill button with a text key label in the contrast colour of its fill.
engine::Button& CreatePillButton(engine::Node& parent, const std::string& name, const std::string& textKey,
                                 engine::Color color, float width, float height, std::function<void()> onClick);
// A round button showing a symbol (emoji or glyph), language independent.
engine::Button& CreateRoundButton(engine::Node& parent, const std::string& name, const std::string& symbol,
                                  engine::Color color, float size, std::function<void()> onClick);
// The title bar at the top of the page: a back button on the left and the
// title text, centred and shrunk to fit between the bar's edges.
engine::Node& CreateTitleBar(engine::Node& page, const std::string& titleKey, std::function<void()> onBack);
// The wide accent button at the foot of the page that leads on, with its
// label and a drawn arrow pointing forward.
engine::Button& CreateNextButton(engine::Node& page, const std::string& textKey, std::function<void()> onClick);

// Drawn marks (bars of rounded rectangles), the same in every font: each
// fills a `size` square node added to `parent`, centred.
engine::Node& DrawCheck(engine::Node& parent, const std::string& name, float size, engine::Color color);
engine::Node& DrawCross(engine::Node& parent, const std::string& name, float size, engine::Color color);
engine::Node& DrawPlus(engine::Node& parent, const std::string& name, float size, engine::Color color);
// An arrow pointing left (back) or right (forward).
engine::Node& DrawArrow(engine::Node& parent, const std::string& name, float size, engine::Color color, bool forward);

}
