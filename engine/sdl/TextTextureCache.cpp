// Least-recently-used cache of rendered text lines.
#include "engine/sdl/TextTextureCache.h"

#include "engine/Log.h"
#include "engine/StartupTrace.h"

#include <algorithm>
#include <cstdio>

namespace engine {

// Get finds a line by a key string, or renders it, uploads up to two textures and files the result
// in the map with its key at the front of the recency list. Evict then destroys textures from the
// back of that list until the byte total fits the budget. Map, list and total describe the same
// lines, so they must change together. Slots carry the number of the frame that last used them, so
// lines become evictable only once NewFrame has moved on.
TextTextureCache::TextTextureCache(SDL_Renderer* renderer, TextRasterizer& rasterizer, bool pretint, size_t budgetBytes)
    : renderer(renderer), rasterizer(rasterizer), pretint(pretint), budget(budgetBytes)
{
}

TextTextureCache::~TextTextureCache() { Clear(); }

size_t TextTextureCache::BudgetFor(int drawableWidth, int drawableHeight)
{
    constexpr size_t SCREENS = 4, MIN = 8u << 20, MAX = 48u << 20;
    // Negative sizes become 0 before the cast, which would otherwise wrap them to huge values. A
    // 1080 by 1920 drawable takes 8,294,400 bytes, so four screens give 33,177,600, inside the
    // limits.
    size_t screen = size_t(std::max(0, drawableWidth)) * size_t(std::max(0, drawableHeight)) * 4;
    return std::clamp(SCREENS * screen, MIN, MAX);
}

void TextTextureCache::SetBudget(size_t budgetBytes)
{
    budget = budgetBytes;
    Evict();
}

void TextTextureCache::Clear()
{
    for (auto& [key, slot] : entries) {
        if (slot.entry.ink)
            SDL_DestroyTexture(slot.entry.ink);
        if (slot.entry.colour)
            SDL_DestroyTexture(slot.entry.colour);
    }
    entries.clear();
    recency.clear();
    bytes = 0;
}

std::string TextTextureCache::Key(const std::string& text, int pixelSize, SDL_Color colour) const
{
    std::string key = std::to_string(pixelSize);
    if (pretint) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "#%02X%02X%02X", colour.r, colour.g, colour.b);
        key += rgb;
    }
    // The separator ends the size part: without it, size 1 with text "2a" and size 12 with text
    // "a" would share a key.
    key += '\x1F';
    key += text;
    return key;
}

SDL_Texture* TextTextureCache::Upload(SDL_Surface* surface)
{
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        Log(std::string("Text texture could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const TextTextureCache::Entry& TextTextureCache::Get(const std::string& text, int pixelSize, SDL_Color colour)
{
    std::string key = Key(text, pixelSize, colour);
    if (auto it = entries.find(key); it != entries.end()) {
        // Splicing relinks the node without copying it, so the iterator stored in the slot stays
        // valid.
        recency.splice(recency.begin(), recency, it->second.order);
        it->second.frame = frame;
        return it->second.entry;
    }
    StartupTrace::Span span("text lines");
    TextRasterizer::Line line = rasterizer.Render(text, pixelSize);
    Slot slot;
    slot.entry.width = line.width;
    slot.entry.height = line.height;
    if (pretint && line.ink) {
        SDL_Surface* ink = line.ink.get();
        Uint32 rgb = (Uint32(colour.r) << 16) | (Uint32(colour.g) << 8) | colour.b;
        SDL_LockSurface(ink);
        for (int y = 0; y < ink->h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(ink->pixels) + y * ink->pitch);
            for (int x = 0; x < ink->w; ++x)
                row[x] = (row[x] & 0xFF000000u) | rgb;
        }
        SDL_UnlockSurface(ink);
        slot.entry.inkTinted = true;
    }
    slot.entry.ink = Upload(line.ink.get());
    slot.entry.colour = Upload(line.colour.get());
    size_t layers = (slot.entry.ink ? 1 : 0) + (slot.entry.colour ? 1 : 0);
    // Four bytes per pixel for each layer: 200 by 30 with both layers counts 48,064. The fixed 64
    // gives even a line without textures a cost.
    slot.bytes = size_t(line.width) * size_t(line.height) * 4 * layers + 64;
    slot.frame = frame;
    bytes += slot.bytes;
    recency.push_front(key);
    slot.order = recency.begin();
    auto [it, inserted] = entries.emplace(std::move(key), slot);
    // The new slot has the current frame number, so this call cannot remove it and the iterator
    // stays usable.
    Evict();
    return it->second.entry;
}

void TextTextureCache::Evict()
{
    // Never drop a line of the frame being drawn (the one just added among
    // them), even when they alone are over budget.
    while (bytes > budget && !recency.empty()) {
        auto it = entries.find(recency.back());
        // The list is in order of use, so the lines ahead of this one were used in this frame too.
        if (it->second.frame == frame)
            break;
        bytes -= it->second.bytes;
        if (it->second.entry.ink)
            SDL_DestroyTexture(it->second.entry.ink);
        if (it->second.entry.colour)
            SDL_DestroyTexture(it->second.entry.colour);
        entries.erase(it);
        recency.pop_back();
    }
}

}
