// Builds the categories screen.
#include "setup/CategoriesScene.h"

#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "setup/CategoryItemController.h"
#include "setup/InterfaceCategories.h"

#include <algorithm>

using engine::Color;
using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

// Builds the node tree of the categories screen and hands the InterfaceCategories component
// pointers to the parts it works with later. Build creates the page and that component first,
// because the button and slider callbacks capture it by reference, then adds the grid, the rounds
// block with its warning, and the next button. The grid is left empty: the component receives
// CreateCategoryTile as a template and can make tiles from it. A tile is wired the same way, with
// its CategoryItemController holding pointers to the parts and the callbacks leading back to it.
const ThemePalette& Palette() { return Theme::Current().palette; }
const ThemeTextStyles& Styles() { return Theme::Current().text; }

constexpr float TILE_WIDTH = 490;
constexpr float TILE_HEIGHT = 250;
constexpr float SPACING = 30;
constexpr float COUNT_WIDTH = 150;
// A tile's inner room: the marks' row from the top, the name from the foot,
// the gap between them; the tick's full and least size, the edit button's.
constexpr float TOP = 18;
constexpr float FOOT = 12;
constexpr float GAP = 4;
constexpr float NAME_HEIGHT = 104;
constexpr float TICK = 84;
constexpr float MIN_MARK = 56;
constexpr float EDIT = 120;
// Rows lower than this take smaller marks; the user's row is this much
// higher than the others then.
constexpr float LOW_TILE = TOP + TICK + GAP + NAME_HEIGHT + FOOT;
constexpr float USER_ROW_EXTRA = 40;

// Creates the slider block and the warning at the same place and size, so they would cover each
// other if both were shown. The screen gets numRoundsWrapper and warningMessage to switch between
// them.
void CreateRounds(Node& page, InterfaceCategories& screen)
{
    Node& wrapper = Widgets::CreateNode(page, "Rounds", 1010, 250);
    Place(wrapper, 0.5f, 1, 0, -1360);
    engine::Text& desc = LineLabel(wrapper, "Description", "NumberOfRoundsDesc", 54, Palette().ink, 780, 100);
    desc.SetAlignment(engine::Alignment::MiddleLeft);
    Place(desc.GetNode(), 0, 1, 10, 0);
    engine::Image& badge = Panel(wrapper, "Badge", Palette().ink, 170, 110, 55);
    Place(badge.GetNode(), 1, 1, -10, 0);
    // Starts empty; the screen writes the number through textNumRounds.
    engine::Text& value = LineLabel(badge.GetNode(), "Value", "", 70, Palette().background, 150, 100);
    Place(value.GetNode(), 0.5f, 0.5f, 0, 0);
    screen.textNumRounds = &value;

    engine::Slider& slider = Widgets::CreateSlider(wrapper, "Slider", 2, 24, true, 990, 120);
    Place(slider.GetNode(), 0.5f, 0, 0, 0);
    Node& s = slider.GetNode();
    // These paths have to match the names of the parts CreateSlider builds, since each result is
    // dereferenced at once.
    s.Find("Background")->GetComponent<engine::Image>()->SetColor(Palette().socket);
    s.Find("Fill Area/Fill")->GetComponent<engine::Image>()->SetColor(Palette().accent);
    Node& handle = *s.Find("Handle");
    handle.GetComponent<engine::Image>()->SetColor(Palette().ink);
    engine::Image& dot = Panel(handle, "Dot", Palette().surface, 50, 50);
    dot.SetShape(engine::Image::Shape::Circle);
    // The float is dropped because the handler takes no argument; it can reach the slider through
    // sliderRounds, set just below.
    slider.OnValueChanged().AddListener([&screen](float) { screen.OnSliderRoundsChanged(); });
    screen.sliderRounds = &slider;
    screen.numRoundsWrapper = &wrapper;

    engine::Image& warning = Panel(page, "Warning", Palette().notice, 1010, 250, 36);
    Place(warning.GetNode(), 0.5f, 1, 0, -1360);
    engine::Text& text = LineLabel(warning.GetNode(), "Text", "CategoriesNotEnoughCards", Styles().body.size, Styles().body.color, 930, 210);
    text.SetWrap(true);
    Place(text.GetNode(), 0.5f, 0.5f, 0, 0);
    screen.warningMessage = &warning.GetNode();
}

// The tiles, the rounds (or the warning) and Next for the window's shape.
// Tall and upright: two columns of tiles, the rounds under them, Next at
// the foot. Short and upright: three lower columns. Wide: the tiles on the
// left, the rounds and Next in a column on the right.
void ArrangeForShape(Node& page, engine::GridLayoutGroup& grid, const engine::CanvasShape& shape)
{
    const Theme& t = Theme::Current();
    constexpr int BUILT_IN = 6;
    constexpr float ROUNDS_HEIGHT = 250;
    float margin = t.metrics.spacing;
    float top = t.metrics.titleBarHeight + 20;
    float nextRoom = t.metrics.spacingLarge + 170 + margin;
    bool wide = shape.IsLandscape();
    float side = wide ? std::clamp(shape.Width() * 0.3f, 560.0f, 1010.0f) : 1010;
    float gridRoom = wide ? shape.Width() - side - 3 * margin : shape.Width() - 2 * margin;
    float tall = wide ? shape.Height() - top - margin : shape.Height() - top - ROUNDS_HEIGHT - nextRoom - 2 * 20;
    int columns = 2;
    if ((wide && gridRoom >= 3 * 380 + 2 * SPACING) || (!wide && tall < 4 * 200 + 4 * SPACING))
        columns = 3;
    float width = std::min(TILE_WIDTH, (gridRoom - (columns - 1) * SPACING) / columns);
    // The built-in rows and the user's own row under them. Rows too low
    // for a name of two lines under full-size marks give the user's row a
    // little more: its name carries the hint to make cards while it has none.
    int rows = (BUILT_IN + columns - 1) / columns + 1;
    float height = std::min(TILE_HEIGHT, (tall - rows * SPACING) / rows);
    float userHeight = height;
    if (height < LOW_TILE) {
        height = (tall - rows * SPACING - USER_ROW_EXTRA) / rows;
        userHeight = height + USER_ROW_EXTRA;
    }
    grid.SetCellSize({ width, height });
    grid.SetFixedColumnCount(columns);
    float gridWidth = columns * width + (columns - 1) * SPACING;
    Node& container = *page.Find("Categories");
    container.SetSize(gridWidth, container.GetRectSize().y);
    // Wide, the tiles and the column beside them are one block, centred on
    // a window wider than they need.
    float lead = wide ? std::max(margin, (shape.Width() - gridWidth - margin - side) / 2) : margin;
    if (wide)
        Place(container, 0, 1, lead, -top);
    else
        Place(container, 0.5f, 1, 0, -top);
    // The tiles already made: the user's row follows the grid's width. A
    // tile holds a row of marks along its top (picture, count, tick) and its
    // name along the foot, in two lines at most: a low tile takes smaller
    // marks so the name keeps its lines readable under them.
    Node* user = nullptr;
    for (int i = 0; i < container.GetChildCount(); ++i) {
        Node& tile = container.GetChild(i);
        float tileWidth = width;
        float tileHeight = height;
        if (auto* element = tile.GetComponent<engine::LayoutElement>(); element && element->GetIgnoreLayout()) {
            user = &tile;
            tileWidth = gridWidth;
            tileHeight = userHeight;
            tile.SetSize(gridWidth, userHeight);
        }
        float mark = std::clamp(height - FOOT - NAME_HEIGHT - GAP - TOP, MIN_MARK, TICK);
        // The user's higher row lets its name take a third line (the hint).
        float nameRoom = tileHeight - FOOT - GAP - TOP - mark;
        float nameHeight = &tile == user && userHeight > height ? nameRoom : std::min(NAME_HEIGHT, nameRoom);
        if (Node* tick = tile.Find("Tick"))
            tick->SetLocalScale(mark / TICK);
        // The user's edit button sits in the row of marks, beside the tick,
        // and the name stops short of it where it comes down that far.
        float tickRoom = TOP + mark + 16;
        bool editBeside = &tile == user;
        Node* count = tile.Find("NumCards");
        // A narrow tile takes a narrower count (its short form fits).
        bool longCount = count && count->GetSizeDelta().x > COUNT_WIDTH + 1;
        float countHeight = std::min(64.0f, mark - 8);
        if (count)
            count->SetSize(longCount ? count->GetSizeDelta().x : tileWidth < 400 ? 110 : COUNT_WIDTH, countHeight);
        float countWidth = count ? count->GetSizeDelta().x : COUNT_WIDTH;
        float countRight = (editBeside ? tickRoom + EDIT + 16 : tickRoom) + (longCount ? 20 : 0);
        if (count)
            count->SetAnchoredPosition({ -countRight, -(TOP + (mark - countHeight) / 2) });
        if (Node* edit = tile.Find("Edit"))
            Place(*edit, 1, 1, -tickRoom, -12);
        if (Node* name = tile.Find("Name")) {
            float right = editBeside && tileHeight - FOOT - nameHeight < 12 + EDIT ? tickRoom + EDIT + 10 : 24;
            name->SetSizeDelta({ -24 - right, nameHeight });
            name->SetAnchoredPosition({ (24 - right) / 2, FOOT });
        }
        if (Node* icon = tile.Find("Icon")) {
            // Clear of the name under it and of the count beside it.
            float picture = std::max(40.0f, std::min({ 120.0f, tileHeight - FOOT - nameHeight - GAP - TOP,
                                                         tileWidth - countRight - countWidth - 24 - 10 }));
            icon->SetSize(picture, picture);
        }
    }
    grid.SetPadding({ 0, 0, 0, SPACING + (user ? userHeight : 0) });

    // The rounds (or the warning in their place) and Next.
    float gridHeight = (rows - 1) * height + userHeight + rows * SPACING;
    float panelWidth = wide ? side : 1010;
    for (const char* name : { "Rounds", "Warning" }) {
        Node& panel = *page.Find(name);
        panel.SetSize(panelWidth, ROUNDS_HEIGHT);
        if (wide)
            Place(panel, 1, 1, -lead, -top);
        else
            Place(panel, 0.5f, 1, 0, -top - gridHeight - 20);
    }
    Node& rounds = *page.Find("Rounds");
    rounds.Find("Description")->SetSize(panelWidth - 230, 100);
    rounds.Find("Slider")->SetSize(panelWidth - 20, 120);
    page.Find("Warning/Text")->SetSize(panelWidth - 80, 210);
    Node& next = *page.Find("Next");
    next.SetSize(std::min(860.0f, panelWidth), 170);
    if (wide)
        PlaceCentre(next, 1, 0, -lead - panelWidth / 2, t.metrics.spacingLarge + 85);
    else
        Place(next, 0.5f, 0, 0, t.metrics.spacingLarge);
}

}

CategoryItemController& CategoriesScene::CreateCategoryTile(Node& parent)
{
    // The tile's own image only takes the touches; a backdrop under the
    // category's colour keeps light names readable while the tile is dimmed.
    engine::Image& area = Widgets::CreateImage(parent, "Category", engine::Color::Clear(), TILE_WIDTH, TILE_HEIGHT);
    Node& tile = area.GetNode();
    auto& controller = tile.AddComponent<CategoryItemController>();
    Node& backdropNode = Widgets::CreateStretched(tile, "Backdrop");
    engine::Image& backdrop = backdropNode.AddComponent<engine::Image>(Palette().background);
    backdrop.SetShape(engine::Image::Shape::RoundedRectangle, 36);
    controller.imageBackdrop = &backdrop;
    Node& backgroundNode = Widgets::CreateStretched(tile, "Background");
    engine::Image& background = backgroundNode.AddComponent<engine::Image>(Palette().disabled);
    background.SetShape(engine::Image::Shape::RoundedRectangle, 36);
    controller.imageBackground = &background;
    controller.rectTransform = &tile;
    controller.layoutElement = &tile.AddComponent<engine::LayoutElement>();

    // Picture top left, tick top right, count between them (and on the
    // user's tile the edit button beside the tick), the name along the foot
    // (two lines at most).
    engine::Image& icon = Panel(tile, "Icon", ThemeWidgets::UNTINTED, 120, 120, 0);
    icon.SetPreserveAspect(true);
    Place(icon.GetNode(), 0, 1, 24, -18);
    controller.icon = &icon;

    engine::Text& name = Widgets::CreateText(tile, "Name", "", 50, Palette().inkOnAccent, 100, 100);
    Node& nameNode = name.GetNode();
    nameNode.SetAnchors({ 0, 0 }, { 1, 0 });
    nameNode.SetPivot({ 0.5f, 0 });
    nameNode.SetSizeDelta({ -48, 104 });
    nameNode.SetAnchoredPosition({ 0, 12 });
    name.SetAlignment(engine::Alignment::LowerLeft);
    name.SetBestFit(true, 22);
    controller.textName = &name;

    engine::Image& count = Panel(tile, "NumCards", Palette().chip, COUNT_WIDTH, 64, 32);
    Node& countNode = count.GetNode();
    countNode.SetAnchors({ 1, 1 }, { 1, 1 });
    countNode.SetPivot({ 1, 1 });
    countNode.SetAnchoredPosition({ -118, -28 });
    controller.rectTransformNumCards = &countNode;
    Node& countLabel = Widgets::CreateStretched(countNode, "Text");
    countLabel.SetSizeDelta({ -24, -8 });
    engine::Text& countText = countLabel.AddComponent<engine::Text>("", 40, Palette().inkOnAccent);
    countText.SetAlignment(engine::Alignment::MiddleCenter);
    countText.SetWrap(false);
    countText.SetBestFit(true, 20);
    controller.textNumCards = &countText;

    // The tick: a faint socket, and a white disc with a tick while selected.
    engine::Image& socket = Panel(tile, "Tick", Palette().markSocket, 84, 84);
    socket.SetShape(engine::Image::Shape::Circle);
    Place(socket.GetNode(), 1, 1, -18, -18);
    engine::Image& check = Panel(socket.GetNode(), "Checkmark", Palette().surface, 84, 84);
    check.SetShape(engine::Image::Shape::Circle);
    DrawCheck(check.GetNode(), "Check", 56, Palette().ink);

    engine::Button& edit = RoundButton(tile, "Edit", "✏️", Palette().surface, 120,
                                             [&controller] { controller.OnClickEdit(); });
    Place(edit.GetNode(), 1, 1, -118, -12);
    controller.buttonEdit = &edit.GetNode();

    // The whole tile is the tick's touch area.
    auto& toggle = tile.AddComponent<engine::Toggle>();
    toggle.SetGraphic(&check.GetNode());
    toggle.OnValueChanged().AddListener([&controller](bool on) { controller.OnToggleValueChanged(on); });
    controller.checkCategory = &toggle;
    return controller;
}

void CategoriesScene::Build(Node& sceneRoot)
{
    Node& page = Page(sceneRoot);
    auto& screen = page.AddComponent<InterfaceCategories>();
    TitleBar(page, "CategoriesTitle", [&screen] { screen.OnClickBack(); });

    Node& container = Widgets::CreateNode(page, "Categories", 2 * TILE_WIDTH + SPACING, 100);
    Place(container, 0.5f, 1, 0, -Theme::Current().metrics.titleBarHeight - 20);
    auto& grid = container.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({ TILE_WIDTH, TILE_HEIGHT });
    grid.SetSpacing({ SPACING, SPACING });
    grid.SetFixedColumnCount(2);
    // Room between the last row and the user's tile below it.
    grid.SetPadding({ 0, 0, 0, SPACING });
    container.AddComponent<engine::ContentSizeFitter>(false, true);
    screen.containerCategories = &container;
    screen.gridLayoutGroup = &grid;
    screen.tileTemplate = [](Node& parent) -> CategoryItemController& { return CategoriesScene::CreateCategoryTile(parent); };

    CreateRounds(page, screen);

    engine::Button& next = NextButton(page, "GameNew", [&screen] { screen.OnClickNext(); });
    screen.buttonOk = &next.GetNode();

    engine::ShapeLayout::Attach(page, [&grid](Node& node, const engine::CanvasShape& shape) { ArrangeForShape(node, grid, shape); });
}
