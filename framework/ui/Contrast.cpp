// Contrast rules of the theme.
#include "framework/ui/Contrast.h"


#include <algorithm>
#include <cmath>

namespace Contrast {

double Luminance(engine::Color c)
{
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Ratio(engine::Color a, engine::Color b)
{
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color InkOn(engine::Color fill)
{
    // Whichever of the two contrasts more: every fill then reaches at least
    // 4.58:1 (a fill of luminance 0.179 is as far from both).
    return Ratio(engine::Color::Black(), fill) >= Ratio(engine::Color::White(), fill) ? engine::Color::Black()
                                                                                      : engine::Color::White();
}

engine::Color BackdropForDimmed(engine::Color fill, engine::Color page)
{
    // How dark the backdrop behind white ink is, as a share of the fill.
    constexpr float SHADE = 0.45f;
    engine::Color ink = InkOn(fill);
    if (ink.r + ink.g + ink.b < 1.5f)
        return page;
    return engine::Color(fill.r * SHADE, fill.g * SHADE, fill.b * SHADE, 1);
}

engine::Color ReadableOn(engine::Color colour, engine::Color background, double minimum)
{
    // Towards black on a light background, towards white on a dark one, in
    // small steps so the hue stays recognisable; black or white end the walk.
    bool darken = Luminance(background) >= 0.18;
    engine::Color target = darken ? engine::Color::Black() : engine::Color::White();
    engine::Color result = colour;
    for (int step = 1; step <= 50 && Ratio(result, background) < minimum; ++step) {
        float t = float(step) / 50.0f;
        result = engine::Color(colour.r + (target.r - colour.r) * t, colour.g + (target.g - colour.g) * t,
            colour.b + (target.b - colour.b) * t, colour.a);
    }
    return result;
}

}
