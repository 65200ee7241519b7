// The framework's text table as data: every key with its English (default)
// text, and each language's own texts. TextProvider indexes and composes it;
// nothing else should read it.
#pragma once

#include <span>
#include <string_view>

#include "framework/text/VestrelLanguage.h"

// How a key's text is produced from the chosen row text.
enum class TextKind {
    Plain,    // returned as it stands
    Template, // placeholders such as {AppName} or {link:here} are filled in at every call
    GdprConsent, // the consent status sentence, composed from the consent record
};

struct TextKeyDefinition {
    std::string_view key;
    std::string_view english;
    TextKind kind = TextKind::Plain;
    // Broken into even lines of at most 15 characters, by the Japanese line
    // rules, when shown in Japanese.
    bool wrapJapanese = false;
};

struct TextRow {
    std::string_view key;
    std::string_view text;
};

struct LanguageTexts {
    VestrelLanguage language;
    std::span<const TextRow> rows;
};

// The parts of the consent status text in one language.
struct GdprConsentTexts {
    VestrelLanguage language;
    std::string_view personalized;
    std::string_view nonPersonalized;
    std::string_view noConsent;
    std::string_view change; // a template, with {link:...}
};

// The browser build (HALCYRA_ENGLISH_TEXTS_ONLY) carries the keys and their
// English texts only: both lists of own texts are empty there, and a game
// adds its languages' texts at run time (TextProvider::AddOwnTexts).
std::span<const TextKeyDefinition> GetTextKeyDefinitions();
// Spanish, French and Simplified Chinese.
std::span<const LanguageTexts> GetGameLanguageTexts();
// The other languages that have own texts (every one but Latvian): complete
// in German, Italian, Portuguese and Japanese.
std::span<const LanguageTexts> GetOtherLanguageTexts();
// English first; a language without its own parts uses the English ones.
std::span<const GdprConsentTexts> GetGdprConsentTexts();
