// Text forms of the game modes.
#include "model/GameMode.h"

std::string GameMode::IdToString(Id id)
{
    return std::string(id == Id::MultiStandard ? MULTI_STANDARD : SOLO_STANDARD);
}

GameMode::Id GameMode::StringToId(std::string_view text)
{
    return text == MULTI_STANDARD ? Id::MultiStandard : Id::SoloStandard;
}
