// Writing a language's text pack from the tables, and the fingerprint of the
// English texts a pack is laid out by. Kept apart from the installing side so
// the browser build's pack writer links the tables alone.
#include "model/catalogue/TextPack.h"

#include <cstdio>
#include <span>
#include <unordered_map>

#include "framework/text/TextTable.h"
#include "model/catalogue/AppTexts.h"
#include "model/catalogue/CatalogueData.h"

namespace {

// The reverse of Reader::Text; the two must change together. Escaping the backslash itself keeps a
// text that really holds a backslash and an "n" apart from a line break. Other bytes pass
// unchanged, UTF-8 sequences included.
void AppendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
}

// The reader finds the next section by counting lines, so `count` must be exactly the number of
// lines written after this head.
void AppendSection(std::string& out, std::string_view name, size_t count)
{
    out += name;
    out += ' ';
    out += std::to_string(count);
    out += '\n';
}

template <size_t N>
void AppendRows(std::string& out, std::string_view name, std::span<const AppTextRow, N> rows, int column)
{
    AppendSection(out, name, rows.size());
    for (const AppTextRow& row : rows) {
        // An empty text still gets its line; skipping it would shift every later text onto the
        // wrong row.
        AppendEscaped(out, row.texts[column]);
        out += '\n';
    }
}

// Only the descriptions are written. The years stay in the built-in tables and are covered by the
// fingerprint instead.
void AppendRecords(std::string& out, std::string_view name, std::span<const CatalogueRecord> records, int column)
{
    AppendSection(out, name, records.size());
    for (const CatalogueRecord& record : records) {
        AppendEscaped(out, record.description[column]);
        out += '\n';
    }
}

// A 64-bit FNV-1a hash, wrapping on overflow. Any change to its constants or steps changes every
// fingerprint, and packs already written are then refused.
struct Fingerprint {
    std::uint64_t hash = 14695981039346656037ull;

    void Add(std::string_view text)
    {
        for (char c : text) {
            // Where char is signed, a byte such as 0xC3 would widen to 0xFFFFFFFFFFFFFFC3 and give
            // another hash than elsewhere; the cast keeps it at 0xC3.
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        // The byte 0xff never occurs in UTF-8, so no text can imitate this end mark.
        hash ^= 0xffu; // ends every piece, so "ab"+"c" differs from "a"+"bc"
        hash *= 1099511628211ull;
    }
};

}

std::string TextPack::FileName(const GameLanguage& language)
{
    return "texts-" + std::string(language.code) + ".txt";
}

// Adds each table's name, size and English texts in a fixed order, so adding, removing, moving or
// rewording a row gives another value.
std::uint64_t TextPack::EnglishFingerprint()
{
    Fingerprint f;
    auto rows = [&](std::string_view name, auto table) {
        f.Add(name);
        f.Add(std::to_string(table.size()));
        for (const AppTextRow& row : table)
            f.Add(row.texts[0]);
    };
    rows("categories", GetCategoryNameRows());
    rows("descriptions", GetCategoryDescriptionRows());
    rows("subcategories", GetSubcategoryNameRows());
    f.Add("interface");
    f.Add(std::to_string(GetAppTextEntries().size()));
    for (const AppTextEntry& entry : GetAppTextEntries()) {
        // With the key included, two entries with the same English text can't trade places
        // unnoticed.
        f.Add(entry.key);
        f.Add(entry.texts.texts[0]);
    }
    auto records = [&](std::string_view name, std::span<const CatalogueRecord> catalogue) {
        f.Add(name);
        f.Add(std::to_string(catalogue.size()));
        for (const CatalogueRecord& record : catalogue) {
            // A pack holds no years, but a changed year may mean another card at this place, so it
            // counts too.
            f.Add(std::to_string(record.year));
            f.Add(record.description[0]);
        }
    };
    records("cards", GetBuiltInCatalogue());
    records("tutorial", GetTutorialCatalogue());
    f.Add("framework");
    f.Add(std::to_string(GetTextKeyDefinitions().size()));
    for (const TextKeyDefinition& definition : GetTextKeyDefinitions()) {
        f.Add(definition.key);
        f.Add(definition.english);
    }
    return f.hash;
}

std::string TextPack::Write(const GameLanguage& language)
{
    // Sixteen digits and the terminating null.
    char fingerprint[17];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(EnglishFingerprint()));
    std::string out = "halcyra-texts 1 " + std::string(language.code) + " " + fingerprint + "\n";
    int column = language.column;
    AppendRows(out, "categories", GetCategoryNameRows(), column);
    AppendRows(out, "descriptions", GetCategoryDescriptionRows(), column);
    AppendRows(out, "subcategories", GetSubcategoryNameRows(), column);
    AppendSection(out, "interface", GetAppTextEntries().size());
    for (const AppTextEntry& entry : GetAppTextEntries()) {
        AppendEscaped(out, entry.texts.texts[column]);
        out += '\n';
    }
    AppendRecords(out, "cards", GetBuiltInCatalogue(), column);
    AppendRecords(out, "tutorial", GetTutorialCatalogue(), column);

    // The framework's texts the language has, by the key's place in its table.
    std::span<const TextKeyDefinition> definitions = GetTextKeyDefinitions();
    // The map's keys are views into the definitions; should a key appear twice, emplace keeps its
    // first index.
    std::unordered_map<std::string_view, size_t> indexOf;
    for (size_t i = 0; i < definitions.size(); ++i)
        indexOf.emplace(definitions[i].key, i);
    // Gathered apart from `out`, because the section's head needs the count, which is known only
    // after the last row.
    std::string rows;
    size_t count = 0;
    for (std::span<const LanguageTexts> list : { GetGameLanguageTexts(), GetOtherLanguageTexts() }) {
        for (const LanguageTexts& texts : list) {
            if (texts.language != language.language)
                continue;
            for (const TextRow& row : texts.rows) {
                auto at = indexOf.find(row.key);
                // A key outside the definitions has no index to write; it is left out of the count
                // as well, so head and lines agree.
                if (at == indexOf.end())
                    continue;
                rows += std::to_string(at->second);
                rows += '\t';
                AppendEscaped(rows, row.text);
                rows += '\n';
                ++count;
            }
        }
    }
    // Written even for a count of 0, as Install refuses a pack without this head.
    AppendSection(out, "framework", count);
    out += rows;
    return out;
}
