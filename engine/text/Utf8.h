// UTF-8 helpers: walking code points, counting them, dropping the last one,
// and telling wide (CJK, emoji) characters from narrow ones. Invalid bytes
// decode as U+FFFD one byte at a time, so no input can stall a loop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it.
char32_t Next(std::string_view s, std::size_t& pos);
void Append(std::string& out, char32_t cp);
std::size_t CountCodePoints(std::string_view s);
// Byte offset of code point number `index` (the size for index past the end).
std::size_t OffsetOfCodePoint(std::string_view s, std::size_t index);
// Removes the last code point (nothing on an empty text).
void PopBack(std::string& s);
// The first `count` code points.
std::string Prefix(std::string_view s, std::size_t count);
// Ideographs, kana, hangul, full-width forms, CJK punctuation and emoji:
// drawn about one em wide, and a line may break next to them.
bool IsWide(char32_t cp);
// CJK punctuation that must not start a line (。，、）》」” and the like).
bool IsNoBreakBefore(char32_t cp);
// Opening punctuation a line must not end with (“ 《 （ …).
bool IsNoBreakAfter(char32_t cp);

}
