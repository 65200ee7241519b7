// Pictures to sprites.
#include "framework/util/VestrelTextureTools.h"

// Wraps a loaded texture in a sprite whose rectangle spans the picture at its own size: a 64 by 32
// picture gives { 0, 0, 64, 32 }.
engine::Sprite VestrelTextureTools::TextureToSprite(const std::shared_ptr<const engine::Texture>& texture,
                                                    engine::Vec2 pivot)
{
    if (!texture || texture->picture.width <= 0 || texture->picture.height <= 0)
        return {};
    engine::Sprite sprite;
    sprite.texture = texture;
    sprite.rect = { 0, 0, float(texture->picture.width), float(texture->picture.height) };
    sprite.pivot = pivot;
    return sprite;
}
