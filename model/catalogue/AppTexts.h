// The game's own text tables in every language it offers: category names
// and descriptions, subcategory names and the interface texts looked up by key.
// AppTextProvider reads them and TextPack fills them; nothing else should.
// The browser build carries only English built in (HALCYRA_ENGLISH_TEXTS_ONLY):
// the other columns stay empty until the language's text pack is installed.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/Category.h"
#include "model/Subcategory.h"
#include "model/catalogue/GameLanguages.h"

// One text in every language the game is written in, by GameLanguage::column
// (English, Spanish, French, Simplified Chinese, German, Italian, Portuguese,
// Japanese).
struct AppTextRow {
    static_assert(GAME_LANGUAGE_COUNT == 8, "a row is written with one text per language");
    constexpr AppTextRow(std::string_view en, [[maybe_unused]] std::string_view es,
                         [[maybe_unused]] std::string_view fr, [[maybe_unused]] std::string_view zhHans,
                         [[maybe_unused]] std::string_view de, [[maybe_unused]] std::string_view it,
                         [[maybe_unused]] std::string_view pt, [[maybe_unused]] std::string_view ja)
#if HALCYRA_ENGLISH_TEXTS_ONLY
        : texts { en }
#else
        : texts { en, es, fr, zhHans, de, it, pt, ja }
#endif
    {
    }

    std::string_view texts[GAME_LANGUAGE_COUNT];

    // The language's text; empty where it has none (yet).
    std::string_view In(const GameLanguage& language) const { return texts[language.column]; }
};

// One interface text; the labels showing it break it into lines.
struct AppTextEntry {
    std::string_view key;
    AppTextRow texts;
};

// Indexed by Category::Id.
std::span<const AppTextRow, Category::COUNT> GetCategoryNameRows();
std::span<const AppTextRow, Category::COUNT> GetCategoryDescriptionRows();

// Indexed by Subcategory::Id.
std::span<const AppTextRow, Subcategory::COUNT> GetSubcategoryNameRows();

// Every interface key, sorted by key (ordinal order) so it can be searched.
std::span<const AppTextEntry> GetAppTextEntries();

// One language column of every table, in the tables' order (a text pack's);
// the views must live for the whole run. False, and nothing changed, when a
// count differs from the table's.
struct AppTextColumn {
    std::span<const std::string_view> categoryNames;
    std::span<const std::string_view> categoryDescriptions;
    std::span<const std::string_view> subcategoryNames;
    std::span<const std::string_view> interfaceTexts; // in GetAppTextEntries() order
};
bool SetAppTextColumn(int column, const AppTextColumn& texts);
