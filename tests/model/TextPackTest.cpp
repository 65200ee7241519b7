// A language's text pack, as the browser build fetches it: written from the
// full tables, it brings back every text of the language (those meant empty
// too) into tables that lack them, and a pack that is not a whole pack of
// this build's texts in that language is refused with the tables untouched.
// (The browser build's English until a pack comes is its browser tests'.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/text/TextProvider.h"
#include "framework/text/TextTable.h"
#include "model/catalogue/AppTextProvider.h"
#include "model/catalogue/AppTexts.h"
#include "model/catalogue/CatalogueData.h"
#include "model/catalogue/GameLanguages.h"
#include "model/catalogue/TextPack.h"

namespace {

// Every text of one language the tables give, through the readers the game uses.
struct Shown {
    // One flat list in a fixed order: category names and descriptions in turn, subcategories, app
    // texts, built-in cards, tutorial cards, framework texts. Two lists of the same language can
    // therefore be compared place by place, and the number in a failure message counts through
    // this order.
    std::vector<std::string> texts;

    // Reads the tables as they are at the moment of the call and keeps copies, so a result stays
    // as it was when the tables are replaced afterwards.
    static Shown Of(const GameLanguage& language)
    {
        Shown s;
        // Ids are made from plain numbers, which needs the enumerators to run from 0 to COUNT - 1
        // without gaps.
        for (int id = 0; id < Category::COUNT; ++id) {
            s.texts.push_back(AppTextProvider::GetCategoryName(Category::Id(id), language.language));
            s.texts.push_back(AppTextProvider::GetCategoryDescription(Category::Id(id), language.language));
        }
        for (int id = 0; id < Subcategory::COUNT; ++id)
            s.texts.push_back(AppTextProvider::GetSubcategoryName(Subcategory::Id(id), language.language));
        for (const AppTextEntry& entry : GetAppTextEntries())
            s.texts.push_back(AppTextProvider::GetAppSpecificText(std::string(entry.key), language.language));
        for (const CatalogueRecord& record : GetBuiltInCatalogue())
            s.texts.emplace_back(record.In(language.column));
        for (const CatalogueRecord& record : GetTutorialCatalogue())
            s.texts.emplace_back(record.In(language.column));
        for (const TextKeyDefinition& key : GetTextKeyDefinitions()) {
            // Keys of another kind are passed over, so a difference in their texts would not show
            // in the comparison.
            if (key.kind == TextKind::Plain)
                s.texts.push_back(TextProvider::GetText(std::string(key.key), language.language));
        }
        return s;
    }
};

// Puts another text in every place of a language's column, so only an
// installed pack can bring the language's own back.
void Spoil(const GameLanguage& language)
{
    // Long enough for the longest span taken from it below. Its views point to a literal, which
    // outlives this vector.
    std::vector<std::string_view> x(GetAppTextEntries().size() + GetBuiltInCatalogue().size(), "x");
    // Gives the first n places without checking n, so n must not be larger than x.
    auto first = [&](size_t n) { return std::span<const std::string_view>(x.data(), n); };
    // A failed ASSERT ends this function but not the test that called it; the test is still marked
    // as failed.
    ASSERT_TRUE(SetAppTextColumn(language.column, AppTextColumn { first(Category::COUNT), first(Category::COUNT),
                                                                  first(Subcategory::COUNT),
                                                                  first(GetAppTextEntries().size()) }));
    ASSERT_TRUE(SetCatalogueColumn(language.column, first(GetBuiltInCatalogue().size()),
                                   first(GetTutorialCatalogue().size())));
    std::vector<TextRow> rows;
    for (const TextKeyDefinition& key : GetTextKeyDefinitions()) {
        // Only keys that have a text of the language's own are overwritten, so spoiling never
        // gives the language a text it did not have before.
        if (TextProvider::HasOwnText(std::string(key.key), language.language))
            rows.push_back(TextRow { key.key, "x" });
    }
    ASSERT_TRUE(TextProvider::AddOwnTexts(language.language, rows));
}

class TextPackTest : public ::testing::Test {
protected:
    // The sink holds a pointer to this fixture, so TearDown has to take it out again before the
    // fixture and its log are gone.
    void SetUp() override { engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); }); }
    void TearDown() override { engine::SetLogSink({}); }

    // Lines logged during the test: a successful install is expected to add none, a refused one
    // exactly one.
    std::vector<std::string> log;
};

}

TEST_F(TextPackTest, EveryLanguageComesBackWholeFromItsPack)
{
    const Shown english = Shown::Of(GetGameLanguages()[0]);
    for (const GameLanguage& language : GetGameLanguages()) {
        if (language.column == 0)
            continue;
        SCOPED_TRACE(std::string(language.code));
        const Shown before = Shown::Of(language);
        // Both the texts to compare with and the pack are taken before Spoil; a pack written
        // afterwards would carry the x texts.
        const std::string pack = TextPack::Write(language);
        EXPECT_EQ(TextPack::FileName(language), "texts-" + std::string(language.code) + ".txt");

        Spoil(language);
        // Makes sure Spoil changed something, since otherwise the comparison after the install
        // would pass without the pack having done anything.
        ASSERT_NE(Shown::Of(language).texts, before.texts);

        // The install also repairs the tables for whatever runs next in this process. The message
        // looks at the log only if it holds a line.
        ASSERT_TRUE(TextPack::Install(language, pack)) << (log.empty() ? "" : log.back());
        const Shown after = Shown::Of(language);
        // The loop below reads both lists by the same index, so a difference in length has to stop
        // the test first.
        ASSERT_EQ(after.texts.size(), before.texts.size());
        for (size_t i = 0; i < after.texts.size(); ++i)
            EXPECT_EQ(after.texts[i], before.texts[i]) << "text " << i;
        // Catches a table that gives the English texts in place of the language's own, which
        // comparing before with after would not notice.
        EXPECT_NE(after.texts, english.texts);
    }
    // The message is built only when the check fails, and then the log has a first line to show.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(TextPackTest, TextsWithLineBreaksTabsAndBackslashesSurvive)
{
    const GameLanguage& german = *FindGameLanguage("de");
    // The German table's own framework texts hold line breaks.
    const std::string pack = TextPack::Write(german);
    // A line break inside a text is written as a backslash and an n, so each text stays on one
    // line of the pack.
    ASSERT_NE(pack.find("\\n"), std::string::npos);
    std::string withOdd = pack;
    // The last app text as a whole line of the pack. It is searched for as it stands, so it must
    // hold no character that the pack would write escaped.
    const std::string undo = "\n" + std::string(GetAppTextEntries().back().texts.In(german)) + "\n";
    size_t at = withOdd.find(undo);
    ASSERT_NE(at, std::string::npos);
    // In the pack this line reads A\tB\\C\nD with real backslashes. Read back, the pairs become a
    // tab, one backslash and a line break, as the check below spells out.
    withOdd.replace(at, undo.size(), "\nA\\tB\\\\C\\nD\n");
    ASSERT_TRUE(TextPack::Install(german, withOdd));
    EXPECT_EQ(GetAppTextEntries().back().texts.In(german), "A\tB\\C\nD");
    // The tables are shared by the whole process, so the German text that was changed is put back.
    ASSERT_TRUE(TextPack::Install(german, pack));
}

TEST_F(TextPackTest, APackOfAnotherLanguageOrBuildOrCutShortIsRefused)
{
    const GameLanguage& japanese = *FindGameLanguage("ja");
    const std::string pack = TextPack::Write(japanese);
    const Shown before = Shown::Of(japanese);
    // Changes the first place where the text is found. If it is not found the pack comes back
    // whole, and the expectation here says why the case then goes wrong.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string out = pack;
        size_t at = out.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? out : out.replace(at, from.size(), to);
    };
    const std::string firstCard = "\n" + std::string(GetBuiltInCatalogue()[0].description[japanese.column]) + "\n";
    // Each case spoils a good pack in one way. "Another build" puts a 0 in front of whatever
    // follows the language code. "A card less" drops one whole line. The framework case ends the
    // real heading early: it announces 1 row, gives key 99999 with the text x, and leaves the rest
    // of the old heading behind on a line starting with "ignored".
    const struct {
        const char* what;
        std::string pack;
    } cases[] = {
        { "empty", "" },
        { "another language", TextPack::Write(*FindGameLanguage("de")) },
        { "another build", replaced(" ja ", " ja 0") },
        { "a card less", replaced(firstCard, "\n") },
        { "a line more", pack + "extra\n" },
        { "cut in half", pack.substr(0, pack.size() / 2) },
        { "an unknown escape", replaced(firstCard, "\n\\q\n") },
        { "a framework key out of range", replaced("\nframework ", "\nframework 1\n99999\tx\nignored ") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for every case, so the one line expected below belongs to this install.
        log.clear();
        EXPECT_FALSE(TextPack::Install(japanese, c.pack));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("texts-ja.txt not used"), std::string::npos) << log[0];
        EXPECT_EQ(Shown::Of(japanese).texts, before.texts) << "the tables are untouched";
    }
}
