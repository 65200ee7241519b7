// Turns one line of UTF-8 text into pixels with the font stack: measures it
// and renders it as two layers, the glyph ink (white, to be tinted) and the
// colour emoji (never tinted), both one line box high with a shared baseline.
#pragma once

#include "engine/sdl/FontStack.h"
#include "engine/sdl/SurfaceTools.h"

#include <string_view>

namespace engine {

class TextRasterizer {
public:
    explicit TextRasterizer(FontStack& fonts) : fonts(fonts) { }

    struct Line {
        SurfacePtr ink;    // white glyphs with coverage in alpha; null when the line has none
        SurfacePtr colour; // emoji pictures; null when the line has none
        int width = 0;
        int height = 0;
    };

    // Advance width in pixels of the line at `pixelSize`.
    float Width(std::string_view utf8, int pixelSize);
    // Line box height at `pixelSize`: the Latin face's line skip.
    int LineHeight(int pixelSize);
    // Distance from the top of the line box to the baseline.
    int Baseline(int pixelSize);

    Line Render(std::string_view utf8, int pixelSize);

private:
    float RunWidth(const FontStack::Run& run, int pixelSize);
    TTF_Font* LineFont(int pixelSize);

    FontStack& fonts;
};

}
