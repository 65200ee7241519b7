// A colour with four float channels (red, green, blue, alpha), nominally 0..1.
// Colour texts and the tolerant comparison live in framework/util/VestrelColorTools.
#pragma once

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

}
