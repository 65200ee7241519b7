// Turning a loaded picture into a sprite that shows all of it.
#pragma once

#include "engine/Geometry.h"
#include "engine/resources/Resources.h"

#include <memory>

class VestrelTextureTools {
public:
    // A sprite over the whole texture, from (0, 0) to its width and height,
    // with `pivot` (0..1); none for no texture or one without pixels.
    static engine::Sprite TextureToSprite(const std::shared_ptr<const engine::Texture>& texture, engine::Vec2 pivot);
};
