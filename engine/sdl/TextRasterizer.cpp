// Line measuring and two-layer line rendering over the font stack.
#include "engine/sdl/TextRasterizer.h"

#include <cmath>

namespace engine {

// Splits a line into runs of one font face, measures them and draws them left to right into at
// most two layers. Width and Render add up the same RunWidth values, so the measured and the drawn
// line agree up to rounding. LineHeight and Baseline both rely on this choice of font, which keeps
// the box and the baseline consistent with each other.
TTF_Font* TextRasterizer::LineFont(int pixelSize)
{
    // Line metrics come from the Latin face so a label keeps its height
    // whatever script it shows; without it, from the Chinese face.
    if (TTF_Font* f = fonts.Get(FontStack::Face::Latin, pixelSize))
        return f;
    return fonts.Get(FontStack::Face::Cjk, pixelSize);
}

int TextRasterizer::LineHeight(int pixelSize)
{
    if (TTF_Font* f = LineFont(pixelSize))
        return TTF_FontLineSkip(f);
    // Estimate for when neither face loads: size 10 gives a height of 14, and Baseline answers 11
    // in the same case.
    return int(std::ceil(pixelSize * 1.4f));
}

int TextRasterizer::Baseline(int pixelSize)
{
    if (TTF_Font* f = LineFont(pixelSize))
        return TTF_FontAscent(f);
    return int(std::ceil(pixelSize * 1.07f));
}

// A missing font or a failed measurement counts as zero width, so the other runs are still laid
// out. ScaleFor is the factor Render also applies to emoji pictures, which keeps advance and
// picture in proportion.
float TextRasterizer::RunWidth(const FontStack::Run& run, int pixelSize)
{
    TTF_Font* font = fonts.Get(run.face, pixelSize);
    if (!font)
        return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0)
        return 0;
    return float(w) * FontStack::ScaleFor(run.face, pixelSize);
}

float TextRasterizer::Width(std::string_view utf8, int pixelSize)
{
    float width = 0;
    for (const FontStack::Run& run : fonts.SplitRuns(utf8))
        width += RunWidth(run, pixelSize);
    return width;
}

TextRasterizer::Line TextRasterizer::Render(std::string_view utf8, int pixelSize)
{
    Line line;
    std::vector<FontStack::Run> runs = fonts.SplitRuns(utf8);
    line.height = LineHeight(pixelSize);
    int baseline = Baseline(pixelSize);
    float total = 0;
    for (const FontStack::Run& run : runs)
        total += RunWidth(run, pixelSize);
    // Rounded up so that a fractional end still has a pixel column: 41.3 becomes 42. A line
    // without width returns with its height set and no layers.
    line.width = int(std::ceil(total));
    if (line.width < 1)
        return line;

    const SDL_Color white { 255, 255, 255, 255 };
    // The pen stays fractional and is rounded only when drawing, so errors do not add up: advances
    // of 10.4 place runs at 0, 10, 21 and 31.
    float x = 0;
    for (const FontStack::Run& run : runs) {
        TTF_Font* font = fonts.Get(run.face, pixelSize);
        float advance = RunWidth(run, pixelSize);
        if (!font || run.text.empty()) {
            x += advance;
            continue;
        }
        // The temporary surface lives until the end of this statement, long enough for ToArgb to
        // copy it; a failed render passes through as null.
        SurfacePtr rendered = SurfaceTools::ToArgb(SurfacePtr(TTF_RenderUTF8_Blended(font, run.text.c_str(), white)).get());
        if (!rendered) {
            x += advance;
            continue;
        }
        // A layer is made by the first run that needs it, at full line size, so both layers can be
        // drawn at the same origin.
        SurfacePtr& layer = run.face == FontStack::Face::Emoji ? line.colour : line.ink;
        if (!layer)
            layer = SurfaceTools::CreateArgb(line.width, line.height);
        if (!layer)
            return line;
        if (run.face == FontStack::Face::Emoji) {
            // The bitmap strike is far larger than text; shrink it to the em.
            float scale = FontStack::ScaleFor(run.face, pixelSize);
            int w = std::max(1, int(std::lround(rendered->w * scale)));
            int h = std::max(1, int(std::lround(rendered->h * scale)));
            SurfacePtr scaled = SurfaceTools::Scale(rendered.get(), w, h);
            // The ascent shrinks with the picture to keep it on the shared baseline: ascent 100 at
            // scale 0.2 under baseline 22 gives top 2.
            int top = baseline - int(std::lround(TTF_FontAscent(font) * scale));
            if (scaled)
                SurfaceTools::BlendOver(layer.get(), scaled.get(), int(std::lround(x)), top);
        } else {
            int top = baseline - TTF_FontAscent(font);
            SurfaceTools::BlendOver(layer.get(), rendered.get(), int(std::lround(x)), top);
        }
        x += advance;
    }
    return line;
}

}
