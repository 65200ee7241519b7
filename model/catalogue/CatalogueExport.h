// Prints the built-in catalogue of one language as tab-separated lines, for
// translators and reviewers (`halcyra --export-catalogue LANG`).
#pragma once

#include <ostream>
#include <string_view>

// Writes one line per card in catalogue order: year, icon, category key,
// subcategory identifier name, description in `languageCode` (the code of an
// offered language: "en", "zhHans", ...). Returns 0; for any other code writes a one-line error to `err`,
// nothing to `out`, and returns 2.
int ExportCatalogue(std::string_view languageCode, std::ostream& out, std::ostream& err);
