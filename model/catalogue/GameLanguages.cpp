// The table of the languages the game offers; see GameLanguages.h.
#include "model/catalogue/GameLanguages.h"

#include <array>

namespace {

using engine::TextScript;

// Columns are the order the texts stand in cards.tsv and AppTexts.cpp; the
// rows are in the order the settings screen lists them.
constexpr std::array<GameLanguage, GAME_LANGUAGE_COUNT> GAME_LANGUAGES = { {
    { VestrelLanguage::English, "en", 0, "English", TextScript::Latin, LineBreaking::Spaces },
    { VestrelLanguage::Spanish, "es", 1, "Español", TextScript::Latin, LineBreaking::Spaces },
    { VestrelLanguage::SimplifiedChinese, "zhHans", 3, "中文（简体）", TextScript::SimplifiedChinese,
      LineBreaking::ChineseJapanese },
    { VestrelLanguage::French, "fr", 2, "Français", TextScript::Latin, LineBreaking::Spaces },
    { VestrelLanguage::German, "de", 4, "Deutsch", TextScript::Latin, LineBreaking::Spaces },
    { VestrelLanguage::Italian, "it", 5, "Italiano", TextScript::Latin, LineBreaking::Spaces },
    { VestrelLanguage::Portuguese, "pt", 6, "Português", TextScript::Latin, LineBreaking::Spaces },
    { VestrelLanguage::Japanese, "ja", 7, "日本語", TextScript::Japanese, LineBreaking::ChineseJapanese },
} };

// Run at compile time. Eight rows with distinct columns from 0 to 7 use each column exactly once;
// giving French column 3, for example, would collide with Simplified Chinese and stop the build.
constexpr bool ColumnsAreDistinct()
{
    std::array<bool, GAME_LANGUAGE_COUNT> seen {};
    for (const GameLanguage& row : GAME_LANGUAGES) {
        // The range is tested first, so a bad column never indexes the array.
        if (row.column < 0 || row.column >= GAME_LANGUAGE_COUNT || seen[static_cast<size_t>(row.column)])
            return false;
        seen[static_cast<size_t>(row.column)] = true;
    }
    // The first row is the fallback of GetGameLanguage, and column 0 is the fallback of
    // CatalogueRecord::In; both must lead to the same language.
    return GAME_LANGUAGES[0].column == 0;
}
static_assert(ColumnsAreDistinct(), "every language needs a column of its own, English the first");

}

std::span<const GameLanguage, GAME_LANGUAGE_COUNT> GetGameLanguages()
{
    return GAME_LANGUAGES;
}

const GameLanguage& GetGameLanguage(VestrelLanguage language)
{
    for (const GameLanguage& row : GAME_LANGUAGES) {
        if (row.language == language)
            return row;
    }
    // Never fails: a language without a row gets the English one. A caller that must notice the
    // difference asks IsGameLanguage first.
    return GAME_LANGUAGES[0];
}

// The code must match exactly, capitals included: "zhHans" is found, "zhhans" gives null. The
// pointer leads into the constant table, so it stays valid and is not to be freed.
const GameLanguage* FindGameLanguage(std::string_view code)
{
    for (const GameLanguage& row : GAME_LANGUAGES) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

bool IsGameLanguage(VestrelLanguage language)
{
    for (const GameLanguage& row : GAME_LANGUAGES) {
        if (row.language == language)
            return true;
    }
    return false;
}
