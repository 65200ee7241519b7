// The card editor's hints.
#include "model/UserCardHints.h"

#include "engine/text/Utf8.h"
#include "model/BagList.h"

#include <cstdlib>

namespace {

// Checks a card's description and year and returns the hints that apply, an empty list when there
// are none. The helpers up to DigitValue judge one code point at a time, and Normalize and
// MentionsYear walk the UTF-8 text with them. GetHints runs both over the description, looks the
// normalised form up in the caller's set and tests the year against the bags' range. The set has
// to hold texts that went through Normalize too, or equal events would not meet. No state is kept
// between calls.
bool IsBlank(char32_t cp)
{
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == 0xA0 || cp == 0x3000
        || (cp >= 0x2000 && cp <= 0x200B);
}

bool IsPunctuation(char32_t cp)
{
    if (cp < 0x80)
        return (cp >= '!' && cp <= '/') || (cp >= ':' && cp <= '@') || (cp >= '[' && cp <= '`')
            || (cp >= '{' && cp <= '~');
    // The three exclusions are ª, µ and º: they sit among the Latin-1 marks but count as letters,
    // so Normalize keeps them.
    return (cp >= 0xA1 && cp <= 0xBF && cp != 0xAA && cp != 0xB5 && cp != 0xBA) // ¡ « » ¿ …
        || (cp >= 0x2010 && cp <= 0x205E)                                       // dashes, quotes, …
        || (cp >= 0x3001 && cp <= 0x3003) || (cp >= 0x3008 && cp <= 0x3011)     // 、。〃 《》「」【】
        || (cp >= 0xFF01 && cp <= 0xFF0F) || (cp >= 0xFF1A && cp <= 0xFF20)     // full-width ！（），：？
        || (cp >= 0xFF3B && cp <= 0xFF40) || (cp >= 0xFF5B && cp <= 0xFF65);
}

char32_t ToLower(char32_t cp)
{
    // Both ranges lie exactly 32 below their small letters: 'A' 65 becomes 'a' 97, É 0xC9 becomes
    // é 0xE9. Capitals outside them, such as Greek or Cyrillic ones, come back unchanged.
    if (cp >= 'A' && cp <= 'Z')
        return cp + 32;
    // Latin-1 capitals (À … Þ, without ×), as in "Élysée".
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    return cp;
}

int DigitValue(char32_t cp)
{
    if (cp >= '0' && cp <= '9')
        return static_cast<int>(cp - '0');
    if (cp >= 0xFF10 && cp <= 0xFF19)
        return static_cast<int>(cp - 0xFF10);
    // Zero is a real digit, so "not a digit" has to be negative.
    return -1;
}

}

std::vector<UserCardHints::Hint> UserCardHints::GetHints(std::string_view description, int year,
                                                         const KnownEvents& knownEvents)
{
    std::vector<Hint> hints;
    // A text of marks and blanks alone, such as "...", normalises to nothing and so counts as
    // empty.
    std::string normalized = Normalize(description);
    if (normalized.empty())
        hints.push_back(Hint::EmptyDescription);
    // This reads the raw text, because Normalize drops marks between digits: "19.69" would turn
    // into 1969, while here it is 19 and 69.
    if (MentionsYear(description, year))
        hints.push_back(Hint::YearInDescription);
    if (!normalized.empty() && knownEvents.contains(normalized))
        hints.push_back(Hint::SameEvent);
    if (!IsDealtYear(year))
        hints.push_back(Hint::YearNotDealt);
    return hints;
}

bool UserCardHints::MentionsYear(std::string_view description, int year)
{
    // Numbers longer than this are no years; they only have to not overflow.
    constexpr long long CAP = 1'000'000'000;
    size_t pos = 0;
    long long number = -1;
    // The test for n >= 0 keeps the "no number" marker out: for year 3, -1 would otherwise be only
    // 4 away and count as near.
    auto near = [year](long long n) { return n >= 0 && std::llabs(n - year) <= YEAR_NEAR; };
    while (pos < description.size()) {
        int digit = DigitValue(engine::Utf8::Next(description, pos));
        if (digit >= 0) {
            // A first digit replaces the marker and later ones append: 1, 19, 196, 1969. Capping
            // at each step keeps the next product, at most 10,000,000,009, well inside long long.
            number = number < 0 ? digit : std::min(number * 10 + digit, CAP);
            continue;
        }
        if (near(number))
            return true;
        number = -1;
    }
    // A number that ends the text has no character after it to trigger the check in the loop, as
    // in "Moon landing 1969".
    return near(number);
}

bool UserCardHints::IsDealtYear(int year)
{
    return year >= BagList::FIRST_YEAR && year <= BagList::LAST_YEAR;
}

// Spaces are held back in pendingSpace and written only before the next kept character, so runs
// collapse and the ends stay bare. "  Rock-and-roll! " becomes "rock and roll": the leading blanks
// find out empty, each hyphen leaves a pending space, "!" is dropped and the last blank is never
// written.
std::string UserCardHints::Normalize(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool pendingSpace = false;
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = engine::Utf8::Next(text, pos);
        if (IsBlank(cp)) {
            pendingSpace = !out.empty();
            continue;
        }
        // Dropping a mark must not glue two words: "Rock-and-roll" and
        // "Rock and roll" are the same event.
        if (IsPunctuation(cp)) {
            if (cp == '-' || cp == 0x2010 || cp == 0x2013 || cp == 0x2014 || cp == '/')
                pendingSpace = !out.empty();
            // Other marks leave pendingSpace as it was, so "Don't" becomes "dont", while "Rome,
            // 1960" keeps the space that follows the comma.
            continue;
        }
        if (pendingSpace)
            out += ' ';
        pendingSpace = false;
        engine::Utf8::Append(out, ToLower(cp));
    }
    return out;
}

std::string_view UserCardHints::GetTextKey(Hint hint)
{
    switch (hint) {
    case Hint::EmptyDescription: return "UserCardHintEmpty";
    case Hint::YearInDescription: return "UserCardHintYearInText";
    case Hint::SameEvent: return "UserCardHintSameEvent";
    case Hint::YearNotDealt: return "UserCardHintNotDealt";
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so
    // compilers can warn when a new hint lacks its key.
    return "UserCardHintEmpty";
}
