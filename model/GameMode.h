// The two ways to play a match and their text forms, which name the high-score keys.
#pragma once

#include <string>
#include <string_view>

class GameMode {
public:
    enum class Id {
        SoloStandard = 0,  // one player, a number of turns, a stored high score
        MultiStandard = 1, // two to eight players sharing one device
    };

    static constexpr std::string_view SOLO_STANDARD = "solostandard";
    static constexpr std::string_view MULTI_STANDARD = "multistandard";

    // MultiStandard gives "multistandard"; every other value "solostandard".
    static std::string IdToString(Id id);
    // "multistandard" gives MultiStandard; anything else (also "") SoloStandard.
    static Id StringToId(std::string_view text);
};
