// Tab-separated export of the built-in catalogue in one language.
#include "model/catalogue/CatalogueExport.h"

#include <array>
#include <utility>

#include "model/catalogue/CatalogueData.h"

namespace {

// Catalogue column of each language code.
constexpr std::array<std::pair<std::string_view, int>, CATALOGUE_LANGUAGE_COUNT> LANGUAGE_COLUMNS{{
    {"en", 0},
    {"es", 1},
    {"fr", 2},
    {"zhHans", 3},
}};

// The preferences key of each built-in category, by identifier name. Kept
// here so the export does not need the model classes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> CATEGORY_KEYS{{
    {"Art", "art"},
    {"Celebrities", "celebrities"},
    {"Cinema", "cinema"},
    {"ScienceTechnology", "sciencetechnology"},
    {"Sports", "sports"},
    {"WarAndPeace", "war"},
}};

std::string_view CategoryKey(std::string_view identifierName) {
    for (const auto& [name, key] : CATEGORY_KEYS) {
        if (name == identifierName) {
            return key;
        }
    }
    // An unknown identifier cannot come from the shipped tables; show it as it is.
    return identifierName;
}

}  // namespace

int ExportCatalogue(std::string_view languageCode, std::ostream& out, std::ostream& err) {
    int column = -1;
    for (const auto& [code, index] : LANGUAGE_COLUMNS) {
        if (code == languageCode) {
            column = index;
        }
    }
    if (column < 0) {
        err << "Unknown catalogue language \"" << languageCode << "\" (use en, es, fr or zhHans)\n";
        return 2;
    }
    for (const CatalogueRecord& record : GetBuiltInCatalogue()) {
        out << record.year << '\t' << record.icon << '\t' << CategoryKey(record.category) << '\t'
            << record.subcategory << '\t' << record.description[column] << '\n';
    }
    return 0;
}
