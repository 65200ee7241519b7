// The theme's builders.
#include "framework/ui/ThemeWidgets.h"

#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/util/VestrelColorTools.h"

#include <algorithm>

using engine::Color;
using engine::Node;
namespace Widgets = engine::Widgets;

namespace ThemeWidgets {

Color WithAlpha8(const Color& color, std::uint8_t alpha)
{
    engine::Color32 c = VestrelColorTools::ColorToColor32(color, alpha);
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

// The pivot goes to the same point as the anchor, so offsets run from edge to edge: anchor (1,
// 0.5) with x = -60 leaves 60 units between the node's right edge and its parent's. Positive x
// moves right and positive y up, so insets from the right or top are negative.
Node& Place(Node& node, float anchorX, float anchorY, float x, float y)
{
    node.SetAnchors({ anchorX, anchorY }, { anchorX, anchorY });
    node.SetPivot({ anchorX, anchorY });
    node.SetAnchoredPosition({ x, y });
    return node;
}

Node& PlaceCentre(Node& node, float anchorX, float anchorY, float x, float y)
{
    node.SetAnchors({ anchorX, anchorY }, { anchorX, anchorY });
    node.SetPivot({ 0.5f, 0.5f });
    node.SetAnchoredPosition({ x, y });
    return node;
}

void FitPanel(Node& panel, float width, float height, float margin, float y)
{
    // Values are captured by copy because the rule stays with the panel after this call returns.
    engine::ShapeLayout::Attach(panel, [width, height, margin, y](Node& node, const engine::CanvasShape& shape) {
        float w = std::min(width, shape.Width() - 2 * margin);
        float h = std::min(height, shape.Height() - 2 * margin);
        // Still clear of the edges when shrunk: the lift shrinks with the room left.
        float room = std::max(0.0f, (shape.Height() - 2 * margin - h) / 2);
        // With height 800, margin 40 and a canvas 1080 high, room is (1000 - 800) / 2 = 100, so a
        // y of 150 becomes 100. With height 1400 the panel shrinks to 1000, room is 0 and it sits
        // in the middle. Room is never negative, which keeps the clamp's bounds in order.
        PlaceCentre(node, 0.5f, 0.5f, 0, std::clamp(y, -room, room));
        node.SetSize(w, h);
    });
}

engine::Image& Shape(Node& parent, const std::string& name, Color color, float width, float height,
    engine::Image::Shape shape, float radius)
{
    engine::Image& image = Widgets::CreateImage(parent, name, color, width, height);
    image.SetShape(shape, radius);
    // Decoration laid over a button must not catch its presses. Panel and the drawn marks rely on
    // this too.
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& Panel(Node& parent, const std::string& name, Color color, float width, float height, float radius)
{
    // A negative radius stands for "not given", so an explicit 0 still reaches SetShape.
    if (radius < 0)
        radius = Theme::Current().metrics.radiusMedium;
    return Shape(parent, name, color, width, height, engine::Image::Shape::RoundedRectangle, radius);
}

engine::Text& Label(Node& parent, const std::string& name, float fontSize, Color color, float width, float height, float y,
    float minSize)
{
    engine::Text& text = Widgets::CreateText(parent, name, "", fontSize, color, width, height);
    text.GetNode().SetAnchoredPosition({ 0, y });
    text.SetAlignment(engine::Alignment::MiddleCenter);
    text.SetWrap(true);
    text.SetBestFit(true, minSize);
    text.SetRaycastTarget(false);
    return text;
}

engine::Text& KeyLabel(Node& parent, const std::string& name, const std::string& key, float fontSize, Color color,
    float width, float height, float y)
{
    engine::Text& text = Label(parent, name, fontSize, color, width, height, y);
    // The text is set at once, and the component keeps the key for later language changes.
    text.SetText(TextProvider::GetText(key));
    text.GetNode().AddComponent<TextProvider>(key);
    return text;
}

// Placing is left to the caller. With an empty key no TextProvider is added, so nothing is bound
// that would replace a text set by code.
engine::Text& LineLabel(Node& parent, const std::string& name, const std::string& textKey, float fontSize, Color color,
    float width, float height)
{
    engine::Text& text = Widgets::CreateText(parent, name, textKey.empty() ? "" : TextProvider::GetText(textKey), fontSize,
        color, width, height);
    text.SetAlignment(engine::Alignment::MiddleCenter);
    text.SetWrap(false);
    // The floor follows the starting size: 84 may shrink to 33.6.
    text.SetBestFit(true, fontSize * 0.4f);
    if (!textKey.empty())
        text.GetNode().AddComponent<TextProvider>(textKey);
    return text;
}

engine::Button& PillButton(Node& parent, const std::string& name, const std::string& key, Color fill, float width,
    float height, std::function<void()> onClick)
{
    const TextStyle& style = Theme::Current().text.button;
    engine::Button& button = Widgets::CreateButton(parent, name, "", std::move(onClick), width, height);
    Node& node = button.GetNode();
    // This relies on CreateButton putting an Image on the node and a Text on a child named
    // "Label". NextButton looks that child up by name as well.
    auto* background = node.GetComponent<engine::Image>();
    background->SetColor(fill);
    // Half the height makes the ends full semicircles.
    background->SetShape(engine::Image::Shape::RoundedRectangle, height / 2);
    auto* label = node.Find("Label")->GetComponent<engine::Text>();
    label->SetColor(Contrast::InkOn(fill));
    // The role holds shares of the height, not units: under the default theme a 170 high button
    // starts at 68 and may shrink to 30.6.
    label->SetFontSize(height * style.size);
    label->SetBestFit(true, height * style.minSize);
    label->SetWrap(false);
    // Clear of the rounded ends.
    label->GetNode().SetSizeDelta({ -height * 0.8f, -16 });
    label->SetText(TextProvider::GetText(key));
    label->GetNode().AddComponent<TextProvider>(key);
    return button;
}

// An empty symbol leaves the label blank, for a button that gets a drawn mark instead, as in
// TitleBar.
engine::Button& RoundButton(Node& parent, const std::string& name, const std::string& symbol, Color fill, float size,
    std::function<void()> onClick)
{
    engine::Button& button = Widgets::CreateButton(parent, name, symbol, std::move(onClick), size, size);
    Node& node = button.GetNode();
    auto* background = node.GetComponent<engine::Image>();
    background->SetColor(fill);
    background->SetShape(engine::Image::Shape::Circle);
    auto* label = node.Find("Label")->GetComponent<engine::Text>();
    label->SetColor(Contrast::InkOn(fill));
    label->SetFontSize(size * Theme::Current().text.glyph.size);
    return button;
}

engine::Image& Dimmer(Node& parent)
{
    // Made directly rather than through Shape, which would let touches pass to what lies behind.
    engine::Image& dimmer = Widgets::CreateImage(parent, "Dimmer", Theme::Current().palette.dimLayer);
    dimmer.GetNode().Stretch();
    return dimmer;
}

Node& Page(Node& sceneRoot)
{
    Node& canvas = Widgets::CreateCanvas(sceneRoot);
    canvas.AddComponent<engine::Image>(Theme::Current().palette.background);
    return canvas;
}

void FitTallPanel(Node& panel, float margin)
{
    // Read once, before the rule first moves the panel. Read inside the rule, a y clamped on a
    // short canvas would be lost for a taller one.
    float y = panel.GetAnchoredPosition().y;
    engine::ShapeLayout::Attach(panel, [y, margin](Node& node, const engine::CanvasShape& shape) {
        // Read on each run, so RefitTallPanel picks up a changed height.
        float height = node.GetRectSize().y;
        float room = shape.Height() - 2 * margin;
        // A 1600 high panel on a 1080 canvas with margin 40 has room for 1000, so k is 0.625. The
        // scale never exceeds 1, and a zero height skips the division.
        float k = height > room && height > 0 ? room / height : 1.0f;
        node.SetLocalScale(k);
        // The room left is measured on the scaled height. On a 1920 canvas that 1600 panel keeps k
        // = 1 and has 120 free each way, so a y of 200 becomes 120.
        float free = std::max(0.0f, (room - height * k) / 2);
        node.SetAnchoredPosition({ node.GetAnchoredPosition().x, std::clamp(y, -free, free) });
    });
}

void RefitTallPanel(Node& panel)
{
    // A panel without a rule is left as it is.
    if (auto* rule = panel.GetComponent<engine::ShapeLayout>())
        rule->ApplyNow();
}

namespace {

// One bar of a drawn mark: a rounded rectangle rotated about its centre.
void Bar(Node& mark, const std::string& name, float length, float thickness, Color color, float x, float y, float angle)
{
    engine::Image& bar = Panel(mark, name, color, length, thickness, thickness / 2);
    bar.GetNode().SetAnchoredPosition({ x, y });
    bar.GetNode().SetRotation(angle);
}

Node& Mark(Node& parent, const std::string& name, float size)
{
    Node& mark = Widgets::CreateNode(parent, name, size, size);
    Place(mark, 0.5f, 0.5f, 0, 0);
    return mark;
}

}

Node& DrawCheck(Node& parent, const std::string& name, float size, Color color)
{
    Node& mark = Mark(parent, name, size);
    // At size 100 the strokes' lower ends fall near (-5, -21) and (-15, -26), close enough for
    // bars 16 thick to overlap in the corner. Change lengths, offsets and angles together.
    float t = size * 0.16f;
    Bar(mark, "Short", size * 0.42f, t, color, -size * 0.2f, -size * 0.06f, -45);
    Bar(mark, "Long", size * 0.78f, t, color, size * 0.1f, size * 0.04f, 50);
    return mark;
}

Node& DrawCross(Node& parent, const std::string& name, float size, Color color)
{
    Node& mark = Mark(parent, name, size);
    // Turned by 45 degrees, a full-length bar reaches about 0.35 of the size from the centre each
    // way, so a cross looks smaller than a plus of the same size.
    Bar(mark, "Up", size, size * 0.16f, color, 0, 0, 45);
    Bar(mark, "Down", size, size * 0.16f, color, 0, 0, -45);
    return mark;
}

Node& DrawPlus(Node& parent, const std::string& name, float size, Color color)
{
    Node& mark = Mark(parent, name, size);
    Bar(mark, "Across", size, size * 0.16f, color, 0, 0, 0);
    Bar(mark, "Down", size, size * 0.16f, color, 0, 0, 90);
    return mark;
}

Node& DrawArrow(Node& parent, const std::string& name, float size, Color color, bool forward)
{
    Node& mark = Mark(parent, name, size);
    float t = size * 0.18f;
    float dir = forward ? 1.0f : -1.0f;
    Bar(mark, "Shaft", size * 0.8f, t, color, 0, 0, 0);
    // The two strokes of the head meet at the tip.
    float head = size * 0.5f;
    // 0.35 is about half the cosine of 45 degrees, so each stroke ends at the shaft's tip. At size
    // 100 the strokes are 50 long and centred at (22.5, ±17.5), and they meet near (40, 0), where
    // the shaft ends.
    float dx = size * 0.4f - 0.35f * head;
    float dy = 0.35f * head;
    // dir mirrors both the offset and the angle; flipping just one would open the head the wrong
    // way.
    Bar(mark, "HeadUp", head, t, color, dir * dx, dy, dir * -45);
    Bar(mark, "HeadDown", head, t, color, dir * dx, -dy, dir * 45);
    return mark;
}

Node& TitleBar(Node& page, const std::string& titleKey, std::function<void()> onBack)
{
    const Theme& theme = Theme::Current();
    float height = theme.metrics.titleBarHeight;
    Node& bar = Widgets::CreateNode(page, "TitleBar", 1080, height);
    // Anchored across the page's top edge with a width delta of 0, the bar takes the page's width,
    // and the 1080 above no longer counts.
    bar.SetAnchors({ 0, 1 }, { 1, 1 });
    bar.SetPivot({ 0.5f, 1 });
    bar.SetSizeDelta({ 0, height });
    // The back arrow is drawn, not typed, so it reads the same in every language.
    constexpr float BACK_SIZE = 130;
    engine::Button& back = RoundButton(bar, "Back", "", theme.palette.ink, BACK_SIZE, std::move(onBack));
    Place(back.GetNode(), 0, 0.5f, theme.metrics.spacing, 0);
    // The bars let touches through, so a press on the arrow still reaches the button.
    DrawArrow(back.GetNode(), "Arrow", 70, theme.palette.background, false);
    // Centred, and as far from the back button as the button is from the edge.
    float titleWidth = 1080 - 2 * (theme.metrics.spacing + BACK_SIZE + theme.metrics.spacing);
    // With the default spacing of 40 the width is 1080 - 2 * 210 = 660, on wider canvases too.
    engine::Text& title = LineLabel(bar, "Title", titleKey, theme.text.title.size, theme.text.title.color, titleWidth, 140);
    Place(title.GetNode(), 0.5f, 0.5f, 0, 0);
    return bar;
}

engine::Button& NextButton(Node& page, const std::string& textKey, std::function<void()> onClick)
{
    const Theme& theme = Theme::Current();
    engine::Button& next = PillButton(page, "Next", textKey, theme.palette.accent, 860, 170, std::move(onClick));
    Place(next.GetNode(), 0.5f, 0, 0, theme.metrics.spacingLarge);
    // The label keeps clear of the arrow on each side, so it stays centred.
    constexpr float ARROW = 76, ARROW_MARGIN = 60, CLEAR = 16;
    Node& label = *next.GetNode().Find("Label");
    // Replaces the inset PillButton set: 2 * (60 + 76 + 16) = 304 off the width leaves 556 of 860.
    label.SetSizeDelta({ -2 * (ARROW_MARGIN + ARROW + CLEAR), -16 });
    // The arrow takes the label's colour, which PillButton chose to read on the accent fill.
    Node& arrow = DrawArrow(next.GetNode(), "Arrow", ARROW, label.GetComponent<engine::Text>()->GetColor(), true);
    Place(arrow, 1, 0.5f, -ARROW_MARGIN, 0);
    return next;
}

}
