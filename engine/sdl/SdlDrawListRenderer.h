// Draws the engine's draw list with an SDL renderer: rectangles, smooth
// rounded rectangles and circles from generated textures, pictures, cached
// text lines and nested clip rectangles, each optionally rotated.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/sdl/ShapeTextures.h"
#include "engine/sdl/SdlPictureSource.h"
#include "engine/sdl/TextTextureCache.h"

#include <SDL.h>

#include <vector>

namespace engine {

class SdlDrawListRenderer {
public:
    SdlDrawListRenderer(SDL_Renderer* renderer, SdlPictureSource& pictures, TextTextureCache& texts);

    // Draws every command in order into the current viewport. Does not clear
    // and does not present.
    void Draw(const DrawList& list);

    // Largest font size drawn from a texture of its own size; larger text is
    // rendered at this size and stretched.
    static constexpr int MAX_TEXT_PIXEL_SIZE = 400;
    static constexpr float MAX_TEXT_TEXTURE_WIDTH = 8192;

private:
    struct Piece {
        SDL_Texture* texture = nullptr;
        const SDL_Rect* source = nullptr;
        SDL_FRect dest {};
    };
    void Blit(const Piece& piece, Color color, float rotation, Vec2 center);
    void FillRect(const Rect& r, Color c, float rotation, Vec2 center);
    void FillRoundedRect(const Rect& r, float radius, Color c, float rotation, Vec2 center);
    void FillCircle(const Rect& r, Color c);
    void DrawPicture(const DrawCommand& d);
    void DrawText(const DrawCommand& d);
    void PushClip(const Rect& r);
    void PopClip();
    void ApplyClip();

    SDL_Renderer* renderer;
    SdlPictureSource& pictures;
    TextTextureCache& texts;
    ShapeTextures shapes;
    std::vector<SDL_Rect> clips;
};

}
