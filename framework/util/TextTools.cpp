// Line breaking for Chinese and Japanese, integer lists as text, URL
// escaping, prefixes, suffixes and file names, UTF-8 checks.
#include "framework/util/TextTools.h"

#include "framework/util/Conversions.h"

#include <cassert>
#include <cstddef>

namespace {

// Splits UTF-8 into characters: each well-formed sequence is one character,
// each byte of a malformed one counts alone, so no byte is ever dropped.
std::vector<std::string_view> SplitCharacters(std::string_view text, std::vector<char32_t>* codePoints)
{
    // The two results run in parallel, one code point for each character, which lets callers use
    // one index for both. The views point into text, so it must outlive them.
    std::vector<std::string_view> characters;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t cp = lead;
        std::size_t needed = 0;
        // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF. Such
        // bytes, like a stray continuation byte, leave needed at 0 and end up invalid.
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            cp = lead & 0x07;
        }
        bool valid = lead < 0x80 || needed > 0;
        if (needed > 0) {
            // The last continuation byte would sit at i + needed, so a sequence cut off by the end
            // of the text is malformed.
            if (i + needed >= text.size()) {
                valid = false;
            } else {
                for (std::size_t k = 1; k <= needed; ++k) {
                    auto next = static_cast<unsigned char>(text[i + k]);
                    if ((next & 0xC0) != 0x80) {
                        valid = false;
                        break;
                    }
                    // Each continuation byte adds six bits: E3 80 82 goes from 0x3 to 0xC0 to
                    // 0x3002.
                    cp = (cp << 6) | (next & 0x3F);
                }
                // Reject overlong forms, surrogates and values past U+10FFFF.
                if (valid) {
                    if ((needed == 2 && cp < 0x800) || (needed == 3 && (cp < 0x10000 || cp > 0x10FFFF))
                        || (cp >= 0xD800 && cp <= 0xDFFF))
                        valid = false;
                }
            }
            if (valid)
                length = needed + 1;
        }
        // length is still 1 here, so the scan resumes at the very next byte and can pick up a good
        // sequence there.
        if (!valid)
            cp = 0xFFFD;
        characters.push_back(text.substr(i, length));
        if (codePoints)
            codePoints->push_back(cp);
        i += length;
    }
    return characters;
}

}

// Marks that must not begin a line; FormatChineseOrJapaneseText holds a break back while one of
// them comes next.
bool TextTools::IsChineseBreakCharacter(char32_t c)
{
    switch (c) {
    case U'\u3002': // 。
    case U'\uFF0C': // ，
    case U'\u201D': // ”
    case U'\uFF09': // ）
    case U'\u300B': // 》
    case U'\u2022': // •
    case U'\u300D': // 」
    case U'\u3001': // 、
        return true;
    default:
        return false;
    }
}

std::string TextTools::FormatChineseOrJapaneseText(std::string_view text, int charsPerLine)
{
    assert(charsPerLine > 0 && "FormatChineseOrJapaneseText: charsPerLine must be positive");
    // With asserts compiled out, this return keeps the modulo below from dividing by zero.
    if (charsPerLine <= 0)
        return std::string(text);

    std::vector<char32_t> codePoints;
    std::vector<std::string_view> characters = SplitCharacters(text, &codePoints);
    const int count = static_cast<int>(characters.size());

    std::string result;
    result.reserve(text.size() + text.size() / 8 + 1);
    // A Latin word ("iPod") is never cut: its letters and digits stay together.
    auto latin = [&](int k) {
        char32_t c = codePoints[static_cast<std::size_t>(k)];
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
    };
    // pulled counts the characters that take no column of their own, so i - pulled is the column
    // count. With 3 per line, "一二三。四五六七" reaches its break at i = 2, pulls in the mark (pulled =
    // 1), breaks after it, and breaks next at i = 6, since (6 - 1) % 3 is 2.
    int pulled = 0;
    bool pending = false;
    bool skipSpace = false;
    for (int i = 0; i < count; ++i) {
        // The space a break replaced does not start the next line.
        if (skipSpace && codePoints[static_cast<std::size_t>(i)] == U' ') {
            // One space at most is dropped for each break, and counting it as pulled keeps the
            // next line at full length.
            skipSpace = false;
            ++pulled;
            continue;
        }
        skipSpace = false;
        result += characters[static_cast<std::size_t>(i)];
        if (pending || (i - pulled) % charsPerLine == charsPerLine - 1) {
            // Closing punctuation right after the break point stays on this
            // line, and so does the rest of a Latin word; the break moves past
            // them and later break points shift by as much.
            if (i != count - 1
                && (IsChineseBreakCharacter(codePoints[static_cast<std::size_t>(i) + 1]) || (latin(i) && latin(i + 1)))) {
                // pending makes the next character try the break again whatever its column, so a
                // run of marks or letters is pulled in one by one until the break fits.
                pending = true;
                ++pulled;
                continue;
            }
            result += '\n';
            skipSpace = true;
        }
        pending = false;
    }
    return result;
}

// The glue stands only between items: {1, -2} with "," gives "1,-2", and an empty list gives "".
std::string TextTools::ImplodeIntegerList(std::string_view glue, const std::vector<int>& items)
{
    std::string result;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            result += glue;
        result += std::to_string(items[i]);
    }
    return result;
}

// Reverses ImplodeIntegerList when the glue is a single character. It is all or nothing: one piece
// that StringToInt refuses empties the whole result, which then looks the same as that of an empty
// text.
std::vector<int> TextTools::ExplodeIntegerList(char separator, std::string_view text)
{
    std::vector<int> items;
    if (text.empty())
        return items;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        bool parsed = false;
        int value = Conversions::StringToInt(piece, 0, &parsed);
        if (!parsed)
            return {};
        items.push_back(value);
        if (end == std::string_view::npos)
            break;
        // After a separator at the very end, start equals text.size(), which substr accepts, and
        // one more, empty piece follows.
        start = end + 1;
    }
    return items;
}

// Works on bytes, so U+3002 becomes "%E3%80%82". "/", ":" and "?" are escaped as well, which suits
// a single part of an address but not a whole one.
std::string TextTools::EscapeURL(std::string_view url)
{
    static constexpr const char* HEX = "0123456789ABCDEF";
    std::string result;
    result.reserve(url.size() * 3);
    for (char ch : url) {
        // A negative char would make c >> 4 a negative index into HEX.
        auto c = static_cast<unsigned char>(ch);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.' || c == '~';
        if (unreserved) {
            result += static_cast<char>(c);
        } else {
            result += '%';
            result += HEX[c >> 4];
            result += HEX[c & 0x0F];
        }
    }
    return result;
}

// Removes one occurrence at most: "aab" without the prefix "a" is "ab".
std::string TextTools::RemovePrefix(std::string_view text, std::string_view prefix)
{
    if (!prefix.empty() && text.starts_with(prefix))
        text.remove_prefix(prefix.size());
    return std::string(text);
}

std::string TextTools::RemoveSuffix(std::string_view text, std::string_view suffix)
{
    if (!suffix.empty() && text.ends_with(suffix))
        text.remove_suffix(suffix.size());
    return std::string(text);
}

std::string TextTools::RemovePrefixAndSuffix(std::string_view text, std::string_view prefix, std::string_view suffix)
{
    // The prefix goes first and wins where the two overlap: "aba" with "ab" and "ba" gives "a".
    // The temporary string lives until RemoveSuffix has made its own copy.
    return RemoveSuffix(RemovePrefix(text, prefix), suffix);
}

std::string TextTools::GetFileNameFromPath(std::string_view path)
{
    // Both kinds of slash count on every platform. A path that ends in one gives an empty name.
    std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string_view::npos)
        return std::string(path);
    return std::string(path.substr(slash + 1));
}

bool TextTools::IsValidUtf8(std::string_view text)
{
    std::vector<char32_t> codePoints;
    std::vector<std::string_view> characters = SplitCharacters(text, &codePoints);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // SplitCharacters marks a malformed byte with U+FFFD, but the text may also hold that
        // character itself; its own three bytes, EF BF BD, tell the two apart.
        if (codePoints[i] == 0xFFFD && characters[i] != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}
