// The scene "Players": the title bar, the grid of player tiles, the Next
// button and the create/edit overlay with its palette; also the tile and
// swatch templates the screen makes its items from.
#pragma once

namespace engine {
class Node;
}
class PaletteItemController;
class PlayerItemController;

class PlayersScene {
public:
    static void Build(engine::Node& sceneRoot);
    static PlayerItemController& CreatePlayerTile(engine::Node& parent);
    static PaletteItemController& CreatePaletteSwatch(engine::Node& parent);
};
