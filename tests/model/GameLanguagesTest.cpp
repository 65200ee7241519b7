// The game's language table: its codes are the framework's stored codes, and
// a language the game does not offer reads English's row.
#include "model/catalogue/GameLanguages.h"

#include <gtest/gtest.h>

#include <set>

TEST(GameLanguagesTest, EachRowIsTheFrameworksLanguageUnderItsStoredCode)
{
    std::set<int> columns;
    for (const GameLanguage& row : GetGameLanguages()) {
        EXPECT_EQ(VestrelLanguageTools::LanguageToString(row.language, "en"), row.code);
        EXPECT_EQ(VestrelLanguageTools::StringToLanguage(row.code, VestrelLanguage::English), row.language);
        EXPECT_EQ(&GetGameLanguage(row.language), &row);
        EXPECT_EQ(FindGameLanguage(row.code), &row);
        EXPECT_TRUE(IsGameLanguage(row.language));
        EXPECT_FALSE(row.ownName.empty()) << row.code;
        // Characters are broken by the Chinese/Japanese rules exactly where they are drawn as CJK.
        EXPECT_EQ(row.lineBreaking == LineBreaking::ChineseJapanese, row.script != engine::TextScript::Latin)
            << row.code;
        columns.insert(row.column);
    }
    EXPECT_EQ(columns.size(), static_cast<size_t>(GAME_LANGUAGE_COUNT));
    EXPECT_EQ(GetGameLanguages()[0].language, VestrelLanguage::English);
}

TEST(GameLanguagesTest, ALanguageNotOfferedReadsEnglish)
{
    for (VestrelLanguage language : { VestrelLanguage::Latvian, VestrelLanguage::Korean, VestrelLanguage::Unknown }) {
        EXPECT_FALSE(IsGameLanguage(language));
        EXPECT_EQ(GetGameLanguage(language).language, VestrelLanguage::English);
        EXPECT_EQ(GetGameLanguage(language).column, 0);
    }
    for (std::string_view code : { "", "EN", "zh", "zh-Hans", "ko" })
        EXPECT_EQ(FindGameLanguage(code), nullptr) << code;
}
