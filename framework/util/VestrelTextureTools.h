// Turning a loaded picture into a sprite the image widgets can show.
#pragma once

#include "engine/resources/Resources.h"

#include <memory>

class VestrelTextureTools {
public:
    // A sprite covering the whole picture ((0, 0) to its width and height)
    // with `pivot`; none for no texture or for a picture without pixels.
    static engine::Sprite TextureToSprite(const std::shared_ptr<const engine::Texture>& texture, engine::Vec2 pivot);
};
