// Straight-alpha ARGB surface helpers for text and picture building.
#include "engine/sdl/SurfaceTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Creates, converts, composites and resizes surfaces by working directly on their 32-bit pixels.
// Row finds a line through the pitch, which is in bytes and may exceed four times the width, and
// it presumes four-byte pixels. BlendOver and the shrinking half of Scale use it between lock and
// unlock. Scale takes its output from CreateArgb and passes a source of another format through
// ToArgb first.
Uint32* Row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

}

SurfacePtr SurfaceTools::CreateArgb(int width, int height)
{
    if (width < 1 || height < 1)
        return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s)
        SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

SurfacePtr SurfaceTools::ToArgb(SDL_Surface* source)
{
    if (!source)
        return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
}

void SurfaceTools::BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y)
{
    // A source 10 wide at x = -3 gives x0 = 0 and x1 = 7 and is read from its columns 3 to 9. With
    // no overlap the ranges are empty and nothing is drawn.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
    SDL_LockSurface(dst);
    SDL_LockSurface(src);
    for (int dy = y0; dy < y1; ++dy) {
        Uint32* d = Row(dst, dy);
        const Uint32* s = Row(src, dy - y);
        for (int dx = x0; dx < x1; ++dx) {
            Uint32 sp = s[dx - x];
            Uint32 sa = sp >> 24;
            if (sa == 0)
                continue;
            Uint32 dp = d[dx];
            Uint32 da = dp >> 24;
            // Nothing shows through an opaque source and a transparent destination adds nothing,
            // so the pixel is copied. With sa = 0 skipped above, oa is above zero where it divides
            // below.
            if (sa == 255 || da == 0) {
                d[dx] = sp;
                continue;
            }
            // out = src + dst * (1 - srcA), computed in premultiplied form.
            float fsa = sa / 255.0f, fda = da / 255.0f * (1.0f - fsa);
            float oa = fsa + fda;
            auto channel = [&](int shift) {
                float sc = float((sp >> shift) & 0xFF), dc = float((dp >> shift) & 0xFF);
                return Uint32(std::lround((sc * fsa + dc * fda) / oa)) & 0xFF;
            };
            d[dx] = (Uint32(std::lround(oa * 255.0f)) << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
    SDL_UnlockSurface(src);
    SDL_UnlockSurface(dst);
}

// Null comes back only when the output cannot be made; a missing or empty source, or a failed
// conversion, yields the cleared surface.
SurfacePtr SurfaceTools::Scale(SDL_Surface* src, int width, int height)
{
    SurfacePtr out = CreateArgb(width, height);
    if (!out || !src || src->w < 1 || src->h < 1)
        return out;
    // Owns the converted copy until the end of the function, because src points into it from then
    // on.
    SurfacePtr converted;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = ToArgb(src);
        if (!converted)
            return out;
        src = converted.get();
    }
    // Both sides must be at least as large for the bilinear path; if either shrinks, area
    // averaging handles both axes.
    if (width >= src->w && height >= src->h) {
        SDL_SoftStretchLinear(src, nullptr, out.get(), nullptr);
        return out;
    }
    // Source pixels per output pixel. From 5 to 2 the step is 2.5: the first output pixel takes
    // columns 0, 1 and half of 2, the second the other half with 3 and 4.
    double sx = double(src->w) / width, sy = double(src->h) / height;
    SDL_LockSurface(src);
    SDL_LockSurface(out.get());
    for (int y = 0; y < height; ++y) {
        double fy0 = y * sy, fy1 = (y + 1) * sy;
        Uint32* d = Row(out.get(), y);
        for (int x = 0; x < width; ++x) {
            double fx0 = x * sx, fx1 = (x + 1) * sx;
            double a = 0, r = 0, g = 0, b = 0, area = 0;
            for (int iy = int(fy0); iy < std::min(src->h, int(std::ceil(fy1))); ++iy) {
                double wy = std::min(fy1, iy + 1.0) - std::max(fy0, double(iy));
                const Uint32* s = Row(src, iy);
                for (int ix = int(fx0); ix < std::min(src->w, int(std::ceil(fx1))); ++ix) {
                    double w = wy * (std::min(fx1, ix + 1.0) - std::max(fx0, double(ix)));
                    Uint32 p = s[ix];
                    // Colour is weighted by alpha as well as area. An opaque red and a transparent
                    // pixel of equal area average to alpha 128 with red still 255.
                    double pa = (p >> 24) / 255.0 * w;
                    a += pa;
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                    area += w;
                }
            }
            if (a <= 0 || area <= 0) {
                d[x] = 0;
                continue;
            }
            auto c = [](double v) { return Uint32(std::clamp(std::lround(v), 0L, 255L)); };
            d[x] = (c(a / area * 255.0) << 24) | (c(r / a) << 16) | (c(g / a) << 8) | c(b / a);
        }
    }
    SDL_UnlockSurface(out.get());
    SDL_UnlockSurface(src);
    return out;
}

}
