// Pixel work on 32-bit ARGB surfaces in straight alpha: creating them,
// compositing one over another and scaling down smoothly (area averaging),
// used to build text lines and emoji pictures before they become textures.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class SurfaceTools {
public:
    // A cleared (fully transparent) ARGB8888 surface; null for a size below 1.
    static SurfacePtr CreateArgb(int width, int height);
    // The same pixels as ARGB8888 (a copy); null when the conversion fails.
    static SurfacePtr ToArgb(SDL_Surface* source);
    // Draws `src` over `dst` with its top-left corner at (x, y), straight-alpha
    // "over" compositing, clipped to `dst`. Both must be ARGB8888.
    static void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y);
    // A copy of `src` (ARGB8888) at the new size: area averaging with
    // premultiplied colour when shrinking (no dark fringes, no aliasing),
    // bilinear when growing.
    static SurfacePtr Scale(SDL_Surface* src, int width, int height);
};

}
