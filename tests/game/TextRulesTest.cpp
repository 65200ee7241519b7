// Every text a player can see, in every language the game offers: none falls
// back to another language, each follows its language's typography, and each
// breaks into lines by its language's rules at any width. The
// offered languages come from the build's own list, so a language added there
// is checked here without a change.
#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Services.h"
#include "engine/text/ApproximateTextMeasurer.h"
#include "engine/text/LineBreak.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMeasurer.h"
#include "engine/text/Utf8.h"
#include "framework/text/TextProvider.h"
#include "framework/text/TextTable.h"
#include "game/HalcyraApp.h"
#include "game/HalcyraAppFeatures.h"
#include "game/HalcyraTheme.h"
#include "match/OverlayCardLook.h"
#include "model/catalogue/AppTextProvider.h"
#include "model/catalogue/AppTexts.h"
#include "model/catalogue/CatalogueData.h"

#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ShownText {
    std::string where;
    std::string text;
};

// Framework keys whose text is the same in every language: names, addresses
// and texts composed from other keys.
const std::set<std::string> LANGUAGE_NEUTRAL_KEYS = {
    "StoreName", "AppEmail", "AboutCopyright", "AdProviderName", "AboutPrivacyAdsActualUrl", "AboutGpgsActualUrl",
    "AboutInfoGdprConsent",
};

// Game keys meant to be empty in some languages: the thanks (English and
// Spanish have no translators to thank) and the first-turn line's ending.
bool MayBeEmpty(std::string_view key)
{
    return key == "AboutThanks" || key == "GameFirstTurnDescEnd";
}

// Texts that are joined to more text, so they end in a space on purpose.
bool MayEndInSpace(std::string_view where)
{
    return where == "ShareApp" || where == "GameWinnerLast" || where == "GameWinnerJoin";
}
bool MayStartWithSpace(std::string_view where)
{
    return where == "GameWinnerLast";
}

class TextRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallDevice(&device);
        app = std::make_unique<HalcyraApp>();
        ASSERT_TRUE(app->Awake());
        languages = HalcyraAppFeatures().GetAvailableLanguages();
        ASSERT_FALSE(languages.empty());
    }
    void TearDown() override
    {
        app.reset();
        engine::Services::InstallDevice(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }

    static std::string Code(VestrelLanguage language) { return VestrelLanguageTools::LanguageToString(language, "en"); }

    // Every text of the game and the framework in one language, as the screens get them.
    std::vector<ShownText> TextsIn(VestrelLanguage language)
    {
        app->SetLanguage(language);
        std::vector<ShownText> texts;
        for (const TextKeyDefinition& key : GetTextKeyDefinitions())
            texts.push_back({ std::string(key.key), TextProvider::GetText(std::string(key.key), language) });
        for (const AppTextEntry& entry : GetAppTextEntries())
            texts.push_back({ std::string(entry.key), AppTextProvider::GetAppSpecificText(std::string(entry.key), language) });
        for (int id = 0; id < Category::COUNT; ++id) {
            texts.push_back({ "category " + std::to_string(id),
                              AppTextProvider::GetCategoryName(static_cast<Category::Id>(id), language) });
            texts.push_back({ "category description " + std::to_string(id),
                              AppTextProvider::GetCategoryDescription(static_cast<Category::Id>(id), language) });
        }
        for (int id = 0; id < Subcategory::COUNT; ++id)
            texts.push_back({ "subcategory " + std::to_string(id),
                              AppTextProvider::GetSubcategoryName(static_cast<Subcategory::Id>(id), language) });
        int column = CatalogueColumnOf(language);
        int row = 0;
        for (const CatalogueRecord& record : GetBuiltInCatalogue())
            texts.push_back({ "card " + std::to_string(++row), std::string(record.description[column]) });
        for (const CatalogueRecord& record : GetTutorialCatalogue())
            texts.push_back({ "tutorial card " + std::to_string(record.year), std::string(record.description[column]) });
        return texts;
    }

    engine::MemoryPreferences prefs;
    engine::NullDevice device;
    std::unique_ptr<HalcyraApp> app;
    std::vector<VestrelLanguage> languages;
};

std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();)
        points.push_back(engine::Utf8::Next(text, at));
    return points;
}

TEST_F(TextRulesTest, NoTextOfAnOfferedLanguageFallsBackToAnother)
{
    for (VestrelLanguage language : languages) {
        if (language == VestrelLanguage::English)
            continue;
        SCOPED_TRACE(Code(language));
        for (const TextKeyDefinition& key : GetTextKeyDefinitions()) {
            std::string name(key.key);
            EXPECT_TRUE(LANGUAGE_NEUTRAL_KEYS.contains(name) || TextProvider::HasOwnText(name, language))
                << name << " shows English";
        }
        EXPECT_TRUE(AppTextProvider::HasOwnTexts(language)) << "the game's texts show English";
        EXPECT_TRUE(CatalogueHasLanguage(language)) << "the cards show English";
        for (const ShownText& shown : TextsIn(language)) {
            bool neutral = LANGUAGE_NEUTRAL_KEYS.contains(shown.where) || MayBeEmpty(shown.where)
                || shown.where == "AboutConflict";
            EXPECT_TRUE(neutral || !shown.text.empty()) << shown.where << " is empty";
        }
    }
}

// Spaces: never two in a row, none at either end of a text that stands alone.
TEST_F(TextRulesTest, NoDoubleNorStraySpaces)
{
    for (VestrelLanguage language : languages) {
        for (const ShownText& shown : TextsIn(language)) {
            const std::string& t = shown.text;
            EXPECT_EQ(t.find("  "), std::string::npos) << shown.where << " in " << Code(language) << ": " << t;
            if (t.empty())
                continue;
            EXPECT_TRUE(t.back() != ' ' || MayEndInSpace(shown.where)) << shown.where << " in " << Code(language);
            EXPECT_TRUE(t.front() != ' ' || MayStartWithSpace(shown.where)) << shown.where << " in " << Code(language);
        }
    }
}

// French: a no-break space before ? ! : ; and inside « », the typographic
// apostrophe, accented capitals.
TEST_F(TextRulesTest, FrenchTypography)
{
    for (const ShownText& shown : TextsIn(VestrelLanguage::French)) {
        std::vector<char32_t> c = CodePoints(shown.text);
        for (std::size_t i = 0; i < c.size(); ++i) {
            bool noBreakBefore = i > 0 && (c[i - 1] == U'\u00A0' || c[i - 1] == U'\u202F');
            bool noBreakAfter = i + 1 < c.size() && (c[i + 1] == U'\u00A0' || c[i + 1] == U'\u202F');
            switch (c[i]) {
            case U'?':
            case U'!':
            case U';':
                EXPECT_TRUE(noBreakBefore) << shown.where << ": " << shown.text;
                break;
            case U':':
                // A web address's colon ("https://") is no punctuation.
                if (i + 1 < c.size() && c[i + 1] == U'/')
                    break;
                EXPECT_TRUE(noBreakBefore) << shown.where << ": " << shown.text;
                break;
            case U'«':
                EXPECT_TRUE(noBreakAfter) << shown.where << ": " << shown.text;
                break;
            case U'»':
                EXPECT_TRUE(noBreakBefore) << shown.where << ": " << shown.text;
                break;
            case U'\'':
                ADD_FAILURE() << shown.where << " has a straight apostrophe: " << shown.text;
                break;
            default:
                break;
            }
        }
        EXPECT_EQ(shown.text.rfind("A propos", 0), std::string::npos) << shown.where;
    }
}

// Spanish: every question and exclamation opens with its inverted mark, and
// ordinals are written out in prose.
TEST_F(TextRulesTest, SpanishTypography)
{
    for (const ShownText& shown : TextsIn(VestrelLanguage::Spanish)) {
        std::vector<char32_t> c = CodePoints(shown.text);
        auto count = [&](char32_t mark) { return std::count(c.begin(), c.end(), mark); };
        EXPECT_EQ(count(U'¿'), count(U'?')) << shown.where << ": " << shown.text;
        EXPECT_EQ(count(U'¡'), count(U'!')) << shown.where << ": " << shown.text;
        EXPECT_EQ(count(U'ª'), 0) << shown.where << ": " << shown.text;
        EXPECT_EQ(shown.text.find("arjeta"), std::string::npos) << shown.where << ": a card is a carta";
        // The player is addressed as tú throughout.
        for (const char* formal : { "usted", "Usted", "Pulse ", "Toque ", "Elija ", "Seleccione ", "Escriba ", "Añada " })
            EXPECT_EQ(shown.text.find(formal), std::string::npos) << shown.where << ": " << shown.text;
    }
}

// Chinese: full-width punctuation after Chinese text, and no space between a
// Chinese character and a number or a name filled in.
TEST_F(TextRulesTest, ChineseTypography)
{
    for (const ShownText& shown : TextsIn(VestrelLanguage::SimplifiedChinese)) {
        std::vector<char32_t> c = CodePoints(shown.text);
        for (std::size_t i = 1; i < c.size(); ++i) {
            bool afterChinese = engine::Utf8::IsWide(c[i - 1]);
            if (afterChinese && (c[i] == U',' || c[i] == U'?' || c[i] == U'!' || c[i] == U';' || c[i] == U':'))
                ADD_FAILURE() << shown.where << " has half-width punctuation: " << shown.text;
            if (c[i] == U' ' && i + 1 < c.size()) {
                char32_t before = c[i - 1], after = c[i + 1];
                auto numberLike = [](char32_t x) { return (x >= U'0' && x <= U'9') || x == U'{' || x == U'}'; };
                if ((engine::Utf8::IsWide(before) && numberLike(after)) || (numberLike(before) && engine::Utf8::IsWide(after)))
                    ADD_FAILURE() << shown.where << " spaces a number from the text: " << shown.text;
            }
        }
    }
}

// The minimised card holds every card of every offered language whole: the
// layout shrinks it (within the card's smallest size) or breaks at a hyphen,
// never between a word's letters.
TEST_F(TextRulesTest, TheMinimisedCardCutsNoWord)
{
    engine::ApproximateTextMeasurer measurer;
    float least = std::ceil(HalcyraTheme::Current().match.cardText.minSize / OverlayCardLook::CORNER.scale);
    for (VestrelLanguage language : languages) {
        int column = CatalogueColumnOf(language);
        for (const CatalogueRecord& record : GetBuiltInCatalogue()) {
            std::string text(record.description[column]);
            engine::TextSettings settings;
            settings.wrap = true;
            float size = engine::TextLayout::FitFontSize(text, settings, 660, 960, least, least * 1.4f, measurer);
            settings.fontSize = size;
            settings.maxWidth = 660;
            engine::TextBlock block = engine::TextLayout::Build(text, settings, measurer);
            EXPECT_FALSE(block.brokeWord) << text << " in " << Code(language);
            EXPECT_LE(block.height, 960.5f) << text << " in " << Code(language);
        }
    }
}

// Widths on a grid: a Chinese or Japanese character takes one cell, any other
// character half of one, as on a card's face.
class GridMeasurer : public engine::TextMeasurer {
public:
    float Width(std::string_view utf8, float fontSize) const override
    {
        float cells = 0;
        for (std::size_t pos = 0; pos < utf8.size();)
            cells += engine::Utf8::IsWide(engine::Utf8::Next(utf8, pos)) ? 1.0f : 0.5f;
        return cells * fontSize;
    }
    float LineHeight(float fontSize) const override { return fontSize; }
};

bool IsWordCharacter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || (c >= 0xC0 && c <= 0x24F)
        || c == U'\'' || c == U'’';
}

bool IsNumberPart(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U'.';
}

// The characters a number is read with in the catalogue's Chinese: its units.
bool IsUnit(char32_t c)
{
    return std::u32string_view(U"亿万千百元年月日时分秒岁次届人米张位名倍点小").find(c) != std::u32string_view::npos;
}

// Every text of every offered language laid out at several widths: no line
// starts with closing punctuation or a middle dot, none ends with opening
// punctuation, no break cuts a Latin word, a number from its decimal point or
// unit, and in Chinese and Japanese no line holds a single character.
TEST_F(TextRulesTest, EveryTextBreaksByItsLanguagesLineRules)
{
    GridMeasurer grid;
    for (VestrelLanguage language : languages) {
        bool ideographic = VestrelLanguageTools::IsIdeogram(language);
        for (const ShownText& shown : TextsIn(language)) {
            std::string plain = engine::TextLayout::StripMarkup(shown.text);
            // Each paragraph on its own: a "\n" is no break of the layout's,
            // but it keeps the line rules too.
            std::vector<char32_t> all = CodePoints(plain);
            for (std::size_t i = 1; i + 1 < all.size(); ++i) {
                if (all[i] != U'\n')
                    continue;
                EXPECT_FALSE(engine::LineBreak::IsLineEndForbidden(all[i - 1])) << shown.where << ": " << plain;
                EXPECT_FALSE(engine::LineBreak::IsLineStartForbidden(all[i + 1])) << shown.where << ": " << plain;
            }
            std::size_t from = 0;
            while (from <= plain.size()) {
                std::size_t to = std::min(plain.find('\n', from), plain.size());
                std::string paragraph = plain.substr(from, to - from);
                from = to + 1;
                std::size_t length = CodePoints(paragraph).size();
                for (float columns : { 5.0f, 6.0f, 8.0f, 10.0f, 12.0f, 16.0f }) {
                    engine::TextSettings settings;
                    settings.fontSize = 1;
                    settings.maxWidth = columns;
                    engine::TextBlock block = engine::TextLayout::Build(paragraph, settings, grid);
                    if (block.brokeWord)
                        continue; // a word wider than the line is cut anyway
                    std::vector<std::vector<char32_t>> lines;
                    std::vector<bool> endsInSpace;
                    for (const engine::TextLine& line : block.lines) {
                        std::string text;
                        for (const engine::TextRun& run : line.runs)
                            text += run.text;
                        endsInSpace.push_back(!text.empty() && text.back() == ' ');
                        while (!text.empty() && text.back() == ' ')
                            text.pop_back();
                        lines.push_back(CodePoints(text));
                    }
                    std::string where = shown.where + " in " + Code(language) + " at " + std::to_string(int(columns))
                        + ": " + paragraph;
                    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                        if (lines[i].empty() || lines[i + 1].empty())
                            continue;
                        // A break at a space is the space's (Latin text).
                        if (!endsInSpace[i]) {
                            char32_t last = lines[i].back(), first = lines[i + 1].front();
                            EXPECT_FALSE(engine::LineBreak::IsLineEndForbidden(last)) << where;
                            EXPECT_FALSE(engine::LineBreak::IsLineStartForbidden(first)) << where;
                            EXPECT_FALSE(IsWordCharacter(last) && IsWordCharacter(first)) << "a word cut: " << where;
                            EXPECT_FALSE(IsNumberPart(last) && (IsNumberPart(first) || IsUnit(first)))
                                << "a number cut: " << where;
                        }
                    }
                    if (ideographic && length >= 2) {
                        for (const std::vector<char32_t>& line : lines)
                            EXPECT_NE(line.size(), 1u) << "a line of one character: " << where;
                    }
                }
            }
        }
    }
}


// German, Italian and Portuguese: their own quotation marks, each opened one
// closed ("„…“", "«…»", "“…”"), and no straight quote or apostrophe.
TEST_F(TextRulesTest, GermanItalianAndPortugueseQuotationMarks)
{
    struct Marks {
        VestrelLanguage language;
        char32_t open;
        char32_t close;
    };
    const Marks marks[] = {
        { VestrelLanguage::German, U'„', U'“' },
        { VestrelLanguage::Italian, U'«', U'»' },
        { VestrelLanguage::Portuguese, U'“', U'”' },
    };
    for (const Marks& m : marks) {
        for (const ShownText& shown : TextsIn(m.language)) {
            std::vector<char32_t> c = CodePoints(shown.text);
            int depth = 0;
            for (char32_t x : c) {
                if (x == m.open)
                    ++depth;
                else if (x == m.close)
                    --depth;
                EXPECT_TRUE(depth == 0 || depth == 1) << shown.where << " in " << Code(m.language) << ": " << shown.text;
                EXPECT_TRUE(x != U'"' && x != U'\'')
                    << shown.where << " in " << Code(m.language) << " has a straight quote: " << shown.text;
            }
            EXPECT_EQ(depth, 0) << shown.where << " in " << Code(m.language) << " leaves a quote open: " << shown.text;
        }
    }
}

// Japanese: full-width punctuation after Japanese text, titles and quotes in
// 『』 and 「」 opened and closed, no space between Japanese text and a number
// or a name filled in, and no straight quote.
TEST_F(TextRulesTest, JapaneseTypography)
{
    for (const ShownText& shown : TextsIn(VestrelLanguage::Japanese)) {
        std::vector<char32_t> c = CodePoints(shown.text);
        int quotes = 0, titles = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            quotes += c[i] == U'「' ? 1 : c[i] == U'」' ? -1 : 0;
            titles += c[i] == U'『' ? 1 : c[i] == U'』' ? -1 : 0;
            EXPECT_TRUE(c[i] != U'"' && c[i] != U'\'' && c[i] != U'“' && c[i] != U'”')
                << shown.where << " has a Western quote: " << shown.text;
            if (i == 0)
                continue;
            bool afterJapanese = engine::Utf8::IsWide(c[i - 1]);
            if (afterJapanese
                && (c[i] == U',' || c[i] == U'.' || c[i] == U'?' || c[i] == U'!' || c[i] == U';' || c[i] == U':'
                    || c[i] == U'(' || c[i] == U')'))
                ADD_FAILURE() << shown.where << " has half-width punctuation: " << shown.text;
            if (c[i] == U' ' && i + 1 < c.size()) {
                auto numberLike = [](char32_t x) { return (x >= U'0' && x <= U'9') || x == U'{' || x == U'}'; };
                if ((engine::Utf8::IsWide(c[i - 1]) && numberLike(c[i + 1]))
                    || (numberLike(c[i - 1]) && engine::Utf8::IsWide(c[i + 1])))
                    ADD_FAILURE() << shown.where << " spaces a number from the text: " << shown.text;
            }
        }
        EXPECT_EQ(quotes, 0) << shown.where << ": " << shown.text;
        EXPECT_EQ(titles, 0) << shown.where << ": " << shown.text;
    }
}

}
