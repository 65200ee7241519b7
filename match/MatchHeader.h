// The match screen's header bar: whoever plays, their name on their colour;
// otherwise the initial card's, the solo or tutorial mode's, or the finished
// match's label. The name is inked black or white, whichever reads.
#pragma once

#include "engine/Color.h"

#include <string>

namespace engine {
class Image;
class Text;
}
class Player;

class MatchHeader {
public:
    // The bar's colour patch and its name label; the match screen binds them once.
    void Bind(engine::Text& name, engine::Image& patch);

    // `rosterIndex` numbers the stand-in name of a player without one.
    void ShowPlayer(const Player& player, int rosterIndex);
    void ShowInitialCard();
    // Solo and tutorial headers stay for the whole match.
    void ShowSingleMode(bool tutorial);
    void ShowMatchOver();

private:
    void Show(const std::string& text, engine::Color color);

    engine::Text* name = nullptr;
    engine::Image* patch = nullptr;
};
