// Emoji pictures as textures, with halved copies for smooth shrinking.
#include "engine/sdl/SdlPictureSource.h"

#include "engine/Log.h"
#include "engine/StartupTrace.h"

#include <algorithm>

namespace engine {

// Renders a path's emoji glyph once, centred on a square surface, and keeps that surface with a
// full-size texture under a new handle. Drawing code then asks for a texture by handle and target
// size, and smaller copies are scaled from the kept surface the first time a size calls for them.
// The handle map owns the textures, so a pointer handed out lasts only until its picture is
// unloaded or the source is destroyed.
SdlPictureSource::SdlPictureSource(SDL_Renderer* renderer, FontStack& fonts) : renderer(renderer), fonts(fonts) { }

// Has to run before the renderer is destroyed, since SDL_DestroyRenderer frees the renderer's
// textures itself.
SdlPictureSource::~SdlPictureSource()
{
    for (auto& [handle, stored] : pictures) {
        for (SDL_Texture* t : stored.levels) {
            if (t)
                SDL_DestroyTexture(t);
        }
    }
}

SDL_Texture* SdlPictureSource::Upload(SDL_Surface* surface)
{
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        Log(std::string("Picture texture could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

std::optional<Picture> SdlPictureSource::Load(const std::string& path)
{
    std::string_view glyphText = emoji.ForPath(path);
    if (glyphText.empty())
        return std::nullopt;
    StartupTrace::Span span("pictures");
    TTF_Font* font = fonts.Get(FontStack::Face::Emoji, FontStack::EMOJI_STRIKE_SIZE);
    if (!font) {
        Log("No emoji font for picture " + path);
        return std::nullopt;
    }
    const SDL_Color white { 255, 255, 255, 255 };
    SurfacePtr glyph = SurfaceTools::ToArgb(SurfacePtr(TTF_RenderUTF8_Blended(font, std::string(glyphText).c_str(), white)).get());
    if (!glyph) {
        Log("Picture " + path + " could not be rendered: " + TTF_GetError());
        return std::nullopt;
    }
    // Pictures are shown in square boxes: centre the glyph on a square.
    int side = std::max(glyph->w, glyph->h);
    SurfacePtr square = SurfaceTools::CreateArgb(side, side);
    if (!square)
        return std::nullopt;
    // The shorter dimension gets equal margins: a 136 x 128 glyph lands at (0, 4) on a 136 x 136
    // square.
    SurfaceTools::BlendOver(square.get(), glyph.get(), (side - glyph->w) / 2, (side - glyph->h) / 2);
    SDL_Texture* full = Upload(square.get());
    if (!full)
        return std::nullopt;
    // Handles count up and are not reused after Unload, so a stale handle finds nothing. Loading
    // one path twice gives two independent pictures.
    TextureHandle handle = nextHandle++;
    Stored stored;
    stored.levels.push_back(full);
    stored.surface = std::move(square);
    pictures.emplace(handle, std::move(stored));
    return Picture { handle, side, side };
}

void SdlPictureSource::Unload(TextureHandle texture)
{
    auto it = pictures.find(texture);
    if (it == pictures.end())
        return;
    for (SDL_Texture* t : it->second.levels) {
        if (t)
            SDL_DestroyTexture(t);
    }
    pictures.erase(it);
}

bool SdlPictureSource::FullSize(TextureHandle handle, int& width, int& height) const
{
    auto it = pictures.find(handle);
    if (it == pictures.end())
        return false;
    width = it->second.surface->w;
    height = it->second.surface->h;
    return true;
}

SDL_Texture* SdlPictureSource::TextureFor(TextureHandle handle, float drawWidth, float drawHeight, float& scale)
{
    scale = 1;
    auto it = pictures.find(handle);
    if (it == pictures.end())
        return nullptr;
    Stored& stored = it->second;
    int w = stored.surface->w, h = stored.surface->h;
    int level = 0;
    // Halve while the next copy would still cover the drawn size.
    while (w / 2 >= drawWidth && h / 2 >= drawHeight && w / 2 >= 4 && h / 2 >= 4 && level < 6) {
        // For a 136-pixel square drawn at 30 x 30, the size goes 136, 68, 34 and stops because 17
        // would be too small: level 2, scale 0.25.
        w /= 2;
        h /= 2;
        ++level;
    }
    // Levels may be skipped, so the slots in between stay null and the loops that destroy textures
    // check for that.
    if (size_t(level) >= stored.levels.size())
        stored.levels.resize(size_t(level) + 1, nullptr);
    if (!stored.levels[size_t(level)]) {
        SurfacePtr scaled = SurfaceTools::Scale(stored.surface.get(), w, h);
        stored.levels[size_t(level)] = scaled ? Upload(scaled.get()) : nullptr;
        // Falls back to the full-size texture, which Load guarantees. The empty slot makes the
        // next call try again.
        if (!stored.levels[size_t(level)])
            level = 0;
    }
    // Taken from the real widths because halving rounds down: 109 becomes 54, a scale of about
    // 0.495.
    scale = float(w) / float(stored.surface->w);
    // After the fallback, w still holds the halved width, so the scale must be reset to match the
    // full texture.
    if (level == 0)
        scale = 1;
    return stored.levels[size_t(level)];
}

}
