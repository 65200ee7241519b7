// Builds the players screen.
#include "setup/PlayersScene.h"

#include "engine/layout/BoxLayoutGroup.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "model/Player.h"
#include "setup/InterfacePlayers.h"
#include "setup/OverlayPlayerItemController.h"
#include "setup/PaletteItemController.h"
#include "setup/PlayerItemController.h"

#include <algorithm>

using engine::Color;
using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

// Builds the node tree of the players screen and wires it to its controllers. Build puts
// InterfacePlayers on the page first, since the click lambdas capture it by reference, then adds
// the tile grid, the Next button, the hint and the overlay, and stores their nodes in that
// component. No tile or swatch is made during the build: CreatePlayerTile and CreatePaletteSwatch
// are handed over as templates, to be called later with a parent node.
const ThemePalette& Palette() { return Theme::Current().palette; }
// Looked up through Theme::Current() on each call, so a build takes the theme in force at that
// moment.
const ThemeTextStyles& Styles() { return Theme::Current().text; }

constexpr float TILE_WIDTH = 470;
constexpr float TILE_HEIGHT = 220;
constexpr float SWATCH_SIZE = 150;

OverlayPlayerItemController& CreateOverlay(Node& page, InterfacePlayers& screen)
{
    Node& overlay = Widgets::CreateStretched(page, "Overlay");
    // The dimmed backdrop takes every tap meant for the screen below.
    overlay.AddComponent<engine::Image>(Palette().dimLayer);
    auto& controller = overlay.AddComponent<OverlayPlayerItemController>();

    engine::Image& panel = Panel(overlay, "Panel", Palette().background, 980, 1040, 48);
    panel.SetRaycastTarget(true);
    Node& p = panel.GetNode();
    // Its parts hang from its top and sit on its foot, so a short window
    // may take some of the room between them.
    FitPanel(p, 980, 1040, Theme::Current().metrics.spacing, 60);

    engine::Text& nameLabel = LineLabel(p, "NameLabel", "PlayerName", 56, Palette().ink, 880, 80);
    nameLabel.SetAlignment(engine::Alignment::MiddleLeft);
    Place(nameLabel.GetNode(), 0.5f, 1, 0, -50);
    // How much of the name's limit is used, on the label's line, before the
    // limit cuts the typing short.
    engine::Text& count = LineLabel(p, "NameCount", "", Styles().caption.size * 1.2f, Styles().caption.color, 220, 80);
    count.SetAlignment(engine::Alignment::MiddleRight);
    Place(count.GetNode(), 1, 1, -50, -50);
    controller.textNameCount = &count;
    engine::TextInput& input = Widgets::CreateTextInput(p, "Name", TextProvider::GetText("PlayerNamePlaceholder"),
                                                        static_cast<int>(Player::NAME_MAX_LENGTH), 880, 140);
    input.GetPlaceholder()->AddComponent<TextProvider>("PlayerNamePlaceholder");
    input.GetPlaceholder()->GetComponent<engine::Text>()->SetBestFit(true, 24);
    input.GetTextComponent()->SetBestFit(true, 24);
    input.GetTextComponent()->SetColor(Palette().ink);
    Place(input.GetNode(), 0.5f, 1, 0, -140);
    controller.inputName = &input;
    input.OnValueChanged().AddListener([&controller](const std::string&) { controller.UpdateNameCount(); });
    // Enter (a phone keyboard's Done) confirms the name as OK does; a phone
    // keyboard leaves the whole panel, OK and cancel included, in sight.
    input.OnSubmit().AddListener([&controller](const std::string&) { controller.OnOk(); });
    input.SetKeptInSight(&p);

    engine::Text& colorLabel = LineLabel(p, "ColorLabel", "PlayerColor", 56, Palette().ink, 880, 80);
    colorLabel.SetAlignment(engine::Alignment::MiddleLeft);
    Place(colorLabel.GetNode(), 0.5f, 1, 0, -320);
    Node& palette = Widgets::CreateNode(p, "Palette", 5 * SWATCH_SIZE + 4 * 30, 2 * SWATCH_SIZE + 30);
    Place(palette, 0.5f, 1, 0, -420);
    auto& grid = palette.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({ SWATCH_SIZE, SWATCH_SIZE });
    grid.SetSpacing({ 30, 30 });
    grid.SetFixedColumnCount(5);
    auto& group = palette.AddComponent<engine::ToggleGroup>();
    // One colour stays chosen: a second tap on the ticked swatch keeps it.
    group.SetAllowSwitchOff(false);
    controller.paletteContainer = &palette;
    controller.toggleGroupPalette = &group;
    controller.swatchTemplate = [](Node& parent) -> PaletteItemController& { return PlayersScene::CreatePaletteSwatch(parent); };

    // Delete on the left, away from OK; cancel and OK on the right.
    engine::Button& remove = RoundButton(p, "Delete", "", Palette().destructive, 150, [&controller] { controller.OnDelete(); });
    Place(remove.GetNode(), 0, 0, 60, 60);
    engine::Text& bin = Widgets::CreateText(remove.GetNode(), "Glyph", "🗑️", 70, Palette().inkOnAccent, 150, 150);
    bin.SetAlignment(engine::Alignment::MiddleCenter);
    controller.remove = &remove.GetNode();
    engine::Button& cancel = RoundButton(p, "Cancel", "", Palette().neutral, 150, [&controller] { controller.OnCancel(); });
    Place(cancel.GetNode(), 1, 0, -250, 60);
    DrawCross(cancel.GetNode(), "Cross", 64, Palette().inkOnAccent);
    engine::Button& ok = RoundButton(p, "Ok", "", Palette().confirm, 150, [&controller] { controller.OnOk(); });
    Place(ok.GetNode(), 1, 0, -60, 60);
    DrawCheck(ok.GetNode(), "Check", 80, Palette().inkOnAccent);

    screen.overlayPlayerItemController = &controller;
    return controller;
}

}

PlayerItemController& PlayersScene::CreatePlayerTile(Node& parent)
{
    engine::Image& background = Widgets::CreateImage(parent, "Player", Palette().addTile, TILE_WIDTH, TILE_HEIGHT);
    background.SetShape(engine::Image::Shape::RoundedRectangle, 36);
    Node& tile = background.GetNode();
    auto& controller = tile.AddComponent<PlayerItemController>();
    controller.imageBackground = &background;
    // The plus mark (add tile only) above the name, both centred.
    auto& column = tile.AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildAlignment(engine::Alignment::MiddleCenter);
    // The name takes the tile's width, whatever the screen's shape made it.
    column.SetChildControlSize(true, false);
    column.SetChildForceExpand(true, false);
    column.SetPadding({ 30, 30, 0, 0 });
    column.SetSpacing(6);
    Node& plus = Widgets::CreateNode(tile, "Plus", 80, 80);
    DrawPlus(plus, "Mark", 80, Palette().inkOnAccent);
    controller.plusSign = &plus;
    engine::Text& name = Widgets::CreateText(tile, "Name", "", 60, Palette().inkOnAccent, TILE_WIDTH - 60, 100);
    name.SetAlignment(engine::Alignment::MiddleCenter);
    name.SetWrap(true);
    name.SetBestFit(true, Theme::Current().metrics.MinReadableSize());
    // A name without spaces too long for the tile even at the least size.
    name.SetEllipsis(true);
    controller.textName = &name;
    auto& button = tile.AddComponent<engine::Button>();
    button.OnClick().AddListener([&controller] { controller.OnClick(); });
    return controller;
}

// Parts are stacked from back to front in the order they are made: socket, cross, colour disc,
// tick. The toggle joins its group later, in InitializePaletteItem.
PaletteItemController& PlayersScene::CreatePaletteSwatch(Node& parent)
{
    // The child count is read before the new node is added, so the first swatch in an empty parent
    // is Swatch0.
    Node& swatch = Widgets::CreateNode(parent, "Swatch" + std::to_string(parent.GetChildCount()), SWATCH_SIZE, SWATCH_SIZE);
    // A clear hit area carries the press tint, so the colour itself is never tinted.
    swatch.AddComponent<engine::Image>(Color::Clear());
    auto& controller = swatch.AddComponent<PaletteItemController>();
    engine::Image& socket = Panel(swatch, "Socket", Palette().socket, SWATCH_SIZE, SWATCH_SIZE);
    socket.SetShape(engine::Image::Shape::Circle);
    // The cross lies under the colour disc. SetAvailable lowers the disc's alpha to 10 of 255,
    // about 4 percent, and so lets the cross show through.
    Node& taken = DrawCross(swatch, "Taken", 70, Palette().neutral);
    controller.takenMark = &taken;
    // Smaller than the socket by 10 on each side, which leaves a rim of the socket around the
    // colour.
    engine::Image& color = Panel(swatch, "Color", Palette().surface, SWATCH_SIZE - 20, SWATCH_SIZE - 20);
    color.SetShape(engine::Image::Shape::Circle);
    controller.imageColor = &color;
    // The chosen colour: a white disc with a dark tick over the colour.
    engine::Image& chosen = Panel(swatch, "Selected", Palette().surface, 74, 74);
    chosen.SetShape(engine::Image::Shape::Circle);
    DrawCheck(chosen.GetNode(), "Check", 52, Palette().ink);
    auto& toggle = swatch.AddComponent<engine::Toggle>();
    // The toggle shows this disc while it is on; the tick is the disc's child and goes with it.
    toggle.SetGraphic(&chosen.GetNode());
    controller.toggle = &toggle;
    return controller;
}

void PlayersScene::Build(Node& sceneRoot)
{
    Node& page = Page(sceneRoot);
    auto& screen = page.AddComponent<InterfacePlayers>();
    TitleBar(page, "PlayersTitle", [&screen] { screen.OnClickBack(); });

    Node& container = Widgets::CreateNode(page, "Players", 2 * TILE_WIDTH + 40, 4 * TILE_HEIGHT + 3 * 40);
    Place(container, 0.5f, 1, 0, -Theme::Current().metrics.titleBarHeight - 40);
    auto& grid = container.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({ TILE_WIDTH, TILE_HEIGHT });
    grid.SetSpacing({ 40, 40 });
    grid.SetFixedColumnCount(2);
    screen.playerItemContainer = &container;
    screen.tileTemplate = [](Node& parent) -> PlayerItemController& { return PlayersScene::CreatePlayerTile(parent); };

    engine::Button& next = NextButton(page, "CategoriesTitle", [&screen] { screen.OnClickNext(); });
    screen.buttonOk = &next.GetNode();
    // In the Next button's place while there are too few players.
    engine::Text& hint = LineLabel(page, "Hint", "PlayersNeedTwo", Styles().body.size, Styles().caption.color, 900, 170);
    hint.SetWrap(true);
    Place(hint.GetNode(), 0.5f, 0, 0, Theme::Current().metrics.spacingLarge);
    screen.hintTooFewPlayers = &hint.GetNode();

    // Two columns of tiles upright; on a wide window three or four; lower
    // tiles when the rows would not fit above the Next button.
    engine::ShapeLayout::Attach(container, [&grid](Node& node, const engine::CanvasShape& shape) {
        const Theme& t = Theme::Current();
        constexpr int MOST_TILES = 8;
        float spacing = 40;
        int columns = 2;
        float width = TILE_WIDTH, height = TILE_HEIGHT;
        if (shape.IsLandscape()) {
            float room = shape.Width() - 2 * t.metrics.spacingLarge;
            columns = 4;
            width = std::min(TILE_WIDTH, (room - 3 * spacing) / 4);
            if (width < 400) {
                columns = 3;
                width = std::min(TILE_WIDTH, (room - 2 * spacing) / 3);
            }
        }
        int rows = (MOST_TILES + columns - 1) / columns;
        float below = t.metrics.spacingLarge + 170 + t.metrics.spacing;
        float tall = shape.Height() - t.metrics.titleBarHeight - spacing - below;
        height = std::min(TILE_HEIGHT, (tall - (rows - 1) * spacing) / rows);
        grid.SetCellSize({ width, height });
        grid.SetFixedColumnCount(columns);
        node.SetSize(columns * width + (columns - 1) * spacing, rows * height + (rows - 1) * spacing);
    });

    CreateOverlay(page, screen);
}
