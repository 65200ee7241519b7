// Draws the game's desktop icons at build time from game/package/icon.tsv (the
// description the browser's icons are drawn from too), with the engine's own
// emoji pictures and pixel tools: each shape at four times the size, then
// scaled down by area averaging, which smooths every edge.
//
//   halcyra_icon DESIGN.tsv OUT-DIR SIZE...   writes OUT-DIR/SIZE.png for each SIZE
#include "engine/sdl/FontStack.h"
#include "engine/sdl/SurfaceTools.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One shape of the design, in units of a 512 by 512 square that Draw scales to the icon. x and y
// are the top left corner for "background" and "rect" but the centre for "circle" and "emoji". An
// emoji takes its font size from h and its code points, in hex, from fill; the other kinds read
// fill as a colour.
struct Row {
    std::string kind;
    double x = 0, y = 0, w = 0, h = 0, r = 0;
    std::string fill;
};

// Splits each line at its tabs into kind, x, y, w, h, r and fill. ok tells only whether the file
// opened. A line that ends early leaves its remaining fields empty, and atof turns an empty number
// into 0.
std::vector<Row> ReadDesign(const std::string& path, bool& ok) {
    std::vector<Row> rows;
    std::ifstream in(path);
    ok = bool(in);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        Row row;
        std::string x, y, w, h, r;
        std::getline(fields, row.kind, '\t');
        std::getline(fields, x, '\t');
        std::getline(fields, y, '\t');
        std::getline(fields, w, '\t');
        std::getline(fields, h, '\t');
        std::getline(fields, r, '\t');
        // No tab delimiter here: the last field runs to the end of the line, so an emoji's code
        // points can be separated by spaces.
        std::getline(fields, row.fill);
        row.x = std::atof(x.c_str());
        row.y = std::atof(y.c_str());
        row.w = std::atof(w.c_str());
        row.h = std::atof(h.c_str());
        row.r = std::atof(r.c_str());
        rows.push_back(row);
    }
    return rows;
}

// Gives an opaque ARGB pixel from hex digits with or without a leading #: "#FF8000" becomes
// 0xFFFF8000. Text with no hex digits gives black.
Uint32 Colour(const std::string& hex) {
    const unsigned long rgb = std::strtoul(hex.c_str() + (hex.empty() || hex[0] != '#' ? 0 : 1), nullptr, 16);
    return 0xFF000000u | Uint32(rgb & 0xFFFFFFu);
}

// Every pixel whose centre lies in the rounded rectangle (or circle) is painted.
void FillRoundedRect(SDL_Surface* s, double x, double y, double w, double h, double r, Uint32 colour) {
    auto* pixels = static_cast<Uint32*>(s->pixels);
    // SDL counts pitch in bytes and may pad rows, so the row step in 32-bit pixels comes from it,
    // not from the width.
    const int pitch = s->pitch / 4;
    for (int py = std::max(0, int(y)); py < std::min(s->h, int(std::ceil(y + h))); ++py) {
        for (int px = std::max(0, int(x)); px < std::min(s->w, int(std::ceil(x + w))); ++px) {
            const double cx = px + 0.5, cy = py + 0.5;
            if (cx < x || cx > x + w || cy < y || cy > y + h) {
                continue;
            }
            // Distance past the corner circle's centre, if in a corner.
            const double dx = std::max({x + r - cx, 0.0, cx - (x + w - r)});
            // Both distances are 0 away from the corners, so those pixels pass even with r 0. With
            // x and y 0 and r 20, the pixel centre (5.5, 5.5) gives 14.5 twice; 420.5 is over 400,
            // so it stays unpainted.
            const double dy = std::max({y + r - cy, 0.0, cy - (y + h - r)});
            if (dx * dx + dy * dy <= r * r) {
                pixels[py * pitch + px] = colour;
            }
        }
    }
}

// Paints the rows in file order, so later shapes cover earlier ones. Any failure returns before
// the PNG is saved.
bool Draw(const std::vector<Row>& rows, engine::FontStack& fonts, int size, const std::string& path) {
    constexpr int OVERSAMPLE = 4;
    const int big = size * OVERSAMPLE;
    // Canvas pixels per design unit: size 128 gives a canvas of 512 and u = 1, size 256 gives u =
    // 2.
    const double u = double(big) / 512;
    engine::SurfacePtr canvas = engine::SurfaceTools::CreateArgb(big, big);
    if (!canvas) {
        return false;
    }
    for (const Row& row : rows) {
        if (row.kind == "background" || row.kind == "rect") {
            FillRoundedRect(canvas.get(), row.x * u, row.y * u, row.w * u, row.h * u, row.r * u, Colour(row.fill));
        } else if (row.kind == "circle") {
            FillRoundedRect(canvas.get(), (row.x - row.r) * u, (row.y - row.r) * u, 2 * row.r * u, 2 * row.r * u,
                            row.r * u, Colour(row.fill));
        } else if (row.kind == "emoji") {
            std::string text;
            std::istringstream codes(row.fill);
            std::string hex;
            // All code points of the row join into one string, so a sequence is rendered as one
            // text.
            while (codes >> hex) {
                const unsigned long c = std::strtoul(hex.c_str(), nullptr, 16);
                // UTF-8 of one code point.
                if (c < 0x80) {
                    text += char(c);
                } else if (c < 0x800) {
                    text += char(0xC0 | (c >> 6));
                    text += char(0x80 | (c & 0x3F));
                } else if (c < 0x10000) {
                    text += char(0xE0 | (c >> 12));
                    text += char(0x80 | ((c >> 6) & 0x3F));
                    text += char(0x80 | (c & 0x3F));
                } else {
                    // For example, 1F600 becomes the bytes F0 9F 98 80.
                    text += char(0xF0 | (c >> 18));
                    text += char(0x80 | ((c >> 12) & 0x3F));
                    text += char(0x80 | ((c >> 6) & 0x3F));
                    text += char(0x80 | (c & 0x3F));
                }
            }
            TTF_Font* font = fonts.Get(engine::FontStack::Face::Emoji, engine::FontStack::EMOJI_STRIKE_SIZE);
            const SDL_Color white{255, 255, 255, 255};
            engine::SurfacePtr glyph =
                font ? engine::SurfaceTools::ToArgb(engine::SurfacePtr(TTF_RenderUTF8_Blended(font, text.c_str(), white)).get())
                     : nullptr;
            if (!glyph) {
                std::fprintf(stderr, "halcyra_icon: no emoji font to draw %s\n", row.fill.c_str());
                return false;
            }
            // As large as a browser's canvas draws an emoji of that font size
            // (the web icons): the strike's line box is 1.36 times smaller.
            constexpr double CANVAS_EMOJI_SCALE = 1.36;
            // With h 100, u 1 and a glyph 136 pixels high, the scale is 1. Width and height share
            // it, which keeps the proportions.
            const double scale = CANVAS_EMOJI_SCALE * row.h * u / glyph->h;
            const int w = std::max(1, int(std::lround(glyph->w * scale)));
            const int h = std::max(1, int(std::lround(glyph->h * scale)));
            engine::SurfacePtr scaled = engine::SurfaceTools::Scale(glyph.get(), w, h);
            // Half the scaled size is taken off because the row gives the emoji's centre.
            engine::SurfaceTools::BlendOver(canvas.get(), scaled.get(), int(std::lround(row.x * u - w / 2.0)),
                                            int(std::lround(row.y * u - h / 2.0)));
        } else {
            std::fprintf(stderr, "halcyra_icon: unknown shape \"%s\"\n", row.kind.c_str());
            return false;
        }
    }
    engine::SurfacePtr icon = engine::SurfaceTools::Scale(canvas.get(), size, size);
    if (!icon || IMG_SavePNG(icon.get(), path.c_str()) != 0) {
        std::fprintf(stderr, "halcyra_icon: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "Usage: halcyra_icon DESIGN.tsv OUT-DIR SIZE...\n");
        return 2;
    }
    bool ok = false;
    const std::vector<Row> rows = ReadDesign(argv[1], ok);
    // A file that opens but holds no shapes is refused too, so no blank icons are written.
    if (!ok || rows.empty()) {
        std::fprintf(stderr, "halcyra_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "halcyra_icon: %s\n", TTF_GetError());
        return 1;
    }
    engine::FontStack fonts;
    fonts.Open();
    int status = 0;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for text that is not a number, which the range test rejects before Draw
        // runs. A failed size sets the exit status, but the remaining sizes are still drawn.
        if (size < 1 || size > 1024 || !Draw(rows, fonts, size, std::string(argv[2]) + "/" + argv[i] + ".png")) {
            status = 1;
        }
    }
    // The fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    fonts.Close();
    TTF_Quit();
    return status;
}
