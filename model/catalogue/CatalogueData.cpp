// Parses the catalogue tables embedded in the binary at build time into static
// records, once, on first use.
#include "model/catalogue/CatalogueData.h"

#include <charconv>
#include <cstddef>
#include <string>

#include "engine/Log.h"

// Defined in the generated source that embeds model/catalogue/*.tsv.
extern const unsigned char CATALOGUE_CARDS_TSV[];
extern const std::size_t CATALOGUE_CARDS_TSV_SIZE;
extern const unsigned char CATALOGUE_TUTORIAL_TSV[];
extern const std::size_t CATALOGUE_TUTORIAL_TSV_SIZE;

namespace {

// Four leading columns (year, icon, category, subcategory) come before the texts, so eight
// languages make 12 columns.
constexpr int COLUMN_COUNT = 4 + CATALOGUE_LANGUAGE_COUNT;
// The English description is the last column a record cannot do without;
// missing translation columns read as empty texts.
constexpr int REQUIRED_COLUMN_COUNT = 5;

// Wraps the bytes without copying them, and the explicit length means no terminating zero is
// needed. The records' views point straight into the embedded array.
std::string_view EmbeddedText(const unsigned char* bytes, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(bytes), size);
}

// The whole field must be a number: from_chars stops at the first character that does not fit, so
// "1980x" leaves ptr short of end and is refused, as is a number too large for int.
bool ParseYear(std::string_view text, int& year) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, year);
    return ec == std::errc() && ptr == end;
}

// Splits one line at tabs; returns the number of columns found, or
// COLUMN_COUNT + 1 when there are too many.
int SplitColumns(std::string_view line, std::string_view (&columns)[COLUMN_COUNT]) {
    int count = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        // Tested before anything is stored, so a thirteenth field is never written past the array.
        // A line of 12 fields returns 12 at its last one, while one more tab, even with nothing
        // after it, gives 13.
        if (count == COLUMN_COUNT) {
            return COLUMN_COUNT + 1;
        }
        if (tab == std::string_view::npos) {
            // The rest of the line is the last column. After a trailing tab it is an empty text
            // that still counts: "a" followed by a tab gives 2.
            columns[count++] = line.substr(start);
            return count;
        }
        columns[count++] = line.substr(start, tab - start);
        start = tab + 1;
    }
}

std::vector<CatalogueRecord> ParseEmbedded(const unsigned char* bytes, std::size_t size,
                                           std::string_view sourceName) {
    std::vector<CatalogueRecord> records;
    ParseCatalogueText(EmbeddedText(bytes, size), sourceName, records);
    return records;
}

}  // namespace

void ParseCatalogueText(std::string_view text, std::string_view sourceName,
                        std::vector<CatalogueRecord>& records) {
    // A UTF-8 byte order mark left by an editor is not part of the header.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // For a last line without a newline this goes one past the size, which ends the loop.
        start = end + 1;
        // Counted before any line is passed over, so the header and empty lines are included and
        // the logged number is the line's place in the text.
        ++lineNumber;
        // With Windows line endings the carriage return would otherwise stay at the end of the
        // last column.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // The first line names the columns.
        if (lineNumber == 1 || line.empty()) {
            continue;
        }
        std::string_view columns[COLUMN_COUNT];
        int count = SplitColumns(line, columns);
        CatalogueRecord record{};
        std::string problem;
        // The checks run from the column count to the single fields, and the first one that fails
        // names the problem. Fields the line does not have are empty views, so nothing unset is
        // read.
        if (count < REQUIRED_COLUMN_COUNT || count > COLUMN_COUNT) {
            problem = "expected " + std::to_string(COLUMN_COUNT) + " tab-separated columns";
        } else if (!ParseYear(columns[0], record.year)) {
            problem = "year is not a number";
        } else if (columns[1].empty() || columns[2].empty() || columns[3].empty()) {
            problem = "icon, category or subcategory is empty";
        } else if (columns[4].empty()) {
            problem = "English description is empty";
        }
        if (!problem.empty()) {
            engine::Log("Catalogue " + std::string(sourceName) + " line " +
                             std::to_string(lineNumber) + " skipped: " + problem);
            continue;
        }
        record.icon = columns[1];
        record.category = columns[2];
        record.subcategory = columns[3];
        // Column 4 is English, language 0. A line of five columns fills only that one; languages 1
        // to 7 stay empty, and CatalogueRecord::In then gives the English text.
        for (int language = 0; language < CATALOGUE_LANGUAGE_COUNT; ++language) {
            int column = 4 + language;
            record.description[language] = column < count ? columns[column] : std::string_view();
        }
        records.push_back(record);
    }
}

namespace {

// Changeable, because SetCatalogueColumn writes into the same records that GetBuiltInCatalogue
// hands out. The vector must not grow or shrink after the first use, or spans already handed out
// would dangle.
std::vector<CatalogueRecord>& BuiltInRecords() {
    static std::vector<CatalogueRecord> records =
        ParseEmbedded(CATALOGUE_CARDS_TSV, CATALOGUE_CARDS_TSV_SIZE, "cards.tsv");
    return records;
}

std::vector<CatalogueRecord>& TutorialRecords() {
    static std::vector<CatalogueRecord> records =
        ParseEmbedded(CATALOGUE_TUTORIAL_TSV, CATALOGUE_TUTORIAL_TSV_SIZE, "tutorial.tsv");
    return records;
}

}  // namespace

std::span<const CatalogueRecord> GetBuiltInCatalogue() {
    return BuiltInRecords();
}

std::span<const CatalogueRecord> GetTutorialCatalogue() {
    return TutorialRecords();
}

bool SetCatalogueColumn(int column, std::span<const std::string_view> cards, std::span<const std::string_view> tutorial) {
    // Both tables are parsed here if nothing has used them yet. The sizes compared below are those
    // of the accepted records, so if one of 300 card lines was skipped, a pack of 300 texts is
    // refused.
    std::vector<CatalogueRecord>& built = BuiltInRecords();
    std::vector<CatalogueRecord>& first = TutorialRecords();
    // Every check stands before the first write, so a wrong tutorial count cannot leave the cards
    // already changed.
    if (column < 0 || column >= CATALOGUE_LANGUAGE_COUNT || cards.size() != built.size() ||
        tutorial.size() != first.size()) {
        return false;
    }
    // Texts are matched by position alone: text i goes to record i. They replace the old ones in
    // place, so spans handed out earlier show them too.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        built[i].description[column] = cards[i];
    }
    for (std::size_t i = 0; i < tutorial.size(); ++i) {
        first[i].description[column] = tutorial[i];
    }
    return true;
}

int CatalogueColumnOf(VestrelLanguage language)
{
    // A language that is not offered gets the first row of the language table, whose column is 0.
    return GetGameLanguage(language).column;
}

bool CatalogueHasLanguage(VestrelLanguage language)
{
    // Tells a real English column from the fallback, which CatalogueColumnOf cannot. It does not
    // say whether the column's texts are filled yet.
    return IsGameLanguage(language);
}
