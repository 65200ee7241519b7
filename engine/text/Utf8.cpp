// UTF-8 decoding and classification.
#include "engine/text/Utf8.h"

namespace engine::Utf8 {

// Needs pos < s.size(), since the first byte is read unchecked. Each path moves pos by at least
// one byte, which is what lets the loops below end.
char32_t Next(std::string_view s, std::size_t& pos)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    int length = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return REPLACEMENT;
    }
    // A sequence cut off by the end of the text gives up only its lead byte; the bytes left over
    // are decoded on their own by the next calls.
    if (pos + std::size_t(length) > s.size()) {
        ++pos;
        return REPLACEMENT;
    }
    for (int i = 1; i < length; ++i) {
        unsigned char b = byte(pos + std::size_t(i));
        // Only the lead byte is consumed, so a character that follows a broken sequence is not
        // swallowed: E4 41 42 decodes as U+FFFD, 'A', 'B'.
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return REPLACEMENT;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static const char32_t minimum[5] = { 0, 0, 0x80, 0x800, 0x10000 };
    // The table is indexed by sequence length and holds the smallest value that needs that many
    // bytes. C0 80 yields 0, below 0x80, so it is rejected and comes out as two U+FFFD.
    if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return REPLACEMENT;
    }
    pos += std::size_t(length);
    return cp;
}

void Append(std::string& out, char32_t cp)
{
    // Replaced before the length is chosen, so the output is valid UTF-8 for whatever value comes
    // in.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = REPLACEMENT;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example U+20AC splits into 2, 02 and 2C (hex) and is written as E2 82 AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::size_t CountCodePoints(std::string_view s)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < s.size(); ++count)
        Next(s, pos);
    return count;
}

std::size_t OffsetOfCodePoint(std::string_view s, std::size_t index)
{
    std::size_t pos = 0;
    // Also stops at the end of the text, so Prefix with a count that is too large returns the
    // whole string.
    for (std::size_t i = 0; i < index && pos < s.size(); ++i)
        Next(s, pos);
    return pos;
}

void PopBack(std::string& s)
{
    if (s.empty())
        return;
    // Walk forward so invalid sequences come off one byte at a time, as they decode.
    std::size_t pos = 0, last = 0;
    while (pos < s.size()) {
        // After the loop this is the byte offset where the final code point starts, so the erase
        // cuts there.
        last = pos;
        Next(s, pos);
    }
    s.erase(last);
}

std::string Prefix(std::string_view s, std::size_t count)
{
    return std::string(s.substr(0, OffsetOfCodePoint(s, count)));
}

bool IsWide(char32_t cp)
{
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3)
        || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60)
        || (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x20000 && cp <= 0x3FFFD)
        || (cp >= 0x2600 && cp <= 0x27BF);
}

bool IsNoBreakBefore(char32_t cp)
{
    // Some of these, such as U+3002, are wide by IsWide as well, so being wide does not by itself
    // permit a break before a character.
    switch (cp) {
    case 0x3002: case 0xFF0C: case 0x201D: case 0xFF09: case 0x300B: case 0x2022: case 0x300D: case 0x3001:
    case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B: case '.': case ',': case '!': case '?': case ':': case ';': case ')':
        return true;
    default:
        return false;
    }
}

bool IsNoBreakAfter(char32_t cp)
{
    switch (cp) {
    case 0x201C: case 0x2018: case 0x300A: case 0x300C: case 0x300E: case 0x3010: case 0xFF08: case '(':
        return true;
    default:
        return false;
    }
}

}
