// Rendered text lines kept as textures per (text, pixel size), so a label
// costs one texture copy per frame instead of a font render. Least recently
// used lines are dropped when the cache passes its memory budget.
#pragma once

#include "engine/sdl/TextRasterizer.h"

#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace engine {

class TextTextureCache {
public:
    struct Entry {
        SDL_Texture* ink = nullptr;    // white glyphs, tinted when drawn
        SDL_Texture* colour = nullptr; // emoji, drawn untinted
        int width = 0;
        int height = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, TextRasterizer& rasterizer, size_t budgetBytes = 48u << 20);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The textures of the line, rendering it on first use. An entry for text
    // that draws nothing has no textures.
    const Entry& Get(const std::string& text, int pixelSize);

    size_t Size() const { return entries.size(); }
    size_t BytesUsed() const { return bytes; }
    void Clear();

private:
    struct Slot {
        Entry entry;
        size_t bytes = 0;
        std::list<std::string>::iterator order;
    };
    static std::string Key(const std::string& text, int pixelSize);
    SDL_Texture* Upload(SDL_Surface* surface);
    void Evict();

    SDL_Renderer* renderer;
    TextRasterizer& rasterizer;
    size_t budget;
    size_t bytes = 0;
    std::unordered_map<std::string, Slot> entries;
    std::list<std::string> recency; // most recent first
};

}
