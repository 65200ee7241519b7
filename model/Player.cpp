// The player palette.
#include "model/Player.h"

#include "framework/util/VestrelColorTools.h"
#include "model/catalogue/AppTextProvider.h"

#include <algorithm>

std::string Player::ShownName(const std::string& name, int index)
{
    // A name with even one character other than a space, tab or line end is returned as it is,
    // untrimmed.
    if (name.find_first_not_of(" \t\r\n") != std::string::npos)
        return name;
    std::string text = AppTextProvider::GetAppSpecificText("PlayerStandIn");
    std::string number = std::to_string(index + 1);
    std::size_t at = text.find("{0}");
    // Index 1 puts "2" in place of the first "{0}"; a text without that mark gets a space and the
    // number appended.
    return at == std::string::npos ? text + " " + number : text.replace(at, 3, number);
}

engine::Color Player::GetAvailableColor(int index)
{
    index = std::clamp(index, 0, GetNumberOfAvailableColors() - 1);
    return VestrelColorTools::StringToColor(AVAILABLE_COLORS[static_cast<size_t>(index)]);
}
