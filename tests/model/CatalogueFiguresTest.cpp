// Checks the compiled card catalogue against its fixed figures: counts per year,
// century, category and subcategory, icons, the sample and tutorial records, the
// four parallel languages, and the tab-separated export.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/CardIcon.h"
#include "model/Category.h"
#include "model/Subcategory.h"
#include "model/catalogue/CatalogueData.h"
#include "model/catalogue/CatalogueExport.h"
#include "model/catalogue/GameLanguages.h"

namespace {

// One measured value beside the value it must have. A yes-or-no figure is stored as 1 or 0, and
// the name is what a failed check prints.
struct Figure {
    std::string name;
    long actual;
    long expected;
};

using Counts = std::map<std::string, long>;

// A missing key reads as 0 instead of failing, which lets the tables below expect 0 for a century,
// category or year size that has no cards. It uses find because operator[] would insert the key
// and does not work on a const map.
long CountOf(const Counts& counts, const std::string& key) {
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

// Every figure of the catalogue, measured on the compiled records, next to the
// value it must have.
std::vector<Figure> MeasureFigures(std::span<const CatalogueRecord> records) {
    std::map<int, long> perYear;
    Counts perCentury, perCategory, perPair;
    // The sets hold views into the records' text, not copies, so they are good only as long as the
    // records are.
    std::set<std::string_view> icons, subcategories;
    for (const CatalogueRecord& r : records) {
        ++perYear[r.year];
        // Integer division drops the last two digits: 1989 / 100 * 100 is 1900, giving "1900s".
        // The year 2000 therefore counts in the "2000s".
        ++perCentury[std::to_string(r.year / 100 * 100) + "s"];
        ++perCategory[std::string(r.category)];
        ++perPair[std::string(r.category) + "/" + std::string(r.subcategory)];
        icons.insert(r.icon);
        subcategories.insert(r.subcategory);
    }
    Counts histogram;
    // Turns cards per year into years per card count: a year with three cards adds one to the
    // entry "3". The count becomes a string so that CountOf can read this map too.
    for (const auto& [year, count] : perYear) {
        ++histogram[std::to_string(count)];
    }
    // The comparison is strict, so neighbours of the same year are in order and only a step back
    // to an earlier year makes this false.
    bool sorted = std::is_sorted(records.begin(), records.end(),
                                 [](const CatalogueRecord& a, const CatalogueRecord& b) { return a.year < b.year; });

    std::vector<Figure> figures = {
        {"records", static_cast<long>(records.size()), 300},
        {"sorted by year", sorted, 1},
        {"distinct years", static_cast<long>(perYear.size()), 125},
        {"first year", perYear.empty() ? 0 : perYear.begin()->first, 1173},
        {"last year", perYear.empty() ? 0 : perYear.rbegin()->first, 2018},
        {"cards in 2016", perYear[2016], 9},
        {"distinct icons", static_cast<long>(icons.size()), 65},
    };
    // The expected values agree with the totals above: the year counts add up to 125 distinct
    // years, and each size times its years adds up to 300 cards. Changing one card's year usually
    // moves two of these rows.
    const std::vector<std::pair<std::string, long>> yearSizes = {
        {"1", 64}, {"2", 21}, {"3", 9}, {"4", 12}, {"5", 9}, {"6", 2}, {"7", 3}, {"8", 4}, {"9", 1}, {"10", 0}};
    for (const auto& [size, years] : yearSizes) {
        figures.push_back({"years with " + size + " cards", CountOf(histogram, size), years});
    }
    // These add up to the 300 records, so a card moved to another century changes two rows.
    const std::vector<std::pair<std::string, long>> centuries = {
        {"1000s", 0}, {"1100s", 1}, {"1200s", 1}, {"1300s", 0}, {"1400s", 1}, {"1500s", 4},
        {"1600s", 3}, {"1700s", 7}, {"1800s", 22}, {"1900s", 164}, {"2000s", 97}};
    for (const auto& [century, count] : centuries) {
        figures.push_back({"cards in the " + century, CountOf(perCentury, century), count});
    }
    // These too add up to 300. User is listed with 0 because no built-in card may carry that
    // category.
    const std::vector<std::pair<std::string, long>> categories = {
        {"Art", 60}, {"Celebrities", 46}, {"Cinema", 56}, {"ScienceTechnology", 46},
        {"Sports", 52}, {"WarAndPeace", 40}, {"User", 0}};
    for (const auto& [category, count] : categories) {
        figures.push_back({category + " cards", CountOf(perCategory, category), count});
    }
    // Each category's pairs add up to its figure above: Cinema has 42 + 11 + 3 = 56. A card given
    // another subcategory changes rows here but leaves the category's own count alone.
    const std::vector<std::pair<std::string, long>> pairs = {
        {"Art/Music", 20}, {"Art/Painting", 14}, {"Art/Nobel", 9}, {"Art/Comic", 7},
        {"Art/Architecture", 6}, {"Art/Foundation", 3}, {"Art/Sculpture", 1},
        {"Celebrities/Death", 19}, {"Celebrities/Birth", 13}, {"Celebrities/Divorce", 3},
        {"Celebrities/Wedding", 3}, {"Celebrities/MagazineCover", 2}, {"Celebrities/USA", 2},
        {"Celebrities/Formula1", 1}, {"Celebrities/Fortunes", 1}, {"Celebrities/Painting", 1},
        {"Celebrities/Politics", 1},
        {"Cinema/MovieShowRelease", 42}, {"Cinema/Oscar", 11}, {"Cinema/Razzie", 3},
        {"ScienceTechnology/ConsoleGameRelease", 14}, {"ScienceTechnology/Foundation", 7},
        {"ScienceTechnology/Inventions", 5}, {"ScienceTechnology/CivilEngineering", 4},
        {"ScienceTechnology/Catastrophe", 3}, {"ScienceTechnology/Airlines", 2},
        {"ScienceTechnology/Apps", 2}, {"ScienceTechnology/ComputerScience", 2},
        {"ScienceTechnology/Discoveries", 2}, {"ScienceTechnology/Space", 2},
        {"ScienceTechnology/Books", 1}, {"ScienceTechnology/Nobel", 1},
        {"ScienceTechnology/Presentations", 1},
        {"Sports/Formula1", 11}, {"Sports/Olympics", 11}, {"Sports/Soccer", 10}, {"Sports/Golf", 4},
        {"Sports/Basketball", 3}, {"Sports/Boxing", 2}, {"Sports/MotoGP", 2}, {"Sports/Tennis", 2},
        {"Sports/AmericanFootball", 1}, {"Sports/BoatRace", 1}, {"Sports/BodyBuilding", 1},
        {"Sports/Chess", 1}, {"Sports/Cycling", 1}, {"Sports/RacingCars", 1}, {"Sports/Skateboard", 1},
        {"WarAndPeace/WWII", 15}, {"WarAndPeace/Nobel", 6}, {"WarAndPeace/AmericaIndependenceWar", 4},
        {"WarAndPeace/Battle", 3}, {"WarAndPeace/AmericanCivilWar", 2}, {"WarAndPeace/Cuba", 2},
        {"WarAndPeace/GulfWarI", 2}, {"WarAndPeace/VietnamWar", 2}, {"WarAndPeace/ColdWar", 1},
        {"WarAndPeace/Death", 1}, {"WarAndPeace/Documents", 1}, {"WarAndPeace/FrenchRevolution", 1}};
    long listed = 0;
    for (const auto& [pair, count] : pairs) {
        figures.push_back({pair + " cards", CountOf(perPair, pair), count});
        // Adds the expected counts, not the measured ones, so the sum is fixed at 300 by the
        // table. A new card in an unlisted pair gives 301 - 300 = 1 in the figure below; a card
        // that moves to an unlisted pair shows as one too few in the pair it left.
        listed += count;
    }
    // No record may sit in a category/subcategory pair the list above leaves out.
    figures.push_back({"cards outside the listed pairs", static_cast<long>(records.size()) - listed, 0});
    // The set holds a name once however many cards use it, so this figure is 0 or 1: whether the
    // subcategory is used at all, not how often.
    for (std::string_view unused : {"WWI", "Spain", "France", "SocialWork"}) {
        figures.push_back({"uses of " + std::string(unused), static_cast<long>(subcategories.count(unused)), 0});
    }
    return figures;
}

// The fields expected of one catalogue record. The English description is the key by which the
// record is found, so samples may stand in any order.
struct Sample {
    int year;
    std::string_view description;
    std::string_view icon;
    std::string_view category;
    std::string_view subcategory;
};

}  // namespace

TEST(CatalogueFiguresTest, EveryFigureMatches) {
    // The check inside does not stop the test, so one run names every figure that is off. That
    // helps after an edit to the table, when several usually move together.
    for (const Figure& figure : MeasureFigures(GetBuiltInCatalogue())) {
        EXPECT_EQ(figure.actual, figure.expected) << figure.name;
    }
}

TEST(CatalogueFiguresTest, EveryRecordUsesKnownVocabulary) {
    std::vector<std::string> iconNames = CardIcon::GetAllIconNames();
    // The set's views point into iconNames, so that vector must stay alive and unchanged while the
    // set is in use.
    std::set<std::string_view> icons(iconNames.begin(), iconNames.end());
    for (const CatalogueRecord& r : GetBuiltInCatalogue()) {
        EXPECT_TRUE(icons.count(r.icon)) << r.year << " " << r.description[0] << ": icon " << r.icon;
        // A name can be known and still be refused: User is a valid category, but not for a
        // built-in card. The id is read only after has_value, since && stops at the first false.
        auto category = Category::NameToId(r.category);
        EXPECT_TRUE(category.has_value() && *category != Category::Id::User)
            << r.year << " " << r.description[0] << ": category " << r.category;
        EXPECT_TRUE(Subcategory::NameToId(r.subcategory).has_value())
            << r.year << " " << r.description[0] << ": subcategory " << r.subcategory;
        // size counts bytes, not characters, so a letter outside ASCII uses up more than one of
        // the 62. A text of exactly 62 bytes passes.
        EXPECT_LE(r.description[0].size(), 62u) << "too long for a card: " << r.description[0];
    }
}

TEST(CatalogueFiguresTest, SampleRecordsAreWordForWord) {
    const Sample samples[] = {
        {1173, "The building of the Leaning Tower of Pisa begins", "pisatower", "Art", "Architecture"},
        {1571, "The Battle of Lepanto takes place", "cannon", "WarAndPeace", "Battle"},
        {1877, "The first Wimbledon Championship is held", "tennis", "Sports", "Tennis"},
        {1891, "Basketball is invented", "basketball", "Sports", "Basketball"},
        {1912, "The RMS Titanic sinks", "titanic", "ScienceTechnology", "Catastrophe"},
        {1989, "The Berlin Wall falls", "berlinwall", "WarAndPeace", "ColdWar"},
        {1969, "The Woodstock festival takes place", "microphone", "Art", "Music"},
        {2009, "Instant messaging app WhatsApp is released", "mobilemessagingapp", "ScienceTechnology", "Apps"},
    };
    auto catalogue = GetBuiltInCatalogue();
    for (const Sample& sample : samples) {
        // Takes the first record with this text. That identifies one card because
        // EveryLanguageIsParallel checks that no description occurs twice in a language.
        auto it = std::find_if(catalogue.begin(), catalogue.end(),
                               [&](const CatalogueRecord& r) { return r.description[0] == sample.description; });
        // Stops here when the text is not found, since the lines below read through the iterator.
        ASSERT_NE(it, catalogue.end()) << sample.description;
        EXPECT_EQ(it->year, sample.year) << sample.description;
        EXPECT_EQ(it->icon, sample.icon) << sample.description;
        EXPECT_EQ(it->category, sample.category) << sample.description;
        EXPECT_EQ(it->subcategory, sample.subcategory) << sample.description;
    }
}

TEST(CatalogueFiguresTest, TutorialCardsCopyTheirCatalogueRecords) {
    struct TutorialCard {
        // Counts from 1, so the first card's 127 is element 126 of the catalogue.
        size_t recordNumber;
        int year;
        std::string_view icon;
        std::string_view category;
        std::string_view subcategory;
    };
    const TutorialCard cards[] = {
        {127, 1980, "death", "Celebrities", "Death"},
        {236, 2007, "ipod", "ScienceTechnology", "Presentations"},
        {259, 2011, "tv", "Cinema", "MovieShowRelease"},
    };
    auto catalogue = GetBuiltInCatalogue();
    auto tutorial = GetTutorialCatalogue();
    ASSERT_EQ(tutorial.size(), 3u);
    // 259 is the highest record number in the table, so this check covers the indexing of all
    // three.
    ASSERT_GE(catalogue.size(), 259u);
    for (size_t i = 0; i < 3; ++i) {
        const CatalogueRecord& record = catalogue[cards[i].recordNumber - 1];
        SCOPED_TRACE("record " + std::to_string(cards[i].recordNumber));
        EXPECT_EQ(record.year, cards[i].year);
        EXPECT_EQ(record.icon, cards[i].icon);
        EXPECT_EQ(record.category, cards[i].category);
        EXPECT_EQ(record.subcategory, cards[i].subcategory);
        // The catalogue record is checked against the fixed values first and the tutorial card
        // against the record second. A record inserted early in the table shifts the numbers and
        // fails the first group; an edit made in only one of the two tables fails this one.
        EXPECT_EQ(tutorial[i].year, record.year);
        EXPECT_EQ(tutorial[i].icon, record.icon);
        EXPECT_EQ(tutorial[i].category, record.category);
        EXPECT_EQ(tutorial[i].subcategory, record.subcategory);
        for (int language = 0; language < CATALOGUE_LANGUAGE_COUNT; ++language) {
            EXPECT_EQ(tutorial[i].description[language], record.description[language]) << "language " << language;
        }
    }
}

// The language versions share year, icon, category and subcategory by
// construction (one table); what can go wrong is a missing or duplicated text.
TEST(CatalogueFiguresTest, EveryLanguageIsParallel) {
    // Code by column, for the failure messages. It is filled through row.column because the order
    // of the rows need not be the order of the columns.
    std::vector<std::string_view> languages(CATALOGUE_LANGUAGE_COUNT);
    for (const GameLanguage& row : GetGameLanguages()) {
        languages[row.column] = row.code;
    }
    for (int language = 0; language < CATALOGUE_LANGUAGE_COUNT; ++language) {
        std::set<std::string_view> seen;
        long missing = 0;
        for (const CatalogueRecord& r : GetBuiltInCatalogue()) {
            // An empty text is counted and then skipped; otherwise the second one would also be
            // reported as a text used twice.
            if (r.description[language].empty()) {
                ++missing;
                continue;
            }
            // insert reports false when the text is already in the set, which is how a duplicate
            // is found. The set is new for each language, so a name spelt alike in two languages
            // is no duplicate.
            EXPECT_TRUE(seen.insert(r.description[language]).second)
                << languages[language] << " text used twice: " << r.description[language];
        }
        // The tutorial cards repeat texts of the catalogue, so they are checked only for missing
        // ones and kept out of the duplicate check.
        for (const CatalogueRecord& r : GetTutorialCatalogue()) {
            missing += r.description[language].empty() ? 1 : 0;
        }
        EXPECT_EQ(missing, 0) << "records without a " << languages[language] << " text";
    }
}

TEST(CatalogueFiguresTest, ExportPrintsOneTabSeparatedLinePerCard) {
    auto catalogue = GetBuiltInCatalogue();
    for (const GameLanguage& language : GetGameLanguages()) {
        std::string_view code = language.code;
        std::ostringstream out, err;
        EXPECT_EQ(ExportCatalogue(code, out, err), 0) << code;
        EXPECT_EQ(err.str(), "") << code;
        std::istringstream lines(out.str());
        std::string line;
        size_t index = 0;
        while (std::getline(lines, line)) {
            // Stops before reading past the catalogue when the export prints too many lines. Too
            // few are caught by the count after the loop.
            ASSERT_LT(index, catalogue.size()) << code;
            // The index moves on here, so the messages below give the line number counted from 1.
            const CatalogueRecord& r = catalogue[index++];
            auto category = Category::NameToId(r.category);
            ASSERT_TRUE(category.has_value());
            int column = FindGameLanguage(code)->column;
            // The category is printed under its preferences name, reached through the id, and not
            // copied from the record. The text comes from the column of the language asked for.
            std::string expected = std::to_string(r.year) + "\t" + std::string(r.icon) + "\t" +
                                   Category::GetPreferencesName(*category) + "\t" + std::string(r.subcategory) +
                                   "\t" + std::string(r.description[column]);
            EXPECT_EQ(line, expected) << code << " line " << index;
        }
        EXPECT_EQ(index, catalogue.size()) << code;
    }
}

// A code must match exactly: another case, a shortened form or an empty code is refused with
// result 2. Nothing may reach the output stream then, so a caller who redirects it gets no
// half-made table.
TEST(CatalogueFiguresTest, ExportRejectsUnknownLanguage) {
    for (std::string_view code : {"", "ja-JP", "EN", "zh", "zhHant"}) {
        std::ostringstream out, err;
        EXPECT_EQ(ExportCatalogue(code, out, err), 2) << code;
        EXPECT_EQ(out.str(), "") << code;
        std::string message = err.str();
        EXPECT_FALSE(message.empty()) << code;
        // Exactly one line break means the message is a single finished line.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}
