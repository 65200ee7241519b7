// A colour with four float channels (red, green, blue, alpha), nominally 0..1.
// Colour texts and the tolerant comparison live in framework/util/VestrelColorTools.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) { }

    // Exact channel comparison; use VestrelColorTools for the tolerant one.
    constexpr bool operator==(const Color& other) const = default;

    constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }

    static constexpr Color Black() { return Color(0, 0, 0, 1); }
    static constexpr Color White() { return Color(1, 1, 1, 1); }
    static constexpr Color Clear() { return Color(0, 0, 0, 0); }
    // From 0..255 integer channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    }
};

// A colour with four 8-bit channels; as one 32-bit word red is the lowest byte.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) { }
    constexpr bool operator==(const Color32& other) const = default;

    constexpr std::uint32_t ToWord() const
    {
        return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16) | (std::uint32_t(a) << 24);
    }
};

}
