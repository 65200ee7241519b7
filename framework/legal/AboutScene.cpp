// Builds the about screen.
#include "framework/legal/AboutScene.h"

#include "engine/layout/BoxLayoutGroup.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "framework/legal/AboutBlockController.h"
#include "framework/legal/AboutBlockManager.h"
#include "framework/legal/InterfaceAbout.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"

using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

// Builds the about screen's node tree from the current theme's values and hands its parts to two
// components on the page. The list and the details panel both come from the same scroll view
// helper; each keeps an inactive template among its content's children, one for entries and one
// for paragraphs. AboutBlockManager receives pointers to the contents, templates and panel, so it
// can fill them later; InterfaceAbout receives the manager and the list's viewport. No entry texts
// are set here.
constexpr float LIST_WIDTH = 1000;
constexpr float LIST_MAX_WIDTH = 1280;
constexpr float PANEL_WIDTH = 1000;
constexpr float PANEL_HEIGHT = 1640;
constexpr float CLOSE_SIZE = 130;

// A vertical scroll view under `parent`, stretched with the given insets;
// its items take the content's width and the height their texts ask for.
engine::ScrollView& CreateList(Node& parent, const std::string& name, float top, float bottom, float spacing)
{
    const Theme& theme = Theme::Current();
    engine::ScrollView& scroll = Widgets::CreateScrollView(parent, name, LIST_WIDTH, 100, spacing);
    Node& node = scroll.GetNode();
    node.SetAnchors({ 0, 0 }, { 1, 1 });
    node.SetPivot({ 0.5f, 1 });
    // With the anchors at the parent's edges, the size delta is added to the parent's size, and
    // the pivot at the top centre makes the position below the upper inset. In a parent 1640 high,
    // a top of 150 and a bottom of 20 give a height of 1470, from 150 under the upper edge to 20
    // above the lower one.
    node.SetSizeDelta({ -2 * theme.metrics.spacingSmall, -(top + bottom) });
    node.SetAnchoredPosition({ 0, -top });
    auto* group = scroll.GetContent()->GetComponent<engine::VerticalLayoutGroup>();
    group->SetChildControlSize(true, true);
    group->SetChildForceExpand(true, false);
    // The order is left, right, top, bottom; the larger last value leaves room after the final
    // item when scrolled to the end.
    group->SetPadding({ theme.metrics.spacingSmall, theme.metrics.spacingSmall, theme.metrics.spacingSmall,
                        theme.metrics.spacingLarge });
    return scroll;
}

// An entry: a flat button as tall as its text, which may carry links.
AboutBlockController& CreateEntryTemplate(Node& content)
{
    const Theme& theme = Theme::Current();
    engine::Button& button = Widgets::CreateButton(content, "EntryTemplate", "", nullptr, LIST_WIDTH, 100);
    Node& node = button.GetNode();
    auto* background = node.GetComponent<engine::Image>();
    background->SetColor(theme.palette.surface);
    background->SetShape(engine::Image::Shape::RoundedRectangle, theme.metrics.radiusSmall);
    // The group makes the button's height follow its label: a label 50 high gives 50 + 2 * 34 =
    // 118, whatever height the button was created with.
    auto& padding = node.AddComponent<engine::VerticalLayoutGroup>();
    padding.SetChildControlSize(true, true);
    padding.SetChildForceExpand(true, false);
    // A one-line entry is still a whole touch target high.
    constexpr float VERTICAL_PADDING = 34;
    padding.SetPadding({ theme.metrics.spacing, theme.metrics.spacing, VERTICAL_PADDING, VERTICAL_PADDING });
    auto* label = node.Find("Label")->GetComponent<engine::Text>();
    label->SetFontSize(theme.text.body.size * 0.85f);
    label->SetColor(theme.text.body.color);
    label->SetAlignment(engine::Alignment::MiddleLeft);
    label->SetWrap(true);
    // The entry grows with its text, so the text must not be shrunk to fit a box instead.
    label->SetBestFit(false, 0);
    // Framework texts mark their links up; nothing typed by a player shows here.
    label->SetRichText(true);
    auto& entry = node.AddComponent<AboutBlockController>();
    entry.text = label;
    entry.button = &button;
    // Inactive, the template shows no row of its own although it stays a child of the list's
    // content.
    node.SetActive(false);
    return entry;
}

// The details panel over a dimmed screen: a scroll view of paragraph blocks
// and a round close button in the panel's corner.
void CreateDetails(Node& page, AboutBlockManager& manager)
{
    const Theme& theme = Theme::Current();
    Node& overlay = Widgets::CreateStretched(page, "Details");
    Dimmer(overlay);
    engine::Image& panel = Panel(overlay, "Panel", theme.palette.surface, PANEL_WIDTH, PANEL_HEIGHT, theme.metrics.radiusLarge);
    // The panel takes touches itself instead of letting them through to what lies under it.
    panel.SetRaycastTarget(true);
    FitPanel(panel.GetNode(), PANEL_WIDTH, PANEL_HEIGHT, theme.metrics.spacing, -40);

    // Keeps the scroll view clear of the close button, which hangs half a spacing under the
    // panel's top. With a spacing of 40 the button ends at 20 + 130 = 150 and the texts start at
    // 170.
    float top = CLOSE_SIZE + theme.metrics.spacing;
    engine::ScrollView& scroll = CreateList(panel.GetNode(), "Scroll", top, theme.metrics.spacing, theme.metrics.spacing);
    Node& content = *scroll.GetContent();
    engine::Text& paragraph = Widgets::CreateText(content, "ParagraphTemplate", "", theme.text.caption.size,
                                                  theme.text.body.color, PANEL_WIDTH, 60);
    paragraph.SetAlignment(engine::Alignment::UpperLeft);
    paragraph.SetWrap(true);
    paragraph.GetNode().SetActive(false);

    engine::Button& close = RoundButton(panel.GetNode(), "Close", "", theme.palette.ink, CLOSE_SIZE, nullptr);
    Place(close.GetNode(), 1, 1, -theme.metrics.spacing, -theme.metrics.spacing * 0.5f);
    DrawCross(close.GetNode(), "Cross", CLOSE_SIZE * 0.5f, theme.palette.inkOnAccent);

    manager.detailsOverlay = &overlay;
    manager.scrollRectDetails = &scroll;
    manager.textDetails = &paragraph;
    manager.buttonCloseDetails = &close;
    overlay.SetActive(false);
}

}

void AboutScene::Build(Node& sceneRoot)
{
    const Theme& theme = Theme::Current();
    Node& page = Page(sceneRoot);
    // The title bar's handler holds this component by reference, so the component must live as
    // long as the bar can be tapped.
    auto& screen = page.AddComponent<InterfaceAbout>();
    TitleBar(page, "AboutTitle", [&screen] { screen.OnClickBack(); });

    engine::ScrollView& list = CreateList(page, "List", theme.metrics.titleBarHeight, 0, theme.metrics.spacingSmall);
    // A column of readable lines on a wide window, not a stretched strip.
    engine::ShapeLayout::Attach(list.GetNode(), [](Node& node, const engine::CanvasShape& shape) {
        // Only the anchors and the size change here; the pivot and the offset under the title bar
        // stay as CreateList set them. The height repeats that call's insets, so a bottom inset
        // other than 0 would have to be subtracted here too.
        const Theme& t = Theme::Current();
        node.SetAnchors({ 0.5f, 0 }, { 0.5f, 1 });
        node.SetSizeDelta({ shape.ColumnWidth(LIST_MAX_WIDTH, t.metrics.spacingSmall), -t.metrics.titleBarHeight });
    });
    auto& manager = page.AddComponent<AboutBlockManager>();
    manager.content = list.GetContent();
    manager.aboutBlockTemplate = &CreateEntryTemplate(*list.GetContent());
    CreateDetails(page, manager);
    screen.viewport = list.GetViewport();
    screen.aboutBlockManager = &manager;
}

void AboutScene::Register() { engine::SceneManager::Register(NAME, &AboutScene::Build); }
