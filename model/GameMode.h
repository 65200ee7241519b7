// The ways to play a match and their text forms, which name the high-score keys.
#pragma once

#include <string>
#include <string_view>

class GameMode {
public:
    enum class Id {
        SoloStandard = 0,  // one player, a number of turns, a stored high score
        MultiStandard = 1, // two to eight players sharing one device
        SoloDaily = 2,     // one player, the day's deck; no high score
    };

    static constexpr std::string_view SOLO_STANDARD = "solostandard";
    static constexpr std::string_view MULTI_STANDARD = "multistandard";
    static constexpr std::string_view SOLO_DAILY = "solodaily";

    // MultiStandard gives "multistandard", SoloDaily "solodaily"; every other value "solostandard".
    static std::string IdToString(Id id);
    // "multistandard" and "solodaily" give their modes; anything else (also "") SoloStandard.
    static Id StringToId(std::string_view text);
};
