// The timeline's scene content: layout, colours and the gap's press animation.
#include "match/TimelineLook.h"

#include "engine/anim/Animator.h"
#include "engine/layout/ShapeLayout.h"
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
#include "match/TimelineAxis.h"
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

// Colours are read while a template is being built, so its parts keep the theme of that moment
// until something recolours them.
const ThemePalette& Palette() { return Theme::Current().palette; }
const ThemeTextStyles& Styles() { return Theme::Current().text; }


// Card slot geometry, from the centre line outwards.
constexpr float RING_SIZE = 172;
// Leaves a rim of (172 - 150) / 2 = 11 units of the ring visible.
constexpr float CIRCLE_SIZE = 150;
constexpr float PANEL_GAP = 104;    // centre line to the panel's inner edge
// The panel's outer edge lies at 104 + 418 = 522 from the line, inside the 540 of half a slot 1080
// wide.
constexpr float PANEL_WIDTH = 418;
constexpr float PANEL_HEIGHT = 236;
constexpr float PANEL_PADDING = 12;
constexpr float ICON_SIZE = 80;
constexpr float LINE_WIDTH = 10;

// Across a wide window: slots side by side, the year on the spine and the
// panel above (a "left" card) or below it, the icon at its outer end. Cards
// of one side are two slots apart, so a panel may be wider than its slot.
constexpr float ACROSS_RING_SIZE = 120;
constexpr float ACROSS_CIRCLE_SIZE = 104;
constexpr float ACROSS_PANEL_GAP = 80; // spine to the panel's inner edge
constexpr float ACROSS_PANEL_WIDTH = 290;
constexpr float ACROSS_PANEL_HEIGHT = 340;
// Gap slots across are as wide as they are tall down (SELECTOR_SLOT_HEIGHT),
// so the spacers' arithmetic is one for both; their press area is this tall.
constexpr float ACROSS_SELECTOR_REACH = 200;

using engine::Vec2;

void Place(Node* node, Vec2 position, Vec2 size)
{
    if (!node)
        return;
    node->SetAnchors({ 0.5f, 0.5f }, { 0.5f, 0.5f });
    node->SetAnchoredPosition(position);
    node->SetSizeDelta(size);
}

// The line's piece through a slot, as long as the slot along the timeline.
void PlaceLineSegment(Node& slot, bool across)
{
    Node* line = slot.FindByName("Line");
    if (!line)
        return;
    line->SetAnchors(across ? Vec2 { 0, 0.5f } : Vec2 { 0.5f, 0 }, across ? Vec2 { 1, 0.5f } : Vec2 { 0.5f, 1 });
    line->SetAnchoredPosition({ 0, 0 });
    line->SetSizeDelta(across ? Vec2 { 0, LINE_WIDTH } : Vec2 { LINE_WIDTH, 0 });
}

// The line's piece through a slot, as tall as the slot.
void LineSegment(Node& slot)
{
    Shape(slot, "Line", Palette().ink, LINE_WIDTH, 100, Image::Shape::Rectangle);
    PlaceLineSegment(slot, false);
}

// "Older" / "More recent": a dark pill with a tip pointing away from the
// list, at its top or bottom end (or, across, at its left or right end).
constexpr float LABEL_WIDTH = 420;
constexpr float ACROSS_LABEL_WIDTH = 300;
constexpr float LABEL_HEIGHT = 68;

void PlaceInfoLabel(Node& pill, bool older, bool across)
{
    Vec2 anchor = across ? Vec2 { older ? 0.0f : 1.0f, 0.5f } : Vec2 { 0.5f, older ? 1.0f : 0.0f };
    pill.SetAnchors(anchor, anchor);
    pill.SetPivot(anchor);
    float inward = older ? 26.0f : -26.0f;
    pill.SetAnchoredPosition(across ? Vec2 { inward, 0 } : Vec2 { 0, -inward });
    pill.SetSizeDelta({ across ? ACROSS_LABEL_WIDTH : LABEL_WIDTH, LABEL_HEIGHT });
    if (Node* tip = pill.FindByName("Tip")) {
        tip->SetAnchors(anchor, anchor);
        tip->SetAnchoredPosition({ 0, 0 });
    }
}

Node& InfoLabel(Node& parent, const std::string& name, const std::string& key, bool top)
{
    Image& pill = Shape(parent, name, Palette().ink, LABEL_WIDTH, LABEL_HEIGHT, Image::Shape::RoundedRectangle, 34);
    Node& node = pill.GetNode();
    // A square turned by 45 degrees, half hidden behind the pill, is the tip.
    Image& tip = Shape(node, "Tip", Palette().ink, 30, 30, Image::Shape::Rectangle);
    tip.GetNode().SetRotation(45);
    Text& label = Widgets::CreateStretched(node, "Label").AddComponent<Text>(TextProvider::GetText(key), Styles().caption.size, Palette().inkOnAccent);
    label.GetNode().SetSizeDelta({ -40, -12 });
    label.SetAlignment(engine::Alignment::MiddleCenter);
    label.SetWrap(false);
    label.SetBestFit(true, Styles().caption.minSize);
    label.GetNode().AddComponent<TextProvider>(key);
    PlaceInfoLabel(node, top, false);
    return node;
}

void PlaceMiddleLine(Node& line, bool across)
{
    line.SetAnchors(across ? Vec2 { 0.5f, 0 } : Vec2 { 0, 0.5f }, across ? Vec2 { 0.5f, 1 } : Vec2 { 1, 0.5f });
    line.SetAnchoredPosition({ 0, 0 });
    line.SetSizeDelta(across ? Vec2 { 6, 0 } : Vec2 { 0, 6 });
}

}

namespace TimelineLook {

Node& BuildEmptyTemplate(Node& holder)
{
    // The height of 700 is only a start value: SlotManager::CreateEmpty has InitializeEmpty set it
    // from the viewport. The width stays at 1080.
    Node& slot = Widgets::CreateNode(holder, EMPTY_NAME, 1080, 700);
    slot.AddComponent<SlotEmptyController>();
    return slot;
}

Node& BuildCardTemplate(Node& holder, bool left)
{
    Node& slot = Widgets::CreateNode(holder, left ? LEFT_CARD_NAME : RIGHT_CARD_NAME, 1080, CARD_SLOT_HEIGHT);
    auto& controller = slot.AddComponent<SlotCardController>();
    controller.left = left;
    LineSegment(slot);

    // The arm from the year's ring to the panel.
    Shape(slot, "Arm", Palette().ink, 8, 8, Image::Shape::Rectangle);
    // The panel: icon on the outer side, description towards the line.
    Image& panel = Shape(slot, "Panel", Palette().disabled, PANEL_WIDTH, PANEL_HEIGHT, Image::Shape::RoundedRectangle, 28);
    Node& panelNode = panel.GetNode();
    Image& icon = Shape(panelNode, "Icon", Color::Clear(), ICON_SIZE, ICON_SIZE, Image::Shape::Rectangle);
    icon.SetPreserveAspect(true);
    Text& description = Widgets::CreateText(panelNode, "Description", "", MatchLook().timelineText.size, Palette().inkOnAccent, 100, 100);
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
    PlaceCardSlot(slot, left, false);
    return slot;
}

void PlaceCardSlot(Node& slot, bool left, bool across)
{
    Node* panel = slot.FindByName("Panel");
    Node* icon = panel ? panel->FindByName("Icon") : nullptr;
    Node* description = panel ? panel->FindByName("Description") : nullptr;
    PlaceLineSegment(slot, across);
    if (!across) {
        // Down a tall window: the panel left or right of the line.
        float side = left ? -1.0f : 1.0f;
        slot.SetSizeDelta({ 1080, CARD_SLOT_HEIGHT });
        float arm = PANEL_GAP - RING_SIZE / 2 + 10;
        Place(slot.FindByName("Arm"), { side * (RING_SIZE / 2 + (PANEL_GAP - RING_SIZE / 2) / 2), 0 }, { arm, 8 });
        Place(panel, { side * (PANEL_GAP + PANEL_WIDTH / 2), 0 }, { PANEL_WIDTH, PANEL_HEIGHT });
        Place(icon, { side * (PANEL_WIDTH / 2 - PANEL_PADDING - ICON_SIZE / 2), 0 }, { ICON_SIZE, ICON_SIZE });
        float textWidth = PANEL_WIDTH - ICON_SIZE - 3 * PANEL_PADDING;
        // Six lines of the least text size fit between the panel's top and bottom.
        Place(description, { -side * (PANEL_WIDTH / 2 - PANEL_PADDING - textWidth / 2), 0 }, { textWidth, PANEL_HEIGHT - 16 });
        Place(slot.FindByName("Ring"), { 0, 0 }, { RING_SIZE, RING_SIZE });
        Place(slot.FindByName("Circle"), { 0, 0 }, { CIRCLE_SIZE, CIRCLE_SIZE });
        Place(slot.FindByName("Date"), { 0, 0 }, { CIRCLE_SIZE - 24, 70 });
        return;
    }
    // Across a wide window: the panel above ("left") or below the spine.
    float side = left ? 1.0f : -1.0f;
    slot.SetSizeDelta({ ACROSS_CARD_SLOT_WIDTH, 1080 });
    float arm = ACROSS_PANEL_GAP - ACROSS_RING_SIZE / 2 + 10;
    Place(slot.FindByName("Arm"), { 0, side * (ACROSS_RING_SIZE / 2 + (ACROSS_PANEL_GAP - ACROSS_RING_SIZE / 2) / 2) }, { 8, arm });
    Place(panel, { 0, side * (ACROSS_PANEL_GAP + ACROSS_PANEL_HEIGHT / 2) }, { ACROSS_PANEL_WIDTH, ACROSS_PANEL_HEIGHT });
    Place(icon, { 0, side * (ACROSS_PANEL_HEIGHT / 2 - PANEL_PADDING - ICON_SIZE / 2) }, { ICON_SIZE, ICON_SIZE });
    float textHeight = ACROSS_PANEL_HEIGHT - ICON_SIZE - 3 * PANEL_PADDING;
    Place(description, { 0, -side * (ACROSS_PANEL_HEIGHT / 2 - PANEL_PADDING - textHeight / 2) },
        { ACROSS_PANEL_WIDTH - 2 * PANEL_PADDING, textHeight });
    Place(slot.FindByName("Ring"), { 0, 0 }, { ACROSS_RING_SIZE, ACROSS_RING_SIZE });
    Place(slot.FindByName("Circle"), { 0, 0 }, { ACROSS_CIRCLE_SIZE, ACROSS_CIRCLE_SIZE });
    Place(slot.FindByName("Date"), { 0, 0 }, { ACROSS_CIRCLE_SIZE - 12, 64 });
}

void PlaceSelectorSlot(Node& slot, bool across)
{
    PlaceLineSegment(slot, across);
    const float touch = Theme::Current().metrics.touchTarget;
    slot.SetSizeDelta(across ? Vec2 { SELECTOR_SLOT_HEIGHT, 1080 } : Vec2 { 1080, SELECTOR_SLOT_HEIGHT });
    Place(slot.FindByName("Selector"), { 0, 0 }, across ? Vec2 { touch, ACROSS_SELECTOR_REACH } : Vec2 { 360, touch });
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
    PlaceSelectorSlot(slot, false);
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
    PlaceMiddleLine(middle.GetNode(), false);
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
    // The rule reaches the parts through the root it is handed.
    engine::ShapeLayout::Attach(root, [](Node& node, const engine::CanvasShape& shape) {
        SetAxis(node, TimelineAxis::RunsAcross(shape.size));
    });
    return parts;
}

void SetAxis(Node& root, bool across)
{
    Node* scrollNode = root.FindByName("Scroll");
    auto* scroll = scrollNode ? scrollNode->GetComponent<engine::ScrollView>() : nullptr;
    auto* slots = root.GetComponent<SlotManager>();
    if (!scroll || !slots)
        return;
    // The same direction on another canvas: only the spacers' lengths follow
    // the view (a window dragged wider or narrower).
    if (scroll->IsHorizontal() == across) {
        slots->FitSpacers(across);
        return;
    }
    // 1. The list's direction; the content starts from its older end again
    // (the scroll controller brings the slot in view back to the line).
    Widgets::SetScrollAxis(*scroll, across ? engine::ScrollView::Axis::Horizontal : engine::ScrollView::Axis::Vertical);
    if (Node* middle = scrollNode->FindByName("MiddleLine"))
        PlaceMiddleLine(*middle, across);
    // 2. The end labels.
    if (auto* labels = root.GetComponent<TimelineEndLabels>()) {
        labels->across = across;
        if (labels->older)
            PlaceInfoLabel(*labels->older, true, across);
        if (labels->newer)
            PlaceInfoLabel(*labels->newer, false, across);
    }
    // 3. Every slot, the templates first so later copies are turned too.
    auto place = [across](Node& slot) {
        if (auto* card = slot.GetComponent<SlotCardController>())
            PlaceCardSlot(slot, card->left, across);
        else if (slot.GetComponent<SlotSelectorController>())
            PlaceSelectorSlot(slot, across);
    };
    if (Node* templates = root.FindByName("Templates"))
        for (int i = 0; i < templates->GetChildCount(); ++i)
            place(templates->GetChild(i));
    if (Node* container = slots->GetSlotContainer())
        for (int i = 0; i < container->GetChildCount(); ++i)
            place(container->GetChild(i));
    // 4. The spacers take their lengths along the new axis.
    slots->FitSpacers(across);
}

}
