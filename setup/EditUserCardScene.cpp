// Builds the card editor and its icon chooser.
#include "setup/EditUserCardScene.h"

#include "engine/layout/BoxLayoutGroup.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "match/HoldableButton.h"
#include "model/UserCardDeckFile.h"
#include "setup/CardIconItemController.h"
#include "setup/InterfaceEditUserCard.h"
#include "setup/OverlayCardIconController.h"

#include <algorithm>

using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

// Builds the card editor page, the icon chooser over it and the chooser's single item. Build
// creates the parts as named children and hands the ones the screen works with to
// InterfaceEditUserCard as pointers; taps go back to that component through small lambdas.
// ArrangeForShape later finds the same parts by name and sets their size and place for the
// window's shape. A part renamed in Build or a helper must therefore be renamed there too. The
// chooser has its own controller and its own shape callback.
constexpr float FIELD_WIDTH = 1000;
constexpr float YEAR_BUTTON_SIZE = 150;
constexpr float ICON_CELL = 140;
constexpr float ICON_SPACING = 20;
constexpr int ICON_COLUMNS = 6;
// A hint line has room for two lines of small print; at most three hints
// apply at once (an empty description gives away no year and repeats nothing).
constexpr float HINT_HEIGHT = 92;
constexpr int MAX_HINTS_SHOWN = 3;

using Hint = UserCardHints::Hint;

// A field's label, left-aligned, `top` below the page's top edge.
void FieldLabel(Node& page, const std::string& name, const std::string& key, float top)
{
    const Theme& theme = Theme::Current();
    engine::Text& label = LineLabel(page, name, key, theme.text.body.size, theme.palette.ink, FIELD_WIDTH, 70);
    label.SetAlignment(engine::Alignment::MiddleLeft);
    // `top` counts downwards from the page's top edge while positions count upwards, hence the
    // minus.
    Place(label.GetNode(), 0.5f, 1, 0, -top);
}

// Makes a text input in the theme's colours, hung `top` below the page's top edge. Typed text and
// placeholder both shrink to fit, the first down to the caption's minimum size, the second down to
// the body's.
engine::TextInput& Field(Node& page, const std::string& name, const std::string& placeholderKey, size_t limit, float top,
                         float height, bool wrap)
{
    const Theme& theme = Theme::Current();
    engine::TextInput& input = Widgets::CreateTextInput(page, name, TextProvider::GetText(placeholderKey),
                                                        static_cast<int>(limit), FIELD_WIDTH, height);
    Node& node = input.GetNode();
    node.GetComponent<engine::Image>()->SetColor(theme.palette.surface);
    node.GetComponent<engine::Image>()->SetShape(engine::Image::Shape::RoundedRectangle, theme.metrics.radiusSmall);
    Place(node, 0.5f, 1, 0, -top);
    Node& placeholder = *input.GetPlaceholder();
    placeholder.AddComponent<TextProvider>(placeholderKey);
    auto* placeholderText = placeholder.GetComponent<engine::Text>();
    placeholderText->SetFontSize(theme.text.body.size);
    placeholderText->SetColor(theme.palette.inkQuiet);
    placeholderText->SetBestFit(true, theme.text.body.minSize);
    engine::Text& text = *input.GetTextComponent();
    text.SetFontSize(theme.text.body.size);
    text.SetColor(theme.palette.ink);
    text.SetWrap(wrap);
    text.SetBestFit(true, theme.text.caption.minSize);
    // A wrapping field is several lines high and starts in its upper left corner; the placeholder
    // is aligned the same way so that typing begins where the prompt stood.
    if (wrap) {
        text.SetAlignment(engine::Alignment::UpperLeft);
        placeholderText->SetAlignment(engine::Alignment::UpperLeft);
    }
    return input;
}

// A round button run by HoldableButton, which gets the disc as its image. Only the plus has a
// ready drawing; the minus is put together here.
HoldableButton& YearButton(Node& parent, const std::string& name, bool plus)
{
    const ThemePalette& colors = Theme::Current().palette;
    engine::Image& background = Widgets::CreateImage(parent, name, colors.ink, YEAR_BUTTON_SIZE, YEAR_BUTTON_SIZE);
    background.SetShape(engine::Image::Shape::Circle);
    Node& node = background.GetNode();
    auto& button = node.AddComponent<HoldableButton>();
    button.imageButton = &background;
    Node& mark = plus ? DrawPlus(node, "Mark", 70, colors.inkOnAccent) : Widgets::CreateNode(node, "Mark", 70, 70);
    if (!plus) {
        Place(mark, 0.5f, 0.5f, 0, 0);
        // One bar 70 wide and 70 * 0.16 = 11.2 high; the radius of 5.6 is half the height, so its
        // ends are fully round.
        engine::Image& bar = Panel(mark, "Across", colors.inkOnAccent, 70, 70 * 0.16f, 70 * 0.08f);
        Place(bar.GetNode(), 0.5f, 0.5f, 0, 0);
    }
    return button;
}

// Creates all hint lines once, hidden, and enters each in screen.hintLines under its hint, so
// showing one only means activating its node. Four lines exist, but the box is 3 * 92 = 276 high
// because no more than three apply together.
void CreateHints(Node& page, InterfaceEditUserCard& screen, float top)
{
    const Theme& theme = Theme::Current();
    Node& hints = Widgets::CreateNode(page, "Hints", FIELD_WIDTH, MAX_HINTS_SHOWN * HINT_HEIGHT);
    Place(hints, 0.5f, 1, 0, -top);
    auto& column = hints.AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildAlignment(engine::Alignment::UpperLeft);
    // The column does not size its lines; they keep their own size, which ArrangeForShape sets
    // anew.
    column.SetChildControlSize(false, false);
    column.SetChildForceExpand(false, false);
    // The accent, darkened until it reads on the page.
    engine::Color color = Contrast::ReadableOn(theme.palette.accent, theme.palette.background);
    // The order here is the order down the page. A hint without a row here gets no entry in
    // hintLines.
    const std::pair<Hint, const char*> lines[] = {
        { Hint::EmptyDescription, "Empty" },
        { Hint::YearInDescription, "YearInText" },
        { Hint::SameEvent, "SameEvent" },
        { Hint::YearNotDealt, "NotDealt" },
    };
    for (const auto& [hint, name] : lines) {
        std::string key(UserCardHints::GetTextKey(hint));
        engine::Text& line = KeyLabel(hints, name, key, theme.text.caption.size, color, FIELD_WIDTH, HINT_HEIGHT, 0);
        line.SetAlignment(engine::Alignment::MiddleLeft);
        line.SetBestFit(true, theme.text.caption.minSize);
        line.GetNode().SetActive(false);
        screen.hintLines[hint] = &line.GetNode();
    }
}

// Where the editor's parts go for the window's shape. Tall and upright:
// one column, as built. Short and upright: the same column drawn closer,
// the icon between Delete and OK. Wide: the description and its hints on
// the left, the year, the subcategory and the icon on the right.
void ArrangeForShape(Node& page, const engine::CanvasShape& shape)
{
    const Theme& theme = Theme::Current();
    bool wide = shape.IsLandscape();
    // Exactly one of three cases holds: wide, tall, or neither, which is the short upright one. An
    // upright canvas 1920 high is tall, one 1700 high is short.
    bool tall = !wide && shape.Height() >= 1800;
    float margin = theme.metrics.spacing;
    // Half the canvas less a margin on both sides, but never more than FIELD_WIDTH: 1920 wide with
    // a margin of 40 gives 960 - 80 = 880, with the column centres at -480 and 480.
    float width = wide ? std::min(FIELD_WIDTH, shape.Width() / 2 - 2 * margin) : FIELD_WIDTH;
    // A column's centre, as a distance from the page's middle.
    float left = wide ? -shape.Width() / 4 : 0, right = wide ? shape.Width() / 4 : 0;
    // The result of Find is used at once, so a name passed here must exist on the page; a path
    // such as "Year/Minus" reaches into a child.
    auto at = [&page](const char* name) -> Node& { return *page.Find(name); };
    auto column = [&](const char* name, float x, float top, float height) {
        Node& part = at(name);
        part.SetSize(width, height);
        Place(part, 0.5f, 1, x, -top);
    };
    float descriptionHeight = tall || wide ? 210 : 150;
    float y = 210;
    column("DescriptionLabel", left, y, 70);
    column("Description", left, y + 75, descriptionHeight);
    column("Hints", left, y + 85 + descriptionHeight, MAX_HINTS_SHOWN * HINT_HEIGHT);
    // The hint column does not control its children's size, so the lines need the new width one by
    // one.
    for (int i = 0; i < at("Hints").GetChildCount(); ++i)
        at("Hints").GetChild(i).SetSize(width, HINT_HEIGHT);
    // Wide starts the right column at the top again; upright goes on below the hints. Tall gives
    // 210 + 95 + 210 + 276 = 791, short 210 + 95 + 150 + 276 = 731.
    y = wide ? 210 : y + 95 + descriptionHeight + MAX_HINTS_SHOWN * HINT_HEIGHT;
    float step = tall || wide ? 20 : 10;
    column("YearLabel", right, y, 70);
    column("Year", right, y + 75, YEAR_BUTTON_SIZE);
    // The year buttons as far apart as the row allows.
    float reach = std::min(300.0f, width / 2 - YEAR_BUTTON_SIZE / 2);
    at("Year/Minus").SetAnchoredPosition({ -reach, 0 });
    at("Year/Plus").SetAnchoredPosition({ reach, 0 });
    // The plate gets what is left between the buttons' inner edges, less a small gap on each side.
    // With a reach of 225 and a gap of 20 that is 450 - 150 - 40 = 260.
    at("Year/Plate").SetSize(std::min(380.0f, 2 * reach - YEAR_BUTTON_SIZE - 2 * theme.metrics.spacingSmall), YEAR_BUTTON_SIZE);
    // Has to follow the plate's resizing, since it reads the plate's new width: 380 leaves 340 for
    // the number.
    at("Year/Plate/Value").SetSize(at("Year/Plate").GetRectSize().x - 40, YEAR_BUTTON_SIZE - 10);
    y += 75 + YEAR_BUTTON_SIZE + step;
    column("SubcategoryLabel", right, y, 70);
    column("Subcategory", right, y + 75, 120);
    y += 75 + 120 + step + 5;
    Node& label = at("IconLabel");
    Node& icon = at("Icon");
    if (tall || wide) {
        column("IconLabel", right, y, 70);
        // Set in both branches because the short layout turns it to the right; a later call for
        // another shape would otherwise keep that.
        label.GetComponent<engine::Text>()->SetAlignment(engine::Alignment::MiddleLeft);
        // Under its label, at the column's left edge.
        icon.SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
        // With the pivot at the upper left corner, x is the picture's left edge: 40 inside the
        // column, so 0 - 500 + 40 = -460 in the tall layout.
        icon.SetPivot({ 0, 1 });
        icon.SetAnchoredPosition({ right - width / 2 + 40, -(y + 75) });
    } else {
        // Between Delete and OK, its label just before it.
        icon.SetAnchors({ 0.5f, 0 }, { 0.5f, 0 });
        icon.SetPivot({ 0.5f, 0 });
        // Measured from the bottom centre. The 220 wide picture reaches from -50 to 170 and its
        // middle lies 45 + 110 = 155 above the page's bottom edge.
        icon.SetAnchoredPosition({ 60, 45 });
        label.SetSize(220, 70);
        label.GetComponent<engine::Text>()->SetAlignment(engine::Alignment::MiddleRight);
        // Centred at the picture's own middle height of 155. The label reaches from -300 to -80,
        // which leaves 30 before the picture.
        PlaceCentre(label, 0.5f, 0, -190, 155);
    }
}

}

CardIconItemController& EditUserCardScene::CreateIconItem(Node& parent)
{
    const ThemePalette& colors = Theme::Current().palette;
    // A clear hit area carries the press tint; the mark is a ring behind the picture.
    engine::Image& area = Widgets::CreateImage(parent, "Icon", engine::Color::Clear(), ICON_CELL, ICON_CELL);
    Node& item = area.GetNode();
    auto& controller = item.AddComponent<CardIconItemController>();
    // The layers are added from back to front: accent 140, paper 120, picture 104. The paper
    // covers the accent except for a rim of 10, which is the visible ring.
    engine::Image& selected = Panel(item, "Selected", colors.accent, ICON_CELL, ICON_CELL, Theme::Current().metrics.radiusMedium);
    Place(selected.GetNode(), 0.5f, 0.5f, 0, 0);
    controller.imageSelected = &selected;
    engine::Image& paper = Panel(item, "Paper", colors.surface, ICON_CELL - 20, ICON_CELL - 20, Theme::Current().metrics.radiusSmall);
    Place(paper.GetNode(), 0.5f, 0.5f, 0, 0);
    engine::Image& icon = Panel(item, "Picture", colors.surface, ICON_CELL - 36, ICON_CELL - 36, 0);
    icon.SetPreserveAspect(true);
    Place(icon.GetNode(), 0.5f, 0.5f, 0, 0);
    controller.imageIcon = &icon;
    auto& button = item.AddComponent<engine::Button>();
    // The controller is captured by reference; it sits on the same node as the button, so the two
    // go together.
    button.OnClick().AddListener([&controller] { controller.OnClickIcon(); });
    return controller;
}

OverlayCardIconController& EditUserCardScene::CreateIconOverlay(Node& page)
{
    const Theme& theme = Theme::Current();
    const ThemePalette& colors = theme.palette;
    Node& overlay = Widgets::CreateStretched(page, "IconOverlay");
    // The dimmed layer takes every tap meant for the editor below.
    overlay.AddComponent<engine::Image>(colors.dimLayer);
    auto& controller = overlay.AddComponent<OverlayCardIconController>();

    // Six cells and five gaps: 6 * 140 + 5 * 20 = 940. The panel adds 80, a border of 40 on each
    // side.
    constexpr float GRID_WIDTH = ICON_COLUMNS * ICON_CELL + (ICON_COLUMNS - 1) * ICON_SPACING;
    engine::Image& panel = Panel(overlay, "Panel", colors.background, GRID_WIDTH + 80, 1640, theme.metrics.radiusLarge);
    panel.SetRaycastTarget(true);
    Node& p = panel.GetNode();
    Place(p, 0.5f, 0.5f, 0, 0);
    engine::Text& title = LineLabel(p, "Title", "CardIconOverlayTitle", theme.text.heading.size, colors.ink, GRID_WIDTH, 110);
    Place(title.GetNode(), 0.5f, 1, 0, -30);

    engine::ScrollView& scroll = Widgets::CreateScrollView(p, "Icons", GRID_WIDTH, 1240);
    Place(scroll.GetNode(), 0.5f, 1, 0, -150);
    // The scroll view's own content gives way to a grid node. SetContent below must then name the
    // new node, because the old one is gone.
    scroll.GetContent()->Destroy();
    Node& grid = scroll.GetViewport()->AddChild("Content");
    // Stretched across the viewport's top edge with no extra width; with the pivot at the top, the
    // grid grows downwards as rows are added.
    grid.SetAnchors({ 0, 1 }, { 1, 1 });
    grid.SetPivot({ 0.5f, 1 });
    grid.SetSizeDelta({ 0, 0 });
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize({ ICON_CELL, ICON_CELL });
    layout.SetSpacing({ ICON_SPACING, ICON_SPACING });
    layout.SetFixedColumnCount(ICON_COLUMNS);
    grid.AddComponent<engine::ContentSizeFitter>(false, true);
    scroll.SetContent(&grid);
    controller.content = &grid;
    controller.scrollView = &scroll;
    // The controller makes its items by calling this, so each call must return a new item under
    // the given parent.
    controller.itemTemplate = [](Node& parent) -> CardIconItemController& { return EditUserCardScene::CreateIconItem(parent); };

    engine::Button& ok = RoundButton(p, "Ok", "", colors.confirm, 170, [&controller] { controller.OnClickOk(); });
    Place(ok.GetNode(), 0.5f, 0, 0, 40);
    DrawCheck(ok.GetNode(), "Check", 90, colors.inkOnAccent);

    // More columns of pictures on a wide window, a lower panel on a short one.
    engine::ShapeLayout::Attach(p, [&layout, &title, &scroll](Node& node, const engine::CanvasShape& shape) {
        const Theme& t = Theme::Current();
        float margin = t.metrics.spacing;
        int columns = ICON_COLUMNS;
        // n columns need n * 160 - 20, so one spacing is added before dividing. At 1600 wide with
        // a margin of 40 that is (1600 - 80 - 80 + 20) / 160 = 9.1, so 9 columns. The clamp keeps
        // the number from 6 to 10, and upright windows keep 6.
        if (shape.IsLandscape())
            columns = std::clamp(int((shape.Width() - 2 * margin - 80 + ICON_SPACING) / (ICON_CELL + ICON_SPACING)), ICON_COLUMNS, 10);
        float gridWidth = columns * ICON_CELL + (columns - 1) * ICON_SPACING;
        float height = std::min(1640.0f, shape.Height() - 2 * margin);
        node.SetSize(gridWidth + 80, height);
        PlaceCentre(node, 0.5f, 0.5f, 0, 0);
        layout.SetFixedColumnCount(columns);
        title.GetNode().SetSize(gridWidth, 110);
        // The list gives up 150 above for the title and 250 below for the button, which ends 210
        // above the panel's bottom. At the full height 1640 - 400 = 1240 remains, as built.
        scroll.GetNode().SetSize(gridWidth, height - 150 - 250);
    });

    // Hidden from the start, or its dimmed layer would take the editor's taps at once.
    overlay.SetActive(false);
    return controller;
}

// Creates the page from top to bottom with the numbers of the tall layout, which ArrangeForShape
// works out again. A change of height or gap here has to be made there as well, or it is lost once
// the shape is applied.
void EditUserCardScene::Build(Node& sceneRoot)
{
    const Theme& theme = Theme::Current();
    const ThemePalette& colors = theme.palette;
    Node& page = Page(sceneRoot);
    // Added before any control, since the button callbacks below capture it by reference.
    auto& screen = page.AddComponent<InterfaceEditUserCard>();
    // Back leaves without saving (a new card is then never stored).
    TitleBar(page, "UserCardTitle", [&screen] { screen.OnClickBack(); });

    // Description with its hints under it.
    FieldLabel(page, "DescriptionLabel", "CardDescription", 210);
    // Starts 75 below its label's top, that is 70 for the label and a gap of 5; the hints follow
    // 10 below the field, 285 + 210 + 10 = 505.
    screen.textDescription = &Field(page, "Description", "CardDescriptionPlaceholder",
                                    UserCardDeckFile::MAX_DESCRIPTION_LENGTH, 285, 210, true);
    CreateHints(page, screen, 505);

    // The year between its two buttons.
    FieldLabel(page, "YearLabel", "CardYear", 790);
    Node& yearRow = Widgets::CreateNode(page, "Year", FIELD_WIDTH, YEAR_BUTTON_SIZE);
    Place(yearRow, 0.5f, 1, 0, -865);
    HoldableButton& minus = YearButton(yearRow, "Minus", false);
    Place(minus.GetNode(), 0.5f, 0.5f, -300, 0);
    HoldableButton& plus = YearButton(yearRow, "Plus", true);
    Place(plus.GetNode(), 0.5f, 0.5f, 300, 0);
    // The plate reaches 190 to each side and the buttons begin at 300 - 75 = 225, so a gap of 35
    // stays free.
    engine::Image& yearPlate = Panel(yearRow, "Plate", colors.surface, 380, YEAR_BUTTON_SIZE, theme.metrics.radiusMedium);
    Place(yearPlate.GetNode(), 0.5f, 0.5f, 0, 0);
    // Has no text key; the number is shown through screen.textYear.
    engine::Text& year = LineLabel(yearPlate.GetNode(), "Value", "", 96, colors.ink, 340, YEAR_BUTTON_SIZE - 10);
    Place(year.GetNode(), 0.5f, 0.5f, 0, 0);
    screen.textYear = &year;
    screen.buttonYearMinus = &minus;
    screen.buttonYearPlus = &plus;

    // Subcategory.
    FieldLabel(page, "SubcategoryLabel", "CardHint", 1035);
    screen.textSubcategory = &Field(page, "Subcategory", "CardHintPlaceholder", UserCardDeckFile::MAX_SUBCATEGORY_LENGTH,
                                    1110, 120, false);

    // The icon: the picture itself opens the chooser.
    FieldLabel(page, "IconLabel", "CardIcon", 1255);
    engine::Button& iconButton = Widgets::CreateButton(page, "Icon", "", [&screen] { screen.OnClickChangeIcon(); }, 220, 220);
    Node& iconNode = iconButton.GetNode();
    iconNode.GetComponent<engine::Image>()->SetColor(colors.surface);
    iconNode.GetComponent<engine::Image>()->SetShape(engine::Image::Shape::RoundedRectangle, theme.metrics.radiusMedium);
    // Only a starting place: both branches of ArrangeForShape set new anchors, pivot and position
    // for the icon.
    Place(iconNode, 0, 1, 40, -1330);
    engine::Image& picture = Panel(iconNode, "Picture", colors.surface, 180, 180, 0);
    picture.SetPreserveAspect(true);
    Place(picture.GetNode(), 0.5f, 0.5f, 0, 0);
    screen.imageIcon = &picture;
    engine::Image& badge = Panel(iconNode, "Badge", colors.ink, 76, 76);
    badge.SetShape(engine::Image::Shape::Circle);
    // Sits on the picture's lower right corner and sticks out by 14 both ways.
    Place(badge.GetNode(), 1, 0, 14, -14);
    engine::Text& pen = Widgets::CreateText(badge.GetNode(), "Glyph", "✏️", 40, colors.inkOnAccent, 76, 76);
    pen.SetAlignment(engine::Alignment::MiddleCenter);

    // Delete on the left, away from OK.
    engine::Button& remove = RoundButton(page, "Delete", "", colors.destructive, 170, [&screen] { screen.OnClickDelete(); });
    Place(remove.GetNode(), 0, 0, 40, 70);
    screen.buttonDelete = &remove.GetNode();
    engine::Text& bin = Widgets::CreateText(remove.GetNode(), "Glyph", "🗑️", 80, colors.inkOnAccent, 170, 170);
    bin.SetAlignment(engine::Alignment::MiddleCenter);
    engine::Button& ok = RoundButton(page, "Ok", "", colors.confirm, 170, [&screen] { screen.OnClickOk(); });
    // Delete and OK hang on the page's lower corners, so they follow its width and ArrangeForShape
    // leaves them alone. Their middle, 70 + 85 = 155 up, matches the icon's in the short layout.
    Place(ok.GetNode(), 1, 0, -40, 70);
    DrawCheck(ok.GetNode(), "Check", 90, colors.inkOnAccent);

    // Created after the editor's parts, so that as the last child it lies over them.
    screen.overlayCardIconController = &CreateIconOverlay(page);

    // Attached last, because ArrangeForShape looks up the parts by name and they all have to exist
    // when it runs.
    engine::ShapeLayout::Attach(page, [](Node& node, const engine::CanvasShape& shape) { ArrangeForShape(node, shape); });
}
