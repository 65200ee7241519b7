// The game's static helpers.
#include "model/Tools.h"

#include "engine/text/Utf8.h"

#include "engine/Log.h"
#include "framework/util/VestrelColorTools.h"
#include "framework/util/VestrelTextureTools.h"
#include "model/Card.h"

engine::Sprite Tools::LoadIcon(std::string_view iconName)
{
    return LoadPicture("Cards\\" + std::string(iconName));
}

engine::Sprite Tools::LoadPicture(const std::string& path)
{
    // The resources log a missing picture themselves.
    engine::Resources* resources = engine::Resources::Instance();
    if (!resources || path.empty())
        return {};
    return VestrelTextureTools::TextureToSprite(resources->LoadTexture(path), { 0, 0 });
}

std::optional<engine::AsyncOperation> Tools::UnloadResources()
{
    engine::Resources* resources = engine::Resources::Instance();
    if (!resources)
        return std::nullopt;
    return resources->UnloadUnusedAssets();
}

std::vector<std::shared_ptr<Card>> Tools::ReadAllUserCardsFromPreferences()
{
    std::vector<std::shared_ptr<Card>> cards;
    int count = Card::GetNumUserCardsFromPreferences();
    cards.reserve(static_cast<size_t>(count));
    // Every card the store counts, one that lost a key too.
    for (int index = 0; index < count; ++index)
        cards.push_back(Card::ReadFromPreferences(index, true));
    return cards;
}

bool Tools::IsColorInArray(const engine::Color& needle, std::span<const engine::Color> haystack)
{
    for (const engine::Color& colour : haystack) {
        if (VestrelColorTools::IsSameColor(needle, colour))
            return true;
    }
    return false;
}

bool Tools::IsColorInList(const engine::Color& needle, const std::vector<engine::Color>& haystack)
{
    return IsColorInArray(needle, std::span<const engine::Color>(haystack));
}

void Tools::Log(std::string_view line)
{
    engine::Log(engine::LogLevel::Info, line);
}

std::string Tools::BoundForDisplay(std::string_view text, std::size_t maxCodePoints)
{
    // Cheap for the usual short text: only a text with more bytes than the
    // limit can have more code points.
    if (text.size() <= maxCodePoints || engine::Utf8::CountCodePoints(text) <= maxCodePoints)
        return std::string(text);
    if (maxCodePoints == 0)
        return {};
    return engine::Utf8::Prefix(text, maxCodePoints - 1) + "\u2026";
}


std::string Tools::Fill(std::string text, const std::vector<std::string>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        std::size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}
