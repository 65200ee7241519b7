// One tile of the players screen: a player's name on their colour, or the
// grey add tile with its plus mark.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Image;
class Node;
class Text;
}
class Player;

class PlayerItemController : public engine::ComponentOf<PlayerItemController> {
public:
    // The add tile's background.
    // Height of the name box on a player's tile and on the add tile.
    static constexpr float NAME_HEIGHT_PLAYER = 170;
    static constexpr float NAME_HEIGHT_ADD = 100;

    engine::Image* imageBackground = nullptr;
    // Shown on the add tile only.
    engine::Node* plusSign = nullptr;
    engine::Text* textName = nullptr;
    std::function<void()> onClick;

    // With a player: their colour and name. Without one (nullptr): the add tile.
    // `index` is the player's roster position, for the stand-in of an empty name.
    void InitializeWithPlayer(const Player* player, std::function<void()> onClick, int index = 0);
    // Bound to the tile's button.
    void OnClick();
};
