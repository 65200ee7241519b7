// One line of the score table: the player's colour and name, the score, and
// a trophy for a winner of the finished match.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}

class Player;

class PlayerScoreController : public engine::ComponentOf<PlayerScoreController> {
public:
    // Set in the line's template.
    engine::Text* textName = nullptr;
    engine::Image* imagePlayer = nullptr;
    engine::Text* textScore = nullptr;
    engine::Node* trophy = nullptr;

    // Name in the player's colour (darkened until it reads), the colour
    // patch, the score; no trophy.
    // `index` is the player's roster position, for the stand-in of an empty name.
    void InitializePlayerScore(const Player& player, int index = 0);
    void UpdateScore(int score, bool showTrophy);

    void RemapReferences(const engine::CloneMap& map) override;
};
