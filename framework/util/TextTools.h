// Text helpers of the framework toolbox: line breaking for Chinese and
// Japanese, integer lists as text, URL escaping, prefixes, suffixes and file
// names, UTF-8 checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TextTools {
public:
    // Inserts a line break after every charsPerLine characters (code points,
    // not bytes); closing punctuation right after a break point is pulled onto
    // the ended line. Invalid UTF-8 bytes pass through as one character each.
    static std::string FormatChineseOrJapaneseText(std::string_view text, int charsPerLine);
    // True for the eight closing punctuation marks that never start a line.
    static bool IsChineseBreakCharacter(char32_t c);

    static std::string ImplodeIntegerList(std::string_view glue, const std::vector<int>& items);
    // Empty when text is "" or any piece is not a decimal integer.
    static std::vector<int> ExplodeIntegerList(char separator, std::string_view text);

    // Percent-encoding for a URL query: everything but A-Z a-z 0-9 - _ . ~ is
    // written as %XX (a blank as %20, never "+").
    static std::string EscapeURL(std::string_view url);

    static std::string RemovePrefix(std::string_view text, std::string_view prefix);
    static std::string RemoveSuffix(std::string_view text, std::string_view suffix);
    static std::string RemovePrefixAndSuffix(std::string_view text, std::string_view prefix, std::string_view suffix);
    // The part after the last "/" or "\".
    static std::string GetFileNameFromPath(std::string_view path);

    // Whether text is well-formed UTF-8 (no overlong forms, no surrogates).
    static bool IsValidUtf8(std::string_view text);
};
