// The game's own texts in the current language; the tables live in AppTexts.cpp.
#include "model/catalogue/AppTextProvider.h"

#include <algorithm>
#include <optional>

#include "engine/Services.h"
#include "model/ModelHost.h"
#include "model/catalogue/AppTexts.h"
#include "model/catalogue/GameLanguages.h"
#include "model/catalogue/TextPack.h"

namespace {

// The row's own text in the language (which may be meant empty); nothing
// for a language the game's tables do not hold, or whose texts are not in
// them yet (the browser build, before the language's text pack came).
std::optional<std::string_view> OwnText(const AppTextRow& row, VestrelLanguage language)
{
    if (!IsGameLanguage(language) || !TextPack::IsInstalled(language))
        return std::nullopt;
    return row.In(GetGameLanguage(language));
}

std::string_view PickLanguage(const AppTextRow& row, VestrelLanguage language)
{
    return OwnText(row, language).value_or(row.In(GetGameLanguages()[0]));
}

// N comes from the span's type, so the bounds check follows the table's size by itself. The index
// stays signed until it is checked: a negative one cast to size_t first would become a huge row
// number. With the 7 categories, 6 is the last row and 7 yields the empty text.
template <size_t N>
std::string TextOfIndex(std::span<const AppTextRow, N> rows, int index, VestrelLanguage language)
{
    if (index < 0 || index >= static_cast<int>(N))
        return "";
    return std::string(PickLanguage(rows[static_cast<size_t>(index)], language));
}

}

bool AppTextProvider::HasOwnTexts(VestrelLanguage language)
{
    return OwnText(GetCategoryNameRows()[0], language).has_value();
}

VestrelLanguage AppTextProvider::CurrentLanguage()
{
    // The host is looked up anew each time, so a change of language shows in the next text asked
    // for.
    ModelHost* host = ModelHost::Instance();
    return host ? host->GetCatalogueLanguage() : VestrelLanguage::English;
}

std::string AppTextProvider::GetCategoryName(Category::Id id)
{
    return GetCategoryName(id, CurrentLanguage());
}

std::string AppTextProvider::GetCategoryDescription(Category::Id id)
{
    return GetCategoryDescription(id, CurrentLanguage());
}

std::string AppTextProvider::GetSubcategoryName(Subcategory::Id id)
{
    return GetSubcategoryName(id, CurrentLanguage());
}

std::string AppTextProvider::GetAppSpecificText(const std::string& id)
{
    return GetAppSpecificText(id, CurrentLanguage());
}

std::string AppTextProvider::GetCategoryName(Category::Id id, VestrelLanguage language)
{
    // The cast lets an identifier outside the enumerators reach the range check in TextOfIndex
    // instead of indexing past the table.
    return TextOfIndex(GetCategoryNameRows(), static_cast<int>(id), language);
}

std::string AppTextProvider::GetCategoryDescription(Category::Id id, VestrelLanguage language)
{
    return TextOfIndex(GetCategoryDescriptionRows(), static_cast<int>(id), language);
}

std::string AppTextProvider::GetSubcategoryName(Subcategory::Id id, VestrelLanguage language)
{
    return TextOfIndex(GetSubcategoryNameRows(), static_cast<int>(id), language);
}

std::string AppTextProvider::GetAppSpecificText(const std::string& id, VestrelLanguage language)
{
    std::span<const AppTextEntry> entries = GetAppTextEntries();
    auto find = [&](std::string_view key) {
        auto at = std::lower_bound(entries.begin(), entries.end(), key,
                                   [](const AppTextEntry& entry, std::string_view k) { return entry.key < k; });
        return at != entries.end() && at->key == key ? at : entries.end();
    };
    // A text that names the gesture says "click" where there is no touch screen.
    auto it = entries.end();
    if (!engine::Services::Device().HasTouch())
        it = find(id + "Click");
    if (it == entries.end())
        it = find(id);
    if (it == entries.end())
        return "";

    return std::string(PickLanguage(it->texts, language));
}
