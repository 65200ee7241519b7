// The player palette.
#include "model/Player.h"

#include "framework/util/VestrelColorTools.h"

#include <algorithm>

engine::Color Player::GetAvailableColor(int index)
{
    index = std::clamp(index, 0, GetNumberOfAvailableColors() - 1);
    return VestrelColorTools::StringToColor(AVAILABLE_COLORS[static_cast<size_t>(index)]);
}
