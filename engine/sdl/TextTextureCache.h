// Rendered text lines kept as textures per (text, pixel size), so a label
// costs one texture copy per frame instead of a font render. Least recently
// used lines are dropped when the cache passes its memory budget, never one
// the frame being drawn uses (a screen whose lines outgrow the budget keeps
// them, rather than rendering them again every frame).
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
        SDL_Texture* ink = nullptr;    // white glyphs tinted when drawn, or already in the text colour
        bool inkTinted = false;        // the ink already has the colour asked for
        SDL_Texture* colour = nullptr; // emoji, drawn untinted
        int width = 0;
        int height = 0;
    };

    // With `pretint`, the ink is stored in each colour it is drawn in: the
    // software renderer blends untinted textures several times faster.
    TextTextureCache(SDL_Renderer* renderer, TextRasterizer& rasterizer, bool pretint = false,
                     size_t budgetBytes = 48u << 20);

    // A budget for a drawable of that many pixels: a few screens of lines,
    // between 8 and 48 MiB. Animations that change a line's size or colour
    // leave a line behind at every frame; they should not fill 48 MiB on a
    // phone-sized window.
    static size_t BudgetFor(int drawableWidth, int drawableHeight);
    void SetBudget(size_t budgetBytes);
    // Starts a frame: lines used from now on are this frame's.
    void NewFrame() { ++frame; }
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The textures of the line, rendering it on first use. An entry for text
    // that draws nothing has no textures.
    const Entry& Get(const std::string& text, int pixelSize, SDL_Color colour = { 255, 255, 255, 255 });

    size_t Size() const { return entries.size(); }
    size_t BytesUsed() const { return bytes; }
    void Clear();

private:
    struct Slot {
        Entry entry;
        size_t bytes = 0;
        unsigned frame = 0; // the last frame it was used in
        std::list<std::string>::iterator order;
    };
    std::string Key(const std::string& text, int pixelSize, SDL_Color colour) const;
    SDL_Texture* Upload(SDL_Surface* surface);
    void Evict();

    SDL_Renderer* renderer;
    TextRasterizer& rasterizer;
    bool pretint;
    size_t budget;
    size_t bytes = 0;
    unsigned frame = 0;
    std::unordered_map<std::string, Slot> entries;
    std::list<std::string> recency; // most recent first
};

}
