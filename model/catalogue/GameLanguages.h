// The languages the game offers, one row each: the code stored in the
// settings and heading its column of cards.tsv, the column its texts take in
// the catalogue and text tables, its own name on the settings screen, the
// script its texts are drawn in and how they break into lines. Adding a
// language is a row here plus its texts (see model/catalogue/README.md).
#pragma once

#include <span>
#include <string_view>

#include "engine/text/TextScript.h"
#include "framework/text/VestrelLanguage.h"

// How a language's texts are broken into lines on a card face.
enum class LineBreaking {
    Spaces,          // at spaces, by the width of the line
    ChineseJapanese, // by characters, with the Chinese/Japanese rules on what may start or end a line
};

struct GameLanguage {
    VestrelLanguage language;
    std::string_view code;    // settings code and cards.tsv column heading ("en", "zhHans")
    int column;               // index into CatalogueRecord::description and AppTextRow::texts
    std::string_view ownName; // the language's name in itself, as the settings screen lists it
    engine::TextScript script;
    LineBreaking lineBreaking;
};

// The number of languages (and text columns) the game is written in.
inline constexpr int GAME_LANGUAGE_COUNT = 8;

// Every offered language, in the order the settings screen lists them; the
// row of column 0 (English) is the one every other language falls back to.
std::span<const GameLanguage, GAME_LANGUAGE_COUNT> GetGameLanguages();

// The row of an offered language; English's row for any other language.
const GameLanguage& GetGameLanguage(VestrelLanguage language);

// The row whose code is exactly `code`; nullptr when no offered language has it.
const GameLanguage* FindGameLanguage(std::string_view code);

// Whether the game offers the language.
bool IsGameLanguage(VestrelLanguage language);
