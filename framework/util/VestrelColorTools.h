// Colour texts (RRGGBB and RRGGBBAA hexadecimal), the two colour value forms,
// the tolerant colour comparison and a readable black-or-white foreground for
// a background colour, cached per colour text.
#pragma once

#include "engine/Color.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class VestrelColorTools {
public:
    // RRGGBB of either case to a colour with alpha 1; characters after the
    // sixth are ignored. Shorter texts, and texts whose digits are not
    // hexadecimal (logged), give transparent black.
    static engine::Color StringToColor(std::string_view hex);
    // Six upper-case digits; each channel × 255 truncated toward zero, low 8 bits.
    static std::string ColorToString(const engine::Color& colour);

    // RRGGBBAA of either case; shorter or malformed texts give all zero bytes.
    static engine::Color32 StringToColor32(std::string_view hex);
    static std::string Color32ToString(const engine::Color32& colour);

    // Red, green and blue × 255 truncated; alpha is the given byte.
    static engine::Color32 ColorToColor32(const engine::Color& colour, std::uint8_t alpha);
    // Red, green and blue / 255; alpha 1 (the 8-bit alpha is ignored).
    static engine::Color Color32ToColor(const engine::Color32& colour);
    static engine::Color GetColor(int r, int g, int b);
    static bool Color32Is0000(const engine::Color32& colour);

    // Whether the colour's text equals colorName, case-insensitively.
    static bool IsSameColor(const engine::Color& colour, std::string_view colorName);
    static bool IsSameColor(const engine::Color32& colour, std::string_view colorName);
    // Colour equality: the squared channel differences sum below 1e-10.
    static bool IsSameColor(const engine::Color& a, const engine::Color& b);
    // The first index holding a colour equal to colour, -1 when none.
    static int GetColorIndex(const engine::Color& colour, const std::vector<engine::Color>& colorList);

    // Black or white, whichever reads better on the background; cached by the
    // exact text.
    static engine::Color GetContrastColor(const std::string& backgroundColorName);
    static engine::Color GetSuitableContrastedColor(std::string_view backgroundColorName);

    static void EnsureCache();
    static void CacheAdd(const std::string& name, const engine::Color& colour);
    static bool CacheGet(std::string_view name, engine::Color& colour);
    static std::size_t CacheSize();

private:
    static std::unique_ptr<std::vector<std::pair<std::string, engine::Color>>> cacheContrastColors;
};
