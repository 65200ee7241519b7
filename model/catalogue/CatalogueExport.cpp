// Tab-separated export of the built-in catalogue in one language.
#include "model/catalogue/CatalogueExport.h"

#include <optional>
#include <string>

#include "model/Category.h"
#include "model/catalogue/CatalogueData.h"
#include "model/catalogue/GameLanguages.h"

namespace {

// Turns the identifier name stored in a record into the category's preferences name, the key the
// export prints.
std::string CategoryKey(std::string_view identifierName) {
    std::optional<Category::Id> id = Category::NameToId(identifierName);
    // An unknown identifier cannot come from the shipped tables; show it as it is.
    return id ? Category::GetPreferencesName(*id) : std::string(identifierName);
}

std::string LanguageCodes() {
    std::string codes;
    for (const GameLanguage& language : GetGameLanguages()) {
        // The list is empty only before the first code, so the separator stands between codes:
        // "en, es, zhHans", in the table's order.
        codes += codes.empty() ? "" : ", ";
        codes += language.code;
    }
    return codes;
}

}  // namespace

int ExportCatalogue(std::string_view languageCode, std::ostream& out, std::ostream& err) {
    const GameLanguage* language = FindGameLanguage(languageCode);
    if (!language) {
        err << "Unknown catalogue language \"" << languageCode << "\" (use one of " << LanguageCodes() << ")\n";
        return 2;
    }
    for (const CatalogueRecord& record : GetBuiltInCatalogue()) {
        // Reads the column directly and not through CatalogueRecord::In, so a missing translation
        // shows as an empty last field instead of passing for English.
        out << record.year << '\t' << record.icon << '\t' << CategoryKey(record.category) << '\t'
            << record.subcategory << '\t' << record.description[language->column] << '\n';
    }
    return 0;
}
