// The built-in card catalogue as compiled into the game: 300 match records and
// the 3 tutorial records, each with its description in every language the game offers.
#pragma once

#include "model/catalogue/GameLanguages.h"

#include <span>
#include <vector>
#include <string_view>

struct CatalogueRecord {
    int year;
    std::string_view icon;        // CardIcon name
    std::string_view category;    // Category::Id identifier name
    std::string_view subcategory; // Subcategory::Id identifier name
    // By GameLanguage::column; an empty text where a language has none (or
    // none yet: the browser build carries English only, until the
    // language's text pack is installed).
    std::string_view description[GAME_LANGUAGE_COUNT];

    // The description in a column, English where that one is empty (no card
    // is meant to be: a language's pack not installed yet).
    std::string_view In(int column) const { return description[column].empty() ? description[0] : description[column]; }
};

// Number of description columns of a record: one per offered language, in
// the order of their columns (English first).
inline constexpr int CATALOGUE_LANGUAGE_COUNT = GAME_LANGUAGE_COUNT;

// The description column of a language: its own, or English (0) for a
// language the catalogue is not written in.
int CatalogueColumnOf(VestrelLanguage language);
// Whether the catalogue is written in the language (English included).
bool CatalogueHasLanguage(VestrelLanguage language);

// The match catalogue: 300 records sorted by year, in catalogue order. Parsed
// once, on first use; the views point into data that lives for the whole run.
std::span<const CatalogueRecord> GetBuiltInCatalogue();

// The 3 tutorial records (1980, 2007, 2011), in deal order.
std::span<const CatalogueRecord> GetTutorialCatalogue();

// Fills one language column of both catalogues (a text pack's), in catalogue
// order; the views must live for the whole run. False, and nothing changed,
// when a count differs from the catalogue's.
bool SetCatalogueColumn(int column, std::span<const std::string_view> cards, std::span<const std::string_view> tutorial);

// Parses tab-separated catalogue text (a header line, then one record per line:
// year, icon, category, subcategory, then one text per language in column
// order, English first) and
// appends the records to `records`. A malformed line is logged with `sourceName`
// and its line number and skipped. Exposed so the parser can be tested on small
// fixtures; the views point into `text`.
void ParseCatalogueText(std::string_view text, std::string_view sourceName,
                        std::vector<CatalogueRecord>& records);
