// The timeline's scene content: layout, colours and the gap's press animation.
#include "match/TimelineLook.h"

#include "engine/anim/Animator.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "match/ScrollController.h"
#include "match/SlotCardController.h"
#include "match/SlotEmptyController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "match/TimelineEndLabels.h"
#include "game/HalcyraTheme.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
namespace Widgets = engine::Widgets;
using ThemeWidgets::Shape;

namespace {

// The match roles of the theme.
const MatchRoles& MatchLook() { return HalcyraTheme::Current().match; }

const ThemePalette& Palette() { return Theme::Current().palette; }
const ThemeTextStyles& Styles() { return Theme::Current().text; }


// Card slot geometry, from the centre line outwards.
constexpr float RING_SIZE = 172;
constexpr float CIRCLE_SIZE = 150;
constexpr float PANEL_GAP = 104;    // centre line to the panel's inner edge
constexpr float PANEL_WIDTH = 418;
constexpr float PANEL_HEIGHT = 236;
constexpr float PANEL_PADDING = 12;
constexpr float ICON_SIZE = 80;
constexpr float LINE_WIDTH = 10;

// The line's piece through a slot, as tall as the slot.
void LineSegment(Node& slot)
{
    Image& line = Shape(slot, "Line", Palette().ink, LINE_WIDTH, 100, Image::Shape::Rectangle);
    Node& node = line.GetNode();
    node.SetAnchors({ 0.5f, 0 }, { 0.5f, 1 });
    node.SetSizeDelta({ LINE_WIDTH, 0 });
}

// "Older" / "More recent": a dark pill with a tip pointing away from the list.
Node& InfoLabel(Node& parent, const std::string& name, const std::string& key, bool top)
{
    Image& pill = Shape(parent, name, Palette().ink, 420, 68, Image::Shape::RoundedRectangle, 34);
    Node& node = pill.GetNode();
    node.SetAnchors({ 0.5f, top ? 1.0f : 0.0f }, { 0.5f, top ? 1.0f : 0.0f });
    node.SetPivot({ 0.5f, top ? 1.0f : 0.0f });
    node.SetAnchoredPosition({ 0, top ? -26.0f : 26.0f });
    // A square turned by 45 degrees, half hidden behind the pill, is the tip.
    Image& tip = Shape(node, "Tip", Palette().ink, 30, 30, Image::Shape::Rectangle);
    tip.GetNode().SetAnchors({ 0.5f, top ? 1.0f : 0.0f }, { 0.5f, top ? 1.0f : 0.0f });
    tip.GetNode().SetRotation(45);
    Text& label = Widgets::CreateStretched(node, "Label").AddComponent<Text>(TextProvider::GetText(key), Styles().caption.size, Palette().inkOnAccent);
    label.GetNode().SetSizeDelta({ -40, -12 });
    label.SetAlignment(engine::Alignment::MiddleCenter);
    label.SetWrap(false);
    label.SetBestFit(true, Styles().caption.minSize);
    label.GetNode().AddComponent<TextProvider>(key);
    return node;
}

}

namespace TimelineLook {

Node& BuildEmptyTemplate(Node& holder)
{
    Node& slot = Widgets::CreateNode(holder, EMPTY_NAME, 1080, 700);
    slot.AddComponent<SlotEmptyController>();
    return slot;
}

Node& BuildCardTemplate(Node& holder, bool left)
{
    float side = left ? -1.0f : 1.0f;
    Node& slot = Widgets::CreateNode(holder, left ? LEFT_CARD_NAME : RIGHT_CARD_NAME, 1080, CARD_SLOT_HEIGHT);
    auto& controller = slot.AddComponent<SlotCardController>();
    controller.left = left;
    LineSegment(slot);

    // The arm from the year's ring to the panel.
    Image& arm = Shape(slot, "Arm", Palette().ink, PANEL_GAP - RING_SIZE / 2 + 10, 8, Image::Shape::Rectangle);
    arm.GetNode().SetAnchoredPosition({ side * (RING_SIZE / 2 + (PANEL_GAP - RING_SIZE / 2) / 2), 0 });

    // The panel: icon on the outer side, description towards the line.
    Image& panel = Shape(slot, "Panel", Palette().disabled, PANEL_WIDTH, PANEL_HEIGHT,
        Image::Shape::RoundedRectangle, 28);
    Node& panelNode = panel.GetNode();
    panelNode.SetAnchoredPosition({ side * (PANEL_GAP + PANEL_WIDTH / 2), 0 });
    Image& icon = Shape(panelNode, "Icon", Color::Clear(), ICON_SIZE, ICON_SIZE, Image::Shape::Rectangle);
    icon.SetPreserveAspect(true);
    icon.GetNode().SetAnchoredPosition({ side * (PANEL_WIDTH / 2 - PANEL_PADDING - ICON_SIZE / 2), 0 });
    float textWidth = PANEL_WIDTH - ICON_SIZE - 3 * PANEL_PADDING;
    // Six lines of the least text size fit between the panel's top and bottom.
    float textHeight = PANEL_HEIGHT - 16;
    Text& description = Widgets::CreateText(panelNode, "Description", "", MatchLook().timelineText.size, Palette().inkOnAccent, textWidth, textHeight);
    description.GetNode().SetAnchoredPosition({ -side * (PANEL_WIDTH / 2 - PANEL_PADDING - textWidth / 2), 0 });
    description.SetAlignment(engine::Alignment::MiddleCenter);
    description.SetBestFit(true, MatchLook().timelineText.minSize);

    // The year on the line: a white circle in a ring of the category colour.
    Image& ring = Shape(slot, "Ring", Palette().disabled, RING_SIZE, RING_SIZE, Image::Shape::Circle);
    Image& circle = Shape(slot, "Circle", Palette().surface, CIRCLE_SIZE, CIRCLE_SIZE, Image::Shape::Circle);
    Text& date = Widgets::CreateText(slot, "Date", "", 46, Palette().ink, CIRCLE_SIZE - 24, 70);
    date.SetAlignment(engine::Alignment::MiddleCenter);
    date.SetWrap(false);
    date.SetBestFit(true, Styles().caption.minSize);

    controller.textDate = &date;
    controller.textDescription = &description;
    controller.imageCircle = &circle;
    controller.imageIcon = &icon;
    controller.imagePanel = &panel;
    controller.imageRing = &ring;
    return slot;
}

Node& BuildSelectorTemplate(Node& holder)
{
    Node& slot = Widgets::CreateNode(holder, SELECTOR_NAME, 1080, SELECTOR_SLOT_HEIGHT);
    auto& controller = slot.AddComponent<SlotSelectorController>();
    LineSegment(slot);

    // The press area is wider than the ring, so a thumb finds it, and a
    // whole touch target high: it reaches a little into the card slots'
    // free edges above and below.
    Image& area = Widgets::CreateImage(slot, "Selector", Color::Clear(), 360, Theme::Current().metrics.touchTarget);
    Node& selector = area.GetNode();
    selector.AddComponent<engine::Button>();
    // The keyboard's focus ring: a halo in the accent colour behind the border.
    Image& focus = Shape(selector, "Focus", Palette().accent, 140, 140, Image::Shape::Circle);
    focus.SetRaycastTarget(false);
    focus.GetNode().SetActive(false);
    Image& border = Shape(selector, "Border", Palette().disabled, 92, 92, Image::Shape::Circle);
    Shape(selector, "Fill", Palette().surface, 70, 70, Image::Shape::Circle);

    Node& icon = Widgets::CreateNode(slot, "Icon", 92, 92);
    Image& dot = Shape(icon, "Dot", Palette().disabled, 30, 30, Image::Shape::Circle);
    Image& selected = Shape(icon, "Selected", Palette().disabled, 92, 92, Image::Shape::Circle);
    selected.GetNode().SetAlpha(0);
    Text& initial = Widgets::CreateText(icon, "Initial", "", 44, Palette().ink, 66, 60);
    initial.SetAlignment(engine::Alignment::MiddleCenter);
    initial.SetWrap(false);
    initial.SetBestFit(true, 24);
    initial.GetNode().SetActive(false);

    // "Selected": the ring pops and fills with the colour, which then fades.
    auto& animator = slot.AddComponent<engine::Animator>();
    engine::AnimationClip clip;
    using P = engine::AnimationClip::Property;
    clip.Add("Selector", P::Scale, { { 0, 1 }, { 0.12f, 1.25f, engine::Ease::OutQuad }, { 0.3f, 1, engine::Ease::InQuad } });
    clip.Add("Icon/Selected", P::Scale, { { 0, 0.3f }, { 0.15f, 1.15f, engine::Ease::OutQuad }, { 0.3f, 1 } });
    clip.Add("Icon/Selected", P::Alpha, { { 0, 1 }, { 0.18f, 1 }, { 0.36f, 0, engine::Ease::InQuad } });
    animator.AddState(SlotSelectorController::TRIGGER_SELECTED, clip);

    controller.selector = &selector;
    controller.icon = &icon;
    controller.imageIcon = &dot;
    controller.imageIconSelected = &selected;
    controller.imageBorder = &border;
    controller.animator = &animator;
    controller.focusRing = &focus.GetNode();
    controller.initial = &initial;
    return slot;
}

TimelineParts Build(Node& parent, SlotListener* listener)
{
    TimelineParts parts;
    Node& root = Widgets::CreateStretched(parent, ROOT_NAME);
    parts.root = &root;

    engine::ScrollView& scroll = Widgets::CreateScrollView(root, "Scroll", 1080, 1500, 0);
    scroll.GetNode().Stretch();
    parts.scrollRect = &scroll;
    parts.viewport = scroll.GetViewport();
    parts.slotContainer = scroll.GetContent();

    // The centre line, under the slots; centring aims at its middle.
    Image& middle = Shape(scroll.GetNode(), "MiddleLine", Palette().accentLine, 1080, 6, Image::Shape::Rectangle);
    middle.GetNode().SetAnchors({ 0, 0.5f }, { 1, 0.5f });
    middle.GetNode().SetSizeDelta({ 0, 6 });
    middle.GetNode().SetSiblingIndex(0);
    parts.middleLine = &middle.GetNode();

    // In the viewport, which clips them, kept at the list's ends.
    parts.infoOld = &InfoLabel(*parts.viewport, "InfoOld", "GameInfoOld", true);
    parts.infoNew = &InfoLabel(*parts.viewport, "InfoNew", "GameInfoNew", false);
    auto& endLabels = root.AddComponent<TimelineEndLabels>();
    endLabels.slotContainer = parts.slotContainer;
    endLabels.older = parts.infoOld;
    endLabels.newer = parts.infoNew;

    Node& templates = root.AddChild("Templates");
    templates.SetActive(false);
    parts.templates = &templates;
    SlotManager::Templates slotTemplates;
    slotTemplates.empty = &BuildEmptyTemplate(templates);
    slotTemplates.leftCard = &BuildCardTemplate(templates, true);
    slotTemplates.rightCard = &BuildCardTemplate(templates, false);
    slotTemplates.selector = &BuildSelectorTemplate(templates);

    auto& slotManager = root.AddComponent<SlotManager>();
    slotManager.SetInterfaceGame(listener);
    slotManager.SetSlotContainer(parts.slotContainer);
    slotManager.SetViewport(parts.viewport);
    slotManager.SetTemplates(slotTemplates);
    parts.slotManager = &slotManager;

    auto& scrollController = root.AddComponent<ScrollController>();
    scrollController.SetSlotContainer(parts.slotContainer);
    scrollController.SetScrollRect(&scroll);
    scrollController.SetMiddleLine(parts.middleLine);
    scrollController.SetSlotManager(&slotManager);
    parts.scrollController = &scrollController;
    return parts;
}

}
