// The game's static helpers.
#include "model/Tools.h"

#include "engine/text/Utf8.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/util/VestrelColorTools.h"
#include "framework/util/VestrelTextureTools.h"
#include "model/Card.h"

#include <charconv>
#include <optional>

// Stateless helpers for pictures, stored user cards, colours, logging and display text. LoadIcon
// only adds the folder and leaves the rest to LoadPicture; loading and unloading both go through
// the Resources instance and give an empty result without one. The user card reader gathers all
// fields first, then builds the cards, shortening their texts with BoundForDisplay.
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

std::vector<std::shared_ptr<Card>> Tools::ReadAllUserCardsFromPreferences(std::vector<bool>* yearReadable)
{
    // 1. Every card key in one pass over the store (a hundred thousand cards
    // are half a million keys), each field into its card's place.
    struct Fields {
        std::string description, icon, subcategory, selected;
        std::optional<int> year;
    };
    int count = Card::GetNumUserCardsFromPreferences();
    std::vector<Fields> fields(static_cast<size_t>(count));
    // The closing slash keeps out keys that merely begin with the same word, and cutting it off
    // leaves the index, a slash and the field name.
    const std::string root = std::string(Card::USERCARD_KEY_ROOT) + "/";
    engine::Services::Prefs().ReadWithPrefix(root, [&](std::string_view key, const std::string* text, const int* number) {
        std::string_view rest = key.substr(root.size());
        std::size_t slash = rest.find('/');
        int index = -1;
        // For "12/" and a field name, slash is 2 and index becomes 12. The min covers a key
        // without a slash, where npos would run past the end. Parsing must stop exactly at the
        // slash, so "1x/" is skipped, as is any index at or above the stored count.
        auto [end, error] = std::from_chars(rest.data(), rest.data() + std::min(slash, rest.size()), index);
        if (slash == std::string_view::npos || error != std::errc() || end != rest.data() + slash || index < 0
            || index >= count)
            return;
        Fields& card = fields[static_cast<size_t>(index)];
        std::string_view field = rest.substr(slash + 1);
        // The year is tested before the exit for missing text because it is taken from `number`; a
        // year without a number stays empty and is reported through `yearReadable`.
        if (field == Card::USERCARD_KEY_YEAR)
            card.year = number ? std::optional<int>(*number) : std::nullopt;
        else if (!text)
            return;
        else if (field == Card::USERCARD_KEY_DESCRIPTION)
            card.description = *text;
        else if (field == Card::USERCARD_KEY_ICON)
            card.icon = *text;
        else if (field == Card::USERCARD_KEY_SUBCATEGORY)
            card.subcategory = *text;
        else if (field == Card::USERCARD_KEY_SELECTEDFORPLAY)
            card.selected = *text;
    });
    // 2. The cards as Card::ReadFromPreferences makes them.
    std::vector<std::shared_ptr<Card>> cards;
    cards.reserve(fields.size());
    if (yearReadable)
        yearReadable->assign(fields.size(), false);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Fields& f = fields[i];
        // The icon can be moved out because `fields` is not read for it again. Only the exact text
        // "yes" selects a card; a missing or different value leaves it unselected.
        auto card = std::make_shared<Card>(
            BoundForDisplay(f.description, Card::USERCARD_DESCRIPTION_MAX_LENGTH),
            f.icon.empty() ? std::string(Card::DEFAULT_ICON) : std::move(f.icon), Category::Id::User,
            BoundForDisplay(f.subcategory, Card::USERCARD_SUBCATEGORY_MAX_LENGTH), f.selected == "yes");
        // An unreadable year becomes 1, which looks like a real year 1; only `yearReadable` tells
        // them apart.
        card->SetYear(f.year.value_or(1));
        if (yearReadable)
            (*yearReadable)[i] = f.year.has_value();
        cards.push_back(std::move(card));
    }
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
    // The limit is unsigned, so without this exit the subtraction below would wrap round to a huge
    // number.
    if (maxCodePoints == 0)
        return {};
    // One code point is kept for the ellipsis: "Holiday" with a limit of 5 becomes "Holi…".
    return engine::Utf8::Prefix(text, maxCodePoints - 1) + "\u2026";
}


std::string Tools::Fill(std::string text, const std::vector<std::string>& values)
{
    // "{0} of {1}" with "3" and "5" gives "3 of 5". A value whose mark is absent is skipped, and a
    // mark without a value stays in the text.
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        std::size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}
