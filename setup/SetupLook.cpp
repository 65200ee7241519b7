// The setup screens' shared look.
#include "setup/SetupLook.h"

#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelColorTools.h"

using engine::Color;
using engine::Node;
namespace Widgets = engine::Widgets;

namespace SetupLook {

// Makes the setup screens' shared pieces out of the engine's plain widgets. The Create and Draw
// functions add a node under the given parent and return it, so that a caller can still move or
// restyle it. Larger pieces are put together from smaller ones: the Next button is a pill button
// with an arrow, the title bar a round button with an arrow and a label. The drawn marks are
// rotated bars inside a square node. Nothing is remembered between calls.
Color WithAlpha8(const Color& color, std::uint8_t alpha)
{
    engine::Color32 c = VestrelColorTools::ColorToColor32(color, alpha);
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

// Anchor and pivot are the same point, so the offset runs from that point of the parent to the
// same point of the node. With anchor (1, 0) and offset (-60, 60) the node's lower right corner
// sits 60 in and 60 up from the parent's.
Node& Place(Node& node, float anchorX, float anchorY, float x, float y)
{
    node.SetAnchors({ anchorX, anchorY }, { anchorX, anchorY });
    node.SetPivot({ anchorX, anchorY });
    node.SetAnchoredPosition({ x, y });
    return node;
}

Node& CreatePage(Node& sceneRoot)
{
    Node& canvas = Widgets::CreateCanvas(sceneRoot);
    canvas.AddComponent<engine::Image>(PAGE);
    return canvas;
}

engine::Image& CreatePanel(Node& parent, const std::string& name, Color color, float width, float height, float radius)
{
    engine::Image& panel = Widgets::CreateImage(parent, name, color, width, height);
    panel.SetShape(engine::Image::Shape::RoundedRectangle, radius);
    // Panels are mostly decoration on top of buttons and toggles, which must still get the tap. A
    // panel that has to stop taps needs this turned on again by its caller.
    panel.SetRaycastTarget(false);
    return panel;
}

engine::Text& CreateLabel(Node& parent, const std::string& name, const std::string& textKey, float fontSize, Color color,
                          float width, float height)
{
    engine::Text& text = Widgets::CreateText(parent, name, textKey.empty() ? "" : TextProvider::GetText(textKey), fontSize,
                                             color, width, height);
    text.SetAlignment(engine::Alignment::MiddleCenter);
    text.SetWrap(false);
    // The text may shrink to 40 percent of the asked size: a title of 84 goes down to 33.6.
    text.SetBestFit(true, fontSize * 0.4f);
    // An empty key binds nothing, so a language change has no key with which to overwrite a text
    // set by code.
    if (!textKey.empty())
        text.GetNode().AddComponent<TextProvider>(textKey);
    return text;
}

engine::Button& CreatePillButton(Node& parent, const std::string& name, const std::string& textKey, Color color, float width,
                                 float height, std::function<void()> onClick)
{
    engine::Button& button = Widgets::CreateButton(parent, name, "", std::move(onClick), width, height);
    Node& node = button.GetNode();
    // The lookups here rely on the engine's button bringing its own Image and a child named Label
    // that has a Text.
    auto* background = node.GetComponent<engine::Image>();
    background->SetColor(color);
    // Half the height as radius turns both ends into half circles; a button 170 high gets 85.
    background->SetShape(engine::Image::Shape::RoundedRectangle, height / 2);
    auto* label = node.Find("Label")->GetComponent<engine::Text>();
    label->SetColor(VestrelColorTools::GetContrastColor(VestrelColorTools::ColorToString(color)));
    label->SetFontSize(height * 0.38f);
    label->SetBestFit(true, height * 0.18f);
    label->SetWrap(false);
    // Clear of the rounded ends.
    label->GetNode().SetSizeDelta({ -height, -16 });
    label->SetText(TextProvider::GetText(textKey));
    label->GetNode().AddComponent<TextProvider>(textKey);
    return button;
}

// The symbol is shown as given and bound to no text key. Callers that draw a mark on the button
// pass an empty symbol.
engine::Button& CreateRoundButton(Node& parent, const std::string& name, const std::string& symbol, Color color, float size,
                                  std::function<void()> onClick)
{
    engine::Button& button = Widgets::CreateButton(parent, name, symbol, std::move(onClick), size, size);
    Node& node = button.GetNode();
    auto* background = node.GetComponent<engine::Image>();
    background->SetColor(color);
    background->SetShape(engine::Image::Shape::Circle);
    auto* label = node.Find("Label")->GetComponent<engine::Text>();
    label->SetColor(VestrelColorTools::GetContrastColor(VestrelColorTools::ColorToString(color)));
    label->SetFontSize(size * 0.45f);
    return button;
}

namespace {

// One bar of a drawn mark: a rounded rectangle rotated about its centre.
void Bar(Node& mark, const std::string& name, float length, float thickness, Color color, float x, float y, float angle)
{
    engine::Image& bar = CreatePanel(mark, name, color, length, thickness, thickness / 2);
    bar.GetNode().SetAnchoredPosition({ x, y });
    bar.GetNode().SetRotation(angle);
}

// The square that holds a mark's bars. Bar offsets count from its centre, so moving this node
// moves the whole mark.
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
    float t = size * 0.16f;
    // At size 100 the short bar slopes down to about (-5, -21) and the long one rises from about
    // (-15, -26). The bars are 16 thick, so these ends overlap and form the tick's corner.
    Bar(mark, "Short", size * 0.42f, t, color, -size * 0.2f, -size * 0.06f, -45);
    Bar(mark, "Long", size * 0.78f, t, color, size * 0.1f, size * 0.04f, 50);
    return mark;
}

Node& DrawCross(Node& parent, const std::string& name, float size, Color color)
{
    Node& mark = Mark(parent, name, size);
    // Turned by 45 degrees, the bars reach only about three quarters of the square each way, so a
    // cross looks smaller than a plus of the same size.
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
    // Each head stroke is centred half its length back from the shaft's end along 45 degrees; 0.35
    // is about half of cos 45. At size 100 the shaft ends at 40, the strokes are 50 long and their
    // centres lie at (22.5, 17.5) and (22.5, -17.5).
    float dx = size * 0.4f - 0.35f * head;
    float dy = 0.35f * head;
    // dir flips both the offset and the angle, which mirrors the head for a back arrow. The shaft
    // is symmetrical and needs no flip.
    Bar(mark, "HeadUp", head, t, color, dir * dx, dy, dir * -45);
    Bar(mark, "HeadDown", head, t, color, dir * dx, -dy, dir * 45);
    return mark;
}

Node& CreateTitleBar(Node& page, const std::string& titleKey, std::function<void()> onBack)
{
    Node& bar = Widgets::CreateNode(page, "TitleBar", 1080, TITLE_BAR_HEIGHT);
    bar.SetAnchors({ 0, 1 }, { 1, 1 });
    bar.SetPivot({ 0.5f, 1 });
    // The bar is anchored to both sides of the page, so a width of 0 here means no difference from
    // the page's width, and the 1080 given at creation no longer counts.
    bar.SetSizeDelta({ 0, TITLE_BAR_HEIGHT });
    // The back arrow is drawn, not typed, so it reads the same in every language.
    engine::Button& back = CreateRoundButton(bar, "Back", "", INK, 130, std::move(onBack));
    Place(back.GetNode(), 0, 0.5f, 40, 0);
    DrawArrow(back.GetNode(), "Arrow", 70, PAGE, false);
    // On a page 1080 wide, a centred title of 720 leaves 180 on each side, just clear of the back
    // button, which ends at 40 + 130 = 170.
    engine::Text& title = CreateLabel(bar, "Title", titleKey, 84, INK, 720, 140);
    Place(title.GetNode(), 0.5f, 0.5f, 0, 0);
    return bar;
}

engine::Button& CreateNextButton(Node& page, const std::string& textKey, std::function<void()> onClick)
{
    engine::Button& next = CreatePillButton(page, "Next", textKey, ACCENT, 860, 170, std::move(onClick));
    Place(next.GetNode(), 0.5f, 0, 0, 70);
    Node& label = *next.GetNode().Find("Label");
    // Takes 130 off each side, so the text stays centred yet clear of the arrow, whose shaft lies
    // about 68 to 128 from the right edge.
    label.SetSizeDelta({ -260, -16 });
    Node& arrow = DrawArrow(next.GetNode(), "Arrow", 76, label.GetComponent<engine::Text>()->GetColor(), true);
    // DrawArrow centres its mark, so the move to the button's right end has to follow it.
    Place(arrow, 1, 0.5f, -60, 0);
    return next;
}

}
