// A language's texts as one file, served beside the browser build, which
// carries only English built in: the framework's texts, the game's own and
// the card texts of one language, in the built-in tables' order. The build
// writes one for every other language from the full tables (the desktop and
// headless builds carry them all and never need one); the game installs the
// pack of the language it shows when it first needs it. A pack names the
// English texts it was written against (a fingerprint of them), so a pack of
// another build is refused rather than put texts on the wrong cards.
//
// Form: UTF-8 lines; inside a text a backslash, a line break and a tab are
// written "\\", "\n" and "\t". The first line is
//     halcyra-texts 1 <code> <fingerprint, 16 hex digits>
// then sections, each a line "<name> <count>" and its lines: categories,
// descriptions, subcategories, interface, cards and tutorial hold one text a
// line in table order; framework holds "<index of the key in
// GetTextKeyDefinitions()><tab><text>" for the keys the language has.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/catalogue/GameLanguages.h"

namespace TextPack {

// The name the pack is served under: "texts-ja.txt".
std::string FileName(const GameLanguage& language);

// The pack of a language, written from the tables as they are.
std::string Write(const GameLanguage& language);

// A fingerprint of every English text a pack is laid out by (keys, counts and
// texts): a pack carrying another one is of another build.
std::uint64_t EnglishFingerprint();

// Reads a pack of `language` and puts its texts into every table (the views
// live for the rest of the run). False, one log line and nothing changed
// when it is not a whole pack of this build's texts in that language.
bool Install(const GameLanguage& language, std::string_view pack);

// Whether the language's texts are in the tables: always outside the browser
// build and for English; otherwise once its pack is installed.
bool IsInstalled(VestrelLanguage language);

// Makes the language's texts ready, fetching its pack when they are not
// (Device::FetchPageFile), then calls `done` with whether they are: at once
// when they were ready already or the page held the pack, else at the start
// of a later frame. A language the game does not offer reads English: done(true).
void Request(VestrelLanguage language, std::function<void(bool ready)> done);

}
