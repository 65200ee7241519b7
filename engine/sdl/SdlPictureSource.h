// Resolves the game's picture paths to textures: the pictures of the game's
// emoji table are colour emoji rendered once at the emoji font's full size.
// Keeps smaller copies of each picture so shrinking it on screen stays smooth.
#pragma once

#include "engine/resources/EmojiPictures.h"
#include "engine/resources/PictureSource.h"
#include "engine/sdl/FontStack.h"
#include "engine/sdl/SurfaceTools.h"

#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

namespace engine {

class SdlPictureSource : public PictureSource {
public:
    SdlPictureSource(SDL_Renderer* renderer, FontStack& fonts);
    ~SdlPictureSource() override;
    SdlPictureSource(const SdlPictureSource&) = delete;
    SdlPictureSource& operator=(const SdlPictureSource&) = delete;

    // The game's pictures: which path is drawn with which emoji (none until set).
    void SetEmoji(EmojiPictures table) { emoji = std::move(table); }

    std::optional<Picture> Load(const std::string& path) override;
    void Unload(TextureHandle texture) override;

    // The texture to draw `handle` at about `drawWidth` x `drawHeight` pixels:
    // the smallest stored copy that is still at least that large. `scale` is
    // set to the copy's size over the full size (for source rectangles).
    // Null for an unknown handle.
    SDL_Texture* TextureFor(TextureHandle handle, float drawWidth, float drawHeight, float& scale);

    // The full size of a loaded picture; false for an unknown handle.
    bool FullSize(TextureHandle handle, int& width, int& height) const;

    size_t LoadedCount() const { return pictures.size(); }

private:
    struct Stored {
        SurfacePtr surface;
        std::vector<SDL_Texture*> levels; // level k is 1 / 2^k of the full size; null until needed
    };
    SDL_Texture* Upload(SDL_Surface* surface);

    SDL_Renderer* renderer;
    FontStack& fonts;
    EmojiPictures emoji;
    std::map<TextureHandle, Stored> pictures;
    TextureHandle nextHandle = 1;
};

}
