// Anti-aliased disc textures, generated once per diameter and kept within a budget.
#include "engine/sdl/ShapeTextures.h"

#include "engine/Log.h"
#include "engine/sdl/SurfaceTools.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Builds white shapes whose alpha carries the edge coverage, and caches them as textures. A disc
// is looked up by its clamped diameter and stamped with the current frame; a new one is
// rasterised, uploaded and counted in bytes before old ones are evicted. The stamps only tell old
// discs from current ones if NewFrame is called between frames. The cache owns the textures, so
// callers should ask again each frame instead of keeping pointers.
ShapeTextures::~ShapeTextures()
{
    for (auto& [d, stored] : discs)
        SDL_DestroyTexture(stored.texture);
    if (white)
        SDL_DestroyTexture(white);
}

float ShapeTextures::DiscCoverage(int diameter, int x, int y)
{
    // 4 x 4 samples per pixel give 17 coverage levels, smooth at any size.
    float r = diameter * 0.5f;
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            // Samples sit at the centres of a 4 x 4 grid, relative to the disc's centre. For
            // diameter 2, pixel (0, 0) has 13 samples inside, giving 0.8125 and an alpha of 207.
            float px = x + (sx + 0.5f) / 4.0f - r;
            float py = y + (sy + 0.5f) / 4.0f - r;
            if (px * px + py * py <= r * r)
                ++inside;
        }
    }
    return inside / 16.0f;
}

SDL_Texture* ShapeTextures::Disc(int diameter)
{
    diameter = std::clamp(diameter, 2, MAX_DIAMETER);
    if (auto it = discs.find(diameter); it != discs.end()) {
        it->second.frame = frame;
        return it->second.texture;
    }
    SurfacePtr s = SurfaceTools::CreateArgb(diameter, diameter);
    if (!s)
        return nullptr;
    SDL_LockSurface(s.get());
    for (int y = 0; y < diameter; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < diameter; ++x) {
            Uint32 a = Uint32(std::lround(DiscCoverage(diameter, x, y) * 255.0f));
            // Colour stays white even at zero alpha, so linear filtering doesn't pull dark fringes
            // into the edge.
            row[x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(s.get());
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s.get());
    if (!t) {
        Log(std::string("Shape texture could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    discs[diameter] = { t, frame };
    // Four bytes per pixel, the same sum EvictDiscs subtracts; the two must stay in step.
    discBytes += size_t(diameter) * size_t(diameter) * 4;
    EvictDiscs();
    return t;
}

void ShapeTextures::EvictDiscs()
{
    while (discBytes > DISC_BUDGET_BYTES) {
        auto oldest = std::min_element(discs.begin(), discs.end(),
                                       [](const auto& a, const auto& b) { return a.second.frame < b.second.frame; });
        // If even the oldest disc belongs to this frame, all do, and the total may stay over
        // budget. One 1024-pixel disc fills the 4 MiB exactly.
        if (oldest == discs.end() || oldest->second.frame == frame)
            return;
        discBytes -= size_t(oldest->first) * size_t(oldest->first) * 4;
        SDL_DestroyTexture(oldest->second.texture);
        discs.erase(oldest);
    }
}

SDL_Texture* ShapeTextures::White()
{
    if (white)
        return white;
    SurfacePtr s = SurfaceTools::CreateArgb(4, 4);
    if (!s)
        return nullptr;
    SDL_FillRect(s.get(), nullptr, 0xFFFFFFFFu);
    white = SDL_CreateTextureFromSurface(renderer, s.get());
    if (white) {
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(white, SDL_ScaleModeLinear);
    }
    // Null after a failed upload, so the next call tries again.
    return white;
}

}
