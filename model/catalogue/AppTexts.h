// The game's own text tables in the four catalogue languages: category names
// and descriptions, subcategory names and the interface texts looked up by key.
// AppTextProvider reads them; nothing else should.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/Category.h"
#include "model/Subcategory.h"

// One text in the four languages the game is written in.
struct AppTextRow {
    std::string_view english;
    std::string_view spanish;
    std::string_view french;
    std::string_view chinese; // Simplified Chinese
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
