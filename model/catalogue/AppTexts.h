// The game's own text tables in every language it offers: category names
// and descriptions, subcategory names and the interface texts looked up by key.
// AppTextProvider reads them; nothing else should.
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
    std::string_view texts[GAME_LANGUAGE_COUNT];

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
