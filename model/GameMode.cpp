// Text forms of the game modes.
#include "model/GameMode.h"

std::string GameMode::IdToString(Id id)
{
    // The constants are string views, so the chosen one is copied into a string the caller owns.
    return std::string(id == Id::MultiStandard ? MULTI_STANDARD : id == Id::SoloDaily ? SOLO_DAILY : SOLO_STANDARD);
}

GameMode::Id GameMode::StringToId(std::string_view text)
{
    return text == MULTI_STANDARD ? Id::MultiStandard : text == SOLO_DAILY ? Id::SoloDaily : Id::SoloStandard;
}
