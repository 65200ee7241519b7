// Sprites from textures.
#include "framework/util/VestrelTextureTools.h"

engine::Sprite VestrelTextureTools::TextureToSprite(const std::shared_ptr<const engine::Texture>& texture,
    engine::Vec2 pivot)
{
    if (!texture || texture->picture.width <= 0 || texture->picture.height <= 0)
        return {};
    return engine::Resources::SpriteOf(texture, pivot);
}
