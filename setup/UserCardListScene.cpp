// Builds the user card list.
#include "setup/UserCardListScene.h"

#include "engine/Services.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "setup/AddUserCardButtonController.h"
#include "setup/CardListItemController.h"
#include "setup/InterfaceUserCardList.h"

#include <algorithm>

using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

constexpr float ROW_WIDTH = 1000;
constexpr float ICON_SIZE = 150;
constexpr float TEXT_LEFT = 200;
constexpr float BUTTON_SIZE = 120;
// Where the tick (right of the texts) begins: the texts end 20 short of it.
constexpr float TICK_LEFT = ROW_WIDTH - 30 - BUTTON_SIZE - 24 - BUTTON_SIZE;
constexpr float TEXT_WIDTH = TICK_LEFT - 20 - TEXT_LEFT;
// Between the list's foot and the page's: the drop hint and the buttons.
constexpr float FOOT_HEIGHT = 330;
// Where the device has a file chooser (the browser), its button stands
// where the drop hint would: a phone has nothing to drop.
constexpr float FOOT_HEIGHT_CHOOSER = 410;

}

CardListItemController& UserCardListScene::CreateCardRow(Node& parent)
{
    const ThemePalette& colors = Theme::Current().palette;
    engine::Image& background = Panel(parent, "Card", colors.surface, ROW_WIDTH, InterfaceUserCardList::ROW_HEIGHT, 32);
    Node& row = background.GetNode();
    auto& controller = row.AddComponent<CardListItemController>();

    // Picture on the left, with the not-dealt mark across its foot.
    engine::Image& icon = Panel(row, "Icon", colors.surface, ICON_SIZE, ICON_SIZE, 0);
    icon.SetPreserveAspect(true);
    Place(icon.GetNode(), 0, 0.5f, 25, 0);
    controller.imageIcon = &icon;
    engine::Image& mark = Panel(row, "NotDealt", colors.destructive, 180, 50, 25);
    Place(mark.GetNode(), 0, 0, 10, 8);
    engine::Text& markText = LineLabel(mark.GetNode(), "Text", "UserCardNotDealt", 30, colors.inkOnAccent, 160, 44);
    Place(markText.GetNode(), 0.5f, 0.5f, 0, 0);
    controller.markNotDealt = &mark.GetNode();

    // The description on two lines at most, the year and subcategory under it.
    engine::Text& title = Widgets::CreateText(row, "Title", "", 44, colors.ink, TEXT_WIDTH, 112);
    title.SetAlignment(engine::Alignment::UpperLeft);
    title.SetWrap(true);
    title.SetBestFit(true, 26);
    Place(title.GetNode(), 0, 1, TEXT_LEFT, -16);
    controller.textTitle = &title;
    // The accent, darkened until it reads on the row.
    engine::Color yearColor = Contrast::ReadableOn(colors.accent, colors.surface);
    engine::Text& year = Widgets::CreateText(row, "Year", "", 42, yearColor, 140, 56);
    year.SetAlignment(engine::Alignment::MiddleLeft);
    year.SetWrap(false);
    year.SetBestFit(true, 24);
    Place(year.GetNode(), 0, 0, TEXT_LEFT, 14);
    controller.textYear = &year;
    engine::Text& subcategory = Widgets::CreateText(row, "Subcategory", "", 36, colors.inkQuiet, TEXT_WIDTH - 150, 56);
    subcategory.SetAlignment(engine::Alignment::MiddleLeft);
    subcategory.SetWrap(false);
    subcategory.SetBestFit(true, 22);
    Place(subcategory.GetNode(), 0, 0, TEXT_LEFT + 150, 14);
    controller.textSubcategory = &subcategory;

    // The tick: a socket, and a green disc with a white tick while selected.
    engine::Image& socket = Widgets::CreateImage(row, "Tick", colors.socket, BUTTON_SIZE, BUTTON_SIZE);
    socket.SetShape(engine::Image::Shape::Circle);
    Place(socket.GetNode(), 1, 0.5f, -30 - BUTTON_SIZE - 24, 0);
    engine::Image& check = Panel(socket.GetNode(), "Checkmark", colors.confirm, BUTTON_SIZE, BUTTON_SIZE);
    check.SetShape(engine::Image::Shape::Circle);
    Place(check.GetNode(), 0.5f, 0.5f, 0, 0);
    DrawCheck(check.GetNode(), "Check", 70, colors.inkOnAccent);
    controller.imageCheck = &check;
    auto& toggle = socket.GetNode().AddComponent<engine::Toggle>();
    toggle.SetGraphic(&check.GetNode());
    toggle.OnValueChanged().AddListener([&controller](bool) { controller.OnToggleSelectForPlay(); });
    controller.toggleSelectedForPlay = &toggle;

    engine::Button& edit = RoundButton(row, "Edit", "✏️", colors.ink, BUTTON_SIZE, [&controller] { controller.OnClickEdit(); });
    Place(edit.GetNode(), 1, 0.5f, -30, 0);
    controller.buttonEdit = &edit.GetNode();
    return controller;
}

AddUserCardButtonController& UserCardListScene::CreateAddButton(Node& parent)
{
    const ThemePalette& colors = Theme::Current().palette;
    // The controller sits on the button itself; its click runs the callback.
    engine::Button& button = PillButton(parent, "AddCard", "AddUserCardButton", colors.accent, 640,
                                              InterfaceUserCardList::ADD_BUTTON_HEIGHT, [] { });
    Node& node = button.GetNode();
    auto& controller = node.AddComponent<AddUserCardButtonController>();
    button.OnClick().RemoveAllListeners();
    button.OnClick().AddListener([&controller] { controller.OnClick(); });
    Node& label = *node.Find("Label");
    label.SetSizeDelta({ -220, -16 });
    label.SetAnchoredPosition({ 40, 0 });
    Node& plus = DrawPlus(node, "Plus", 60, colors.inkOnAccent);
    Place(plus, 0, 0.5f, 70, 0);
    return controller;
}

void UserCardListScene::Build(Node& sceneRoot)
{
    const ThemePalette& colors = Theme::Current().palette;
    Node& page = Page(sceneRoot);
    auto& screen = page.AddComponent<InterfaceUserCardList>();
    bool chooser = engine::Services::Device().CanChooseFiles();
    const float footHeight = chooser ? FOOT_HEIGHT_CHOOSER : FOOT_HEIGHT;
    Node& bar = TitleBar(page, "UserCardListTitle", [&screen] { screen.OnClickOk(); });
    // Choosing cards to delete, at the bar's other end from the back button.
    engine::Button& choose = RoundButton(bar, "Choose", "🗑️", colors.surface, 130, [&screen] { screen.OnClickChoose(); });
    Place(choose.GetNode(), 1, 0.5f, -Theme::Current().metrics.spacing, 0);
    screen.buttonChoose = &choose.GetNode();

    // The list between the title bar and the foot.
    engine::ScrollView& scroll = Widgets::CreateScrollView(page, "List", 1080, 100);
    Node& list = scroll.GetNode();
    list.SetAnchors({ 0, 0 }, { 1, 1 });
    list.SetPivot({ 0.5f, 0.5f });
    list.SetSizeDelta({ 0, -(footHeight + Theme::Current().metrics.titleBarHeight) });
    list.SetAnchoredPosition({ 0, (footHeight - Theme::Current().metrics.titleBarHeight) / 2 });
    // Rows are placed by the controller, one pitch apart, so the content
    // has no layout group of its own.
    Node& content = *scroll.GetContent();
    Node& viewport = *scroll.GetViewport();
    content.Destroy();
    Node& rows = viewport.AddChild("Content");
    rows.SetAnchors({ 0, 1 }, { 1, 1 });
    rows.SetPivot({ 0.5f, 1 });
    rows.SetSizeDelta({ 0, 0 });
    scroll.SetContent(&rows);
    screen.scrollView = &scroll;
    screen.transformItemContainer = &rows;
    screen.rowTemplate = [](Node& parent) -> CardListItemController& { return UserCardListScene::CreateCardRow(parent); };
    screen.addButtonTemplate
        = [](Node& parent) -> AddUserCardButtonController& { return UserCardListScene::CreateAddButton(parent); };

    // After a deletion, for a few seconds: what went, and Undo, over the
    // list's foot.
    engine::Image& undo = Panel(page, "Undo", colors.ink, 1000, 140, 32);
    Place(undo.GetNode(), 0.5f, 0, 0, footHeight + 16);
    engine::Text& undoText = LineLabel(undo.GetNode(), "Text", "", 42, colors.surface, 600, 100);
    Place(undoText.GetNode(), 0, 0.5f, 40, 0);
    undoText.SetAlignment(engine::Alignment::MiddleLeft);
    engine::Button& undoButton = PillButton(undo.GetNode(), "Button", "UserCardsUndo", colors.accent, 300, 110,
                                            [&screen] { screen.OnClickUndo(); });
    Place(undoButton.GetNode(), 1, 0.5f, -15, 0);
    screen.undoBar = &undo.GetNode();
    screen.textUndo = &undoText;

    // The foot: how to add a file of cards, Export, and OK.
    if (chooser) {
        engine::Button& chooseFile = PillButton(page, "ChooseFile", "UserCardListChooseFile", colors.surface, 1000, 130,
                                            [&screen] { screen.OnClickChooseFile(); });
        Place(chooseFile.GetNode(), 0.5f, 0, 0, 260);
        screen.footNodes.push_back(&chooseFile.GetNode());
    } else {
        engine::Text& hint = LineLabel(page, "DropHint", "UserCardListDropHint", 38, colors.inkQuiet, 1000, 70);
        Place(hint.GetNode(), 0.5f, 0, 0, 250);
        screen.footNodes.push_back(&hint.GetNode());
    }
    engine::Button& exportButton = PillButton(page, "Export", "UserCardListExport", colors.ink, 330, 170,
                                                    [&screen] { screen.OnClickExport(); });
    Place(exportButton.GetNode(), 0, 0, 40, 70);
    screen.footNodes.push_back(&exportButton.GetNode());
    engine::Button& ok = PillButton(page, "Ok", "CategoriesTitle", colors.accent, 630, 170, [&screen] { screen.OnClickOk(); });
    Place(ok.GetNode(), 1, 0, -40, 70);
    // The label keeps clear of the arrow on each side, so it stays centred.
    Node& label = *ok.GetNode().Find("Label");
    label.SetSizeDelta({ -2 * (60 + 76 + 16), -16 });
    Node& arrow = DrawArrow(ok.GetNode(), "Arrow", 76, label.GetComponent<engine::Text>()->GetColor(), true);
    Place(arrow, 1, 0.5f, -60, 0);
    screen.footNodes.push_back(&ok.GetNode());

    // In their place while cards are chosen to delete: Cancel, and Delete
    // with how many are chosen.
    engine::Button& cancel = PillButton(page, "CancelChoice", "UserCardsCancel", colors.ink, 330, 170,
                                        [&screen] { screen.OnClickCancelChoice(); });
    Place(cancel.GetNode(), 0, 0, 40, 70);
    engine::Button& remove = PillButton(page, "DeleteChosen", "", colors.destructive, 630, 170,
                                        [&screen] { screen.OnClickDeleteChosen(); });
    Place(remove.GetNode(), 1, 0, -40, 70);
    screen.choiceNodes = { &cancel.GetNode(), &remove.GetNode() };
    screen.buttonDeleteChosen = &remove.GetNode();
    screen.textDeleteChosen = remove.GetNode().Find("Label")->GetComponent<engine::Text>();

    // A wide window has room for the file's button (or the drop hint)
    // between Export and OK, which leaves the list more of its height.
    engine::ShapeLayout::Attach(page, [chooser, &list](Node& node, const engine::CanvasShape& shape) {
        const float titleBar = Theme::Current().metrics.titleBarHeight;
        constexpr float SIDE = 40, EXPORT = 330, OK = 630;
        float room = shape.Width() - EXPORT - OK - 4 * SIDE;
        bool oneRow = shape.IsLandscape() && room >= 700;
        float foot = oneRow ? 70 + 170 + SIDE : (chooser ? FOOT_HEIGHT_CHOOSER : FOOT_HEIGHT);
        list.SetSizeDelta({ 0, -(foot + titleBar) });
        list.SetAnchoredPosition({ 0, (foot - titleBar) / 2 });
        float x = SIDE + EXPORT + SIDE + room / 2 - shape.Width() / 2;
        if (Node* choose = node.Find("ChooseFile")) {
            choose->SetSize(oneRow ? std::min(1000.0f, room) : 1000.0f, 130);
            Place(*choose, 0.5f, 0, oneRow ? x : 0, oneRow ? 90 : 260);
        }
        if (Node* hint = node.Find("DropHint")) {
            // Beside the buttons it may take two lines.
            hint->SetSize(oneRow ? std::min(1000.0f, room) : 1000.0f, oneRow ? 150 : 70);
            hint->GetComponent<engine::Text>()->SetWrap(oneRow);
            Place(*hint, 0.5f, 0, oneRow ? x : 0, oneRow ? 80 : 250);
        }
    });
}
