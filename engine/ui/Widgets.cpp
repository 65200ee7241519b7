// The standard widget builders.
#include "engine/ui/Widgets.h"

#include "engine/layout/BoxLayoutGroup.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::Widgets {

namespace {

// Shared by several widgets: the button colour also paints the toggle's check and the slider's
// fill, and the field colour also paints the toggle's box, so a change here shows in all of them.
const Color BUTTON_COLOR = Color::FromBytes(0x44, 0x9F, 0xD8);
const Color TRACK_COLOR = Color::FromBytes(0xD9, 0xD9, 0xD9);
const Color FIELD_COLOR = Color::White();

}

Node& CreateCanvas(Node& sceneRoot, const std::string& name)
{
    Node& canvas = sceneRoot.AddChild(name);
    canvas.Stretch();
    canvas.AddComponent<Canvas>();
    return canvas;
}

Node& CreateNode(Node& parent, const std::string& name, float width, float height)
{
    Node& node = parent.AddChild(name);
    node.SetSize(width, height);
    return node;
}

Node& CreateStretched(Node& parent, const std::string& name)
{
    Node& node = parent.AddChild(name);
    node.Stretch();
    return node;
}

// The image sits on the new node itself, so callers that need the node for anchors or children
// take it back with GetNode().
Image& CreateImage(Node& parent, const std::string& name, Color color, float width, float height)
{
    return CreateNode(parent, name, width, height).AddComponent<Image>(color);
}

Text& CreateText(Node& parent, const std::string& name, const std::string& text, float fontSize, Color color, float width,
    float height)
{
    return CreateNode(parent, name, width, height).AddComponent<Text>(text, fontSize, color);
}

// The background image and the Button share one node, and the label is a child stretched over it.
// The label's font follows the height: the default 120 gives 48.
Button& CreateButton(Node& parent, const std::string& name, const std::string& label, std::function<void()> onClick,
    float width, float height)
{
    Image& background = CreateImage(parent, name, BUTTON_COLOR, width, height);
    background.SetShape(Image::Shape::RoundedRectangle, 24);
    Node& node = background.GetNode();
    Text& text = CreateStretched(node, "Label").AddComponent<Text>(label, height * 0.4f, Color::White());
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetBestFit(true, 16);
    Button& button = node.AddComponent<Button>();
    // An empty handler is not registered, because calling an empty std::function throws. Listeners
    // can still be added later through the returned button.
    if (onClick)
        button.OnClick().AddListener(std::move(onClick));
    return button;
}

Toggle& CreateToggle(Node& parent, const std::string& name, const std::string& label, ToggleGroup* group, float width,
    float height)
{
    Node& node = CreateNode(parent, name, width, height);
    // A transparent image over the whole row catches the taps.
    node.AddComponent<Image>(Color::Clear());
    // The box is 0.8 of the row's height (72 in a row of 90). Anchor and pivot are both at the
    // left middle, so it lies flush with the row's left edge at any row size.
    Image& box = CreateImage(node, "Background", FIELD_COLOR, height * 0.8f, height * 0.8f);
    box.SetShape(Image::Shape::RoundedRectangle, 12);
    box.GetNode().SetAnchors({ 0, 0.5f }, { 0, 0.5f });
    box.GetNode().SetPivot({ 0, 0.5f });
    Image& check = CreateImage(box.GetNode(), "Checkmark", BUTTON_COLOR, height * 0.5f, height * 0.5f);
    check.SetShape(Image::Shape::Circle);
    // The check must not catch the tap meant for the toggle beneath it.
    check.SetRaycastTarget(false);
    Node& labelNode = CreateStretched(node, "Label");
    // Leaves a square of the row's height free for the box. With a centred pivot, a row of 400 by
    // 90 gives a label 310 wide moved right by 45, so it spans 90 to 400.
    labelNode.SetSizeDelta({ -height, 0 });
    labelNode.SetAnchoredPosition({ height * 0.5f, 0 });
    Text& text = labelNode.AddComponent<Text>(label, height * 0.45f, Color::Black());
    text.SetAlignment(Alignment::MiddleLeft);
    Toggle& toggle = node.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetGraphic(&check.GetNode());
    toggle.SetGroup(group);
    return toggle;
}

Slider& CreateSlider(Node& parent, const std::string& name, float min, float max, bool wholeNumbers, float width, float height)
{
    Node& node = CreateNode(parent, name, width, height);
    node.AddComponent<Image>(Color::Clear());
    Node& track = CreateStretched(node, "Background");
    // The track fills the middle 30 percent of the height: 18 units of the default 60. The corner
    // radius of 0.15 of the height is then 9, half the track, which makes its ends round.
    track.SetAnchors({ 0, 0.35f }, { 1, 0.65f });
    track.AddComponent<Image>(TRACK_COLOR).SetShape(Image::Shape::RoundedRectangle, height * 0.15f);
    Node& area = CreateStretched(node, "Fill Area");
    // The same band as the track, so that the fill, a child of this area, lies exactly over it.
    area.SetAnchors({ 0, 0.35f }, { 1, 0.65f });
    Node& fill = CreateStretched(area, "Fill");
    Image& fillImage = fill.AddComponent<Image>(BUTTON_COLOR);
    fillImage.SetShape(Image::Shape::RoundedRectangle, height * 0.15f);
    fillImage.SetRaycastTarget(false);
    Node& handle = CreateNode(node, "Handle", height, height);
    handle.SetAnchors({ 0, 0.5f }, { 0, 0.5f });
    Image& handleImage = handle.AddComponent<Image>(Color::White());
    handleImage.SetShape(Image::Shape::Circle);
    handleImage.SetRaycastTarget(false);
    Slider& slider = node.AddComponent<Slider>();
    slider.SetTargetGraphic(&handleImage);
    slider.SetWholeNumbers(wholeNumbers);
    slider.SetRange(min, max);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    // Set last, once the range, the rounding and both moving parts are in place.
    slider.SetValue(min, false);
    return slider;
}

TextInput& CreateTextInput(Node& parent, const std::string& name, const std::string& placeholder, int characterLimit,
    float width, float height)
{
    Image& field = CreateImage(parent, name, FIELD_COLOR, width, height);
    field.SetShape(Image::Shape::RoundedRectangle, 16);
    Node& node = field.GetNode();
    Node& hint = CreateStretched(node, "Placeholder");
    // Insets of 20 at the sides and 10 above and below: a field of 600 by 110 leaves 560 by 90.
    // The value's node below needs the same insets, or the text would jump when typing replaces
    // the hint.
    hint.SetSizeDelta({ -40, -20 });
    Text& hintText = hint.AddComponent<Text>(placeholder, height * 0.4f, Color(0.5f, 0.5f, 0.5f, 1));
    hintText.SetAlignment(Alignment::MiddleLeft);
    hintText.SetWrap(false);
    Node& value = CreateStretched(node, "Text");
    value.SetSizeDelta({ -40, -20 });
    Text& valueText = value.AddComponent<Text>("", height * 0.4f, Color::Black());
    valueText.SetAlignment(Alignment::MiddleLeft);
    valueText.SetWrap(false);
    TextInput& input = node.AddComponent<TextInput>();
    // The input holds plain pointers to these two children, so they have to be replaced there if
    // either is ever removed.
    input.SetTextComponent(&valueText);
    input.SetPlaceholder(&hint);
    input.SetCharacterLimit(characterLimit);
    return input;
}

ScrollView& CreateScrollView(Node& parent, const std::string& name, float width, float height, float spacing)
{
    Node& node = CreateNode(parent, name, width, height);
    // Transparent, but it takes the drags that start between the items.
    node.AddComponent<Image>(Color::Clear());
    Node& viewport = CreateStretched(node, "Viewport");
    viewport.AddComponent<RectMask>();
    Node& content = viewport.AddChild("Content");
    // Anchored along the viewport's top edge with the pivot at the top, so the content is as wide
    // as the viewport and grows downwards as items are added.
    content.SetAnchors({ 0, 1 }, { 1, 1 });
    content.SetPivot({ 0.5f, 1 });
    content.SetSizeDelta({ 0, 0 });
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(spacing);
    group.SetChildForceExpand(true, false);
    group.SetChildControlSize(false, false);
    // Fits the height only; the width already comes from the anchors.
    content.AddComponent<ContentSizeFitter>(false, true);
    ScrollView& scroll = node.AddComponent<ScrollView>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    return scroll;
}

void SetScrollAxis(ScrollView& scroll, ScrollView::Axis axis)
{
    scroll.SetAxis(axis);
    Node* content = scroll.GetContent();
    // Without content only the axis changes.
    if (!content)
        return;
    bool horizontal = axis == ScrollView::Axis::Horizontal;
    content->SetAnchors(horizontal ? Vec2 { 0, 0 } : Vec2 { 0, 1 }, horizontal ? Vec2 { 0, 1 } : Vec2 { 1, 1 });
    content->SetPivot(horizontal ? Vec2 { 0, 0.5f } : Vec2 { 0.5f, 1 });
    // The size fitted along the old axis must go: on an axis that is now stretched, a leftover
    // height of 900 would be added to the viewport's height. Clearing the position drops the old
    // scroll offset.
    content->SetSizeDelta({ 0, 0 });
    content->SetAnchoredPosition({ 0, 0 });
    if (auto* group = content->GetComponent<BoxLayoutGroup>()) {
        group->SetAxis(horizontal ? BoxLayoutGroup::Axis::Horizontal : BoxLayoutGroup::Axis::Vertical);
        // Children expand across the list, not along it, so the two flags swap with the axis; the
        // fitter below takes the opposite pair.
        group->SetChildForceExpand(!horizontal, horizontal);
    }
    if (auto* fitter = content->GetComponent<ContentSizeFitter>())
        fitter->SetFit(horizontal, !horizontal);
}

}
