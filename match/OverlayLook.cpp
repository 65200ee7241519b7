// Builders of the match screen's shapes, labels and buttons.
#include "match/OverlayLook.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelColorTools.h"

#include <algorithm>
#include <cmath>

namespace OverlayLook {

// Each builder creates a widget under the given parent through engine::Widgets, styles it and
// returns a reference, so the caller can go on changing its position, alignment or text. Shape and
// Label switch their touch target off, while the button builders and Dimmer leave theirs as
// created. KeyLabel builds on Label; like KeyButton, it shows the text of its key at once and also
// attaches a TextProvider that holds the key.
engine::Image& Shape(engine::Node& parent, const std::string& name, engine::Color color, float width, float height,
    engine::Image::Shape shape, float radius)
{
    engine::Image& image = engine::Widgets::CreateImage(parent, name, color, width, height);
    image.SetShape(shape, radius);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(engine::Node& parent, const std::string& name, float fontSize, engine::Color color, float width,
    float height, float y, float minSize)
{
    engine::Text& text = engine::Widgets::CreateText(parent, name, "", fontSize, color, width, height);
    text.GetNode().SetAnchoredPosition({ 0, y });
    text.SetAlignment(engine::Alignment::MiddleCenter);
    text.SetWrap(true);
    text.SetBestFit(true, minSize);
    text.SetRaycastTarget(false);
    return text;
}

engine::Text& KeyLabel(engine::Node& parent, const std::string& name, const std::string& key, float fontSize,
    engine::Color color, float width, float height, float y)
{
    engine::Text& text = Label(parent, name, fontSize, color, width, height, y);
    text.SetText(TextProvider::GetText(key));
    text.GetNode().AddComponent<TextProvider>(key);
    return text;
}

engine::Button& KeyButton(engine::Node& parent, const std::string& name, const std::string& key, engine::Color color,
    float width, float height, std::function<void()> onClick)
{
    engine::Button& button = engine::Widgets::CreateButton(parent, name, "", std::move(onClick), width, height);
    engine::Node& node = button.GetNode();
    // Image and label are looked up on the finished button; if one is absent, only its styling is
    // skipped.
    if (auto* image = node.GetComponent<engine::Image>()) {
        image->SetColor(color);
        // A radius of half the height turns the short ends into semicircles.
        image->SetShape(engine::Image::Shape::RoundedRectangle, height / 2);
    }
    if (engine::Node* labelNode = node.Find("Label")) {
        // Label margins and font follow the height: at 130 the width delta is -78 and the font
        // size 54.6.
        labelNode->SetSizeDelta({ -height * 0.6f, -16 });
        if (auto* text = labelNode->GetComponent<engine::Text>()) {
            text->SetText(TextProvider::GetText(key));
            text->SetFontSize(height * 0.42f);
            // GetContrastColor is given the colour as a string, hence the conversion first.
            text->SetColor(VestrelColorTools::GetContrastColor(VestrelColorTools::ColorToString(color)));
            text->SetWrap(false);
            labelNode->AddComponent<TextProvider>(key);
        }
    }
    return button;
}

engine::Button& GlyphButton(engine::Node& parent, const std::string& name, const std::string& glyph, engine::Color color,
    float size, std::function<void()> onClick)
{
    engine::Button& button = engine::Widgets::CreateButton(parent, name, glyph, std::move(onClick), size, size);
    engine::Node& node = button.GetNode();
    if (auto* image = node.GetComponent<engine::Image>()) {
        image->SetColor(color);
        image->SetShape(engine::Image::Shape::Circle);
    }
    // The glyph itself was passed at creation, so only its size is set: 80 for a button of 160.
    if (engine::Node* labelNode = node.Find("Label"))
        if (auto* text = labelNode->GetComponent<engine::Text>())
            text->SetFontSize(size * 0.5f);
    return button;
}

engine::Image& Dimmer(engine::Node& parent)
{
    // Unlike in Shape, the touch target is not switched off here, because the dimmer has to catch
    // touches.
    engine::Image& dimmer = engine::Widgets::CreateImage(parent, "Dimmer", DIM);
    dimmer.GetNode().Stretch();
    return dimmer;
}

}
