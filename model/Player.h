// One participant of a match: name, colour and the score of the running match.
#pragma once

#include "engine/Color.h"

#include <array>
#include <string>
#include <string_view>

class Player {
public:
    // The colour of the single-player-mode player.
    static constexpr std::string_view SINGLE_PLAYER_COLOR = "449FD8";
    // The colours a multiplayer player can choose, in the order offered.
    static constexpr std::array<std::string_view, 10> AVAILABLE_COLORS = {
        "2ecc71", "e67e22", "ea1e1e", "3498db", "8e44ad", "ec38bf", "b9bb00", "804515", "05309b", "8c8c8c",
    };

    // The longest name a player types, and the most of a stored name the
    // screens show (code points); stored names may come from elsewhere, and
    // a few letters more still break between words on a tile.
    static constexpr std::size_t NAME_MAX_LENGTH = 24;
    static constexpr std::size_t NAME_DISPLAY_MAX_LENGTH = 32;

    Player(std::string name, engine::Color color) : name(std::move(name)), color(color) { }

    const std::string& GetName() const { return name; }
    engine::Color GetColor() const { return color; }
    int GetScore() const { return score; }
    void SetScore(int value) { score = value; }

    // What the screens show for the player at roster position `index`: the
    // name as typed, or a numbered stand-in ("Player 2", translated) when the
    // name has nothing to show. The stored name stays as typed.
    std::string GetShownName(int index) const { return ShownName(name, index); }
    static std::string ShownName(const std::string& name, int index);

    static int GetNumberOfAvailableColors() { return static_cast<int>(AVAILABLE_COLORS.size()); }
    // The palette entry at `index`, clamped into 0..9.
    static engine::Color GetAvailableColor(int index);

private:
    std::string name;
    engine::Color color;
    int score = 0;
};
