// The colour chooser's nodes; see OverlayChooseColourLook.h.
#include "framework/ui/OverlayChooseColourLook.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/OverlayChooseColour.h"
#include "framework/ui/OverlayTabController.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"

using engine::Image;
using engine::Node;
using namespace ThemeWidgets;

namespace {

// Builds the node tree of a colour chooser and wires it to the two components on its root, the tab
// frame and the chooser. Build lays out the panel from top to bottom: title, tab header, scrolling
// body, then the cancel and OK buttons. BuildTemplates adds a hidden branch holding the stock
// grid, one swatch and the custom page, which the chooser later copies into the scroll viewport.
// Node names matter here, because the opening clip and the chooser find parts by them. The root is
// handed back inactive, and showing the chooser activates it.
constexpr float PANEL_WIDTH = 940;
constexpr float PANEL_HEIGHT = 1020;
constexpr float AREA_TOP = 190;
constexpr float AREA_BOTTOM = 220;
constexpr float TAB_HEIGHT = 130;
constexpr float SWATCH_GAP = 22;
constexpr int COLUMNS = 5;

// Stretches `node` over its parent, `left`/`right`/`top`/`bottom` in from its edges.
void Inset(Node& node, float left, float right, float top, float bottom)
{
    node.SetAnchors({ 0, 0 }, { 1, 1 });
    node.SetPivot({ 0.5f, 0.5f });
    // With stretched anchors the size is relative to the parent, hence negative. The area's insets
    // of 40, 40, 190 and 220 give (-80, -410), so 860 by 610 inside the 940 by 1020 panel, with
    // its centre moved up by 15.
    node.SetSizeDelta({ -(left + right), -(top + bottom) });
    node.SetAnchoredPosition({ (left - right) / 2, (bottom - top) / 2 });
}

// The stock tab's mark: four small swatches in a square.
Node& DrawSwatches(Node& parent, float size, engine::Color color)
{
    Node& mark = engine::Widgets::CreateNode(parent, "Mark", size, size);
    Place(mark, 0.5f, 0.5f, 0, 0);
    // At size 70 a cell is 29.4 wide and its centre 17.5 from the middle, which leaves a gap of
    // 5.6 between cells and a margin of 2.8 outside.
    float cell = size * 0.42f;
    float at = size * 0.25f;
    int n = 0;
    for (float y : { at, -at })
        for (float x : { -at, at }) {
            Image& dot = Panel(mark, "Dot" + std::to_string(n++), color, cell, cell, cell * 0.25f);
            dot.GetNode().SetAnchoredPosition({ x, y });
        }
    return mark;
}

void BuildTabs(Node& area, OverlayTabController& frame)
{
    const Theme& theme = Theme::Current();
    Node& header = engine::Widgets::CreateNode(area, "TabHeader", 0, TAB_HEIGHT);
    header.SetAnchors({ 0, 1 }, { 1, 1 });
    header.SetPivot({ 0.5f, 1 });
    header.SetSizeDelta({ 0, TAB_HEIGHT });
    frame.tabHeader = &header;
    // The 80 is the area's inset of 40 on both sides. Two tabs and one spacing fill the remaining
    // 860: a spacing of 20 would make a tab 420 wide.
    float tabWidth = (PANEL_WIDTH - 80 - theme.metrics.spacing) / 2;
    // The loop index doubles as the tab index: 0 must stay TAB_INDEX_STOCK and 1 TAB_INDEX_CUSTOM,
    // in the click handler as well as in the order of tabInfoList.
    for (int i = 0; i < 2; ++i) {
        OverlayTabController* owner = &frame;
        engine::Button& tab = engine::Widgets::CreateButton(header, i == 0 ? "TabStock" : "TabCustom", "",
            [owner, i] { owner->OnTabClick(i); }, tabWidth, TAB_HEIGHT);
        Node& t = tab.GetNode();
        Place(t, i == 0 ? 0.0f : 1.0f, 1, 0, 0);
        // The tab shows a drawn mark in place of text.
        if (Node* label = t.Find("Label"))
            label->SetActive(false);
        auto* backdrop = t.GetComponent<Image>();
        backdrop->SetColor(theme.palette.socket);
        backdrop->SetShape(Image::Shape::RoundedRectangle, theme.metrics.radiusSmall);
        Node& mark = i == 0 ? DrawSwatches(t, 70, theme.palette.ink) : DrawPlus(t, "Mark", 64, theme.palette.ink);
        Image& bar = Panel(t, "ActiveBorder", theme.palette.accent, tabWidth - 60, 10, 5);
        Place(bar.GetNode(), 0.5f, 0, 0, 10);
        frame.tabInfoList.push_back({ backdrop, &bar.GetNode(), &mark });
    }
}

void BuildTemplates(Node& root, OverlayChooseColour& chooser)
{
    const Theme& theme = Theme::Current();
    Node& templates = engine::Widgets::CreateNode(root, "Templates", 0, 0);
    // Hiding this parent hides the templates below it; their copies go under the viewport and so
    // can be seen.
    templates.SetActive(false);

    // The stock content: a grid of swatches, one toggle group.
    Node& stock = templates.AddChild("StockContent");
    stock.SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
    // Pivot and anchors at the top centre make the grid grow downwards as rows are added.
    stock.SetPivot({ 0.5f, 1 });
    // Five cells and the four gaps between them, 5 * SWATCH_SIZE + 88. The height of 100 is a
    // starting value, as the fitter below takes it from the rows.
    stock.SetSize(COLUMNS * OverlayChooseColourLook::SWATCH_SIZE + (COLUMNS - 1) * SWATCH_GAP, 100);
    auto& grid = stock.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({ OverlayChooseColourLook::SWATCH_SIZE, OverlayChooseColourLook::SWATCH_SIZE });
    grid.SetSpacing({ SWATCH_GAP, SWATCH_GAP });
    grid.SetFixedColumnCount(COLUMNS);
    stock.AddComponent<engine::ContentSizeFitter>(false, true);
    auto& group = stock.AddComponent<engine::ToggleGroup>();
    // Lets OnTabLoaded find the toggle group of the copy it has just made.
    stock.AddComponent<OverlayChooseColorPaletteController>().toggleGroupPaletteGrid = &group;

    // One swatch: a ring, the colour inside it and the check mark.
    float size = OverlayChooseColourLook::SWATCH_SIZE;
    Node& swatch = engine::Widgets::CreateNode(templates, "Swatch", size, size);
    swatch.AddComponent<Image>(engine::Color::Clear());
    auto& item = swatch.AddComponent<OverlayChooseColorItem>();
    Image& ring = Shape(swatch, "Border", theme.palette.surfaceLine, size, size, Image::Shape::Circle);
    // Drawn over the ring and 22 smaller, so 11 of the ring shows all round. An excluded swatch
    // hides the ring and keeps this disc.
    Image& colour = Shape(swatch, "Colour", theme.palette.surface, size - 22, size - 22, Image::Shape::Circle);
    Node& check = DrawCheck(swatch, "Checkmark", size * 0.5f, theme.palette.ink);
    auto& toggle = swatch.AddComponent<engine::Toggle>();
    toggle.SetGraphic(&check);
    // These name the template's own parts; RemapReferences moves them to the copy's parts when a
    // swatch is cloned.
    item.imageBackground = &colour;
    item.imageCheckmark = &check;
    item.toggle = &toggle;
    item.border = &ring;

    // The custom tab: the current colour large, with its code.
    Node& custom = templates.AddChild("CustomContent");
    custom.SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
    custom.SetPivot({ 0.5f, 1 });
    custom.SetSize(PANEL_WIDTH - 80, 420);
    Image& ringLarge = Shape(custom, "PreviewBorder", theme.palette.surfaceLine, 260, 260, Image::Shape::Circle);
    Place(ringLarge.GetNode(), 0.5f, 1, 0, -30);
    // Lies inside the ring rather than directly under the content, so it has to be searched for
    // below the first level.
    Image& preview = Shape(ringLarge.GetNode(), "Preview", theme.palette.surface, 236, 236, Image::Shape::Circle);
    Place(preview.GetNode(), 0.5f, 0.5f, 0, 0);
    engine::Text& code = LineLabel(custom, "Code", "", theme.text.heading.size, theme.text.heading.color, 600, 110);
    Place(code.GetNode(), 0.5f, 1, 0, -300);

    chooser.stockContentTemplate = &stock;
    chooser.swatchTemplate = &swatch;
    chooser.customContentTemplate = &custom;
}

// Fades in and grows from a little smaller, eased.
engine::AnimationClip OpenClip()
{
    using P = engine::AnimationClip::Property;
    float t = OverlayTabController::OPEN_SECONDS;
    engine::AnimationClip clip;
    // The track name must equal the name of the panel node in Build. The root itself is not
    // animated.
    clip.Add("Panel", P::Scale, { { 0, 0.92f }, { t, 1, engine::Ease::OutCubic } });
    clip.Add("Panel", P::Alpha, { { 0, 0 }, { t, 1, engine::Ease::OutQuad } });
    return clip;
}

}

namespace OverlayChooseColourLook {

OverlayChooseColour& Build(Node& parent)
{
    const Theme& theme = Theme::Current();
    // A new root is made on each call; whoever calls Build decides whether one is already open.
    Node& root = engine::Widgets::CreateStretched(parent, ROOT_NAME);
    auto& frame = root.AddComponent<OverlayTabController>();
    auto& chooser = root.AddComponent<OverlayChooseColour>();
    chooser.overlayTabController = &frame;
    root.AddComponent<engine::Animator>().AddState("Open", OpenClip());

    Image& panel = Panel(root, "Panel", theme.palette.surface, PANEL_WIDTH, PANEL_HEIGHT, theme.metrics.radiusLarge);
    // Touches on the panel stay on it.
    panel.SetRaycastTarget(true);
    Node& p = panel.GetNode();

    engine::Text& title = LineLabel(p, "Title", "", theme.text.heading.size, theme.text.heading.color, PANEL_WIDTH - 120, 120);
    Place(title.GetNode(), 0.5f, 1, 0, -50);
    frame.textTitle = &title;

    Node& area = p.AddChild("Area");
    Inset(area, 40, 40, AREA_TOP, AREA_BOTTOM);
    BuildTabs(area, frame);

    Node& body = area.AddChild("Body");
    frame.rectTransformBody = &body;
    // Where the body begins when the tabs are shown: the header's 130 plus one spacing.
    frame.bodyTopWithHeader = TAB_HEIGHT + theme.metrics.spacing;
    engine::ScrollView& scroll = engine::Widgets::CreateScrollView(body, "Scroll", 100, 100, 0);
    // Replaces the 100 by 100 given above, so the scroll view follows the body's size.
    scroll.GetNode().Stretch();
    chooser.scrollView = &scroll;
    chooser.transformViewport = scroll.GetViewport();

    // The buttons sit 40 above the panel's bottom edge in the 220 that AREA_BOTTOM keeps free, so
    // a size up to 180, a touch target of 150, stays clear of the area.
    float size = theme.metrics.touchTarget + 30;
    // The handler holds a reference to the frame, which sits on the same root as the button.
    engine::Button& cancel = RoundButton(p, "Cancel", "", theme.palette.neutral, size, [&frame] { frame.OnClickBack(); });
    Place(cancel.GetNode(), 0.5f, 0, -140, 40);
    DrawCross(cancel.GetNode(), "Cross", size * 0.42f, Contrast::InkOn(theme.palette.neutral));
    engine::Button& ok = RoundButton(p, "Ok", "", theme.palette.confirm, size, [&frame] { frame.OnClickOk(); });
    Place(ok.GetNode(), 0.5f, 0, 140, 40);
    DrawCheck(ok.GetNode(), "Check", size * 0.5f, Contrast::InkOn(theme.palette.confirm));
    frame.okButton = &ok;

    BuildTemplates(root, chooser);
    // Keeps the chooser out of sight until ShowColorChooser has its colours and activates the
    // node.
    root.SetActive(false);
    return chooser;
}

}
