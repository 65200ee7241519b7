// Builders for the standard widgets with their usual child nodes, so a
// scene builder reads like the screen it makes. Each returns the widget's
// component; its node is GetNode(). Child names are fixed so tests can tap
// them by path:
//   Button      "Label" (Text)
//   Toggle      "Background" (Image), "Background/Checkmark" (Image), "Label" (Text)
//   Slider      "Background", "Fill Area/Fill", "Handle"
//   TextInput   "Placeholder" (Text), "Text" (Text)
//   ScrollView  "Viewport" (RectMask) / "Content" (vertical group, sized to its children)
// Sizes are canvas units; anchor and place the returned node as you like.
#pragma once

#include "engine/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <string>

namespace engine {

class ToggleGroup;

namespace Widgets {

// A top-level node stretched over the window, with a Canvas marker.
Node& CreateCanvas(Node& sceneRoot, const std::string& name = "Canvas");
// An empty node of the given size.
Node& CreateNode(Node& parent, const std::string& name, float width = 100, float height = 100);
// A node stretched over its parent.
Node& CreateStretched(Node& parent, const std::string& name);
Image& CreateImage(Node& parent, const std::string& name, Color color, float width = 100, float height = 100);
Text& CreateText(Node& parent, const std::string& name, const std::string& text, float fontSize = 40,
    Color color = Color::Black(), float width = 400, float height = 60);
Button& CreateButton(Node& parent, const std::string& name, const std::string& label, std::function<void()> onClick,
    float width = 400, float height = 120);
Toggle& CreateToggle(Node& parent, const std::string& name, const std::string& label, ToggleGroup* group = nullptr,
    float width = 400, float height = 90);
Slider& CreateSlider(Node& parent, const std::string& name, float min, float max, bool wholeNumbers,
    float width = 600, float height = 60);
TextInput& CreateTextInput(Node& parent, const std::string& name, const std::string& placeholder, int characterLimit = 0,
    float width = 600, float height = 110);
// A vertical scroll view; add items to GetContent().
ScrollView& CreateScrollView(Node& parent, const std::string& name, float width = 800, float height = 800, float spacing = 10);
// Turns a scroll view made by CreateScrollView: its axis, and its content
// stacked along it (children across the whole height of a horizontal list,
// the whole width of a vertical one), shown from its start (top or left).
void SetScrollAxis(ScrollView& scroll, ScrollView::Axis axis);

}

}
