// Builds the app list screen.
#include "framework/legal/AppsScene.h"

#include "engine/layout/BoxLayoutGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "framework/legal/InterfaceApps.h"
#include "framework/legal/SlotAppController.h"
#include "framework/legal/SlotTextController.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"

using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

// Builds the page with its controller, a title bar and a scroll list that fills the space below
// the bar. The list starts with two hidden template rows, each holding a slot controller whose
// pointers are wired to the row's parts. InterfaceApps::Start later clones a template for each
// list item, so Build has to hand over the content node, the viewport and both templates before
// Start runs.
constexpr float ROW_WIDTH = 1000;
constexpr float APP_ROW_HEIGHT = 220;
constexpr float TEXT_ROW_HEIGHT = 120;
constexpr float ICON_SIZE = 160;

// Makes the app row a button, with the icon at the left and the name above the description in the
// column beside it.
SlotAppController& CreateAppRow(Node& content)
{
    const Theme& theme = Theme::Current();
    engine::Button& button = Widgets::CreateButton(content, "AppTemplate", "", nullptr, ROW_WIDTH, APP_ROW_HEIGHT);
    Node& row = button.GetNode();
    auto* background = row.GetComponent<engine::Image>();
    background->SetColor(theme.palette.surface);
    background->SetShape(engine::Image::Shape::RoundedRectangle, theme.metrics.radiusMedium);
    // The button's own label is hidden because the Name and Description texts take its place.
    row.Find("Label")->SetActive(false);
    engine::Image& icon = Panel(row, "Icon", UNTINTED, ICON_SIZE, ICON_SIZE, theme.metrics.radiusSmall);
    icon.SetPreserveAspect(true);
    Place(icon.GetNode(), 0, 0.5f, theme.metrics.spacing, 0);
    // The text column starts after a gap, the icon and a second gap, and leaves one gap at the
    // right. With a spacing of 40 it starts at 240 and is 1000 - 240 - 40 = 720 wide.
    float textLeft = 2 * theme.metrics.spacing + ICON_SIZE;
    float textWidth = ROW_WIDTH - textLeft - theme.metrics.spacing;
    engine::Text& name = LineLabel(row, "Name", "", theme.text.heading.size, theme.text.heading.color, textWidth, 90);
    name.SetAlignment(engine::Alignment::MiddleLeft);
    Place(name.GetNode(), 0, 1, textLeft, -20);
    engine::Text& description = Label(row, "Description", theme.text.caption.size, theme.palette.inkQuiet, textWidth, 90, 0);
    description.SetAlignment(engine::Alignment::UpperLeft);
    Place(description.GetNode(), 0, 0, textLeft, 20);
    // The slot keeps direct pointers to the row's parts, so code that fills a row does not search
    // for nodes by name.
    auto& slot = row.AddComponent<SlotAppController>();
    slot.button = &button;
    slot.imageIcon = &icon;
    slot.textName = &name;
    slot.textDescription = &description;
    // The template stays inactive so that it never shows as an empty row; AddRow in
    // InterfaceApps.cpp activates each clone.
    row.SetActive(false);
    return slot;
}

SlotTextController& CreateTextRow(Node& content)
{
    const Theme& theme = Theme::Current();
    engine::Text& text = Label(content, "TextTemplate", theme.text.body.size, theme.text.body.color, ROW_WIDTH,
                               TEXT_ROW_HEIGHT, 0, theme.text.body.minSize);
    auto& slot = text.GetNode().AddComponent<SlotTextController>();
    slot.text = &text;
    text.GetNode().SetActive(false);
    return slot;
}

}

void AppsScene::Build(Node& sceneRoot)
{
    const Theme& theme = Theme::Current();
    Node& page = Page(sceneRoot);
    auto& screen = page.AddComponent<InterfaceApps>();
    // The capture refers to the component itself and not to the local name, so the callback still
    // works after Build has returned.
    TitleBar(page, "", [&screen] { screen.ClickBack(); });

    engine::ScrollView& list = Widgets::CreateScrollView(page, "List", ROW_WIDTH, 100, theme.metrics.spacingSmall);
    Node& node = list.GetNode();
    // With anchors stretched over the page, the size delta is added to the page's size. A title
    // bar of 160 on a page 1920 high leaves a list 1760 high, and the top pivot with the offset of
    // -160 puts its upper edge right under the bar.
    node.SetAnchors({ 0, 0 }, { 1, 1 });
    node.SetPivot({ 0.5f, 1 });
    node.SetSizeDelta({ -2 * theme.metrics.spacingSmall, -theme.metrics.titleBarHeight });
    node.SetAnchoredPosition({ 0, -theme.metrics.titleBarHeight });
    screen.content = list.GetContent();
    screen.rectTransformViewport = list.GetViewport();
    screen.slotAppTemplate = &CreateAppRow(*list.GetContent());
    screen.slotTextTemplate = &CreateTextRow(*list.GetContent());
}

void AppsScene::Register() { engine::SceneManager::Register(NAME, &AppsScene::Build); }
