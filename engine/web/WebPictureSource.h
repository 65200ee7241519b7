// Card and category pictures for the browser: the emoji of each picture path
// drawn once into an offscreen canvas of the page, reused by every frame.
#pragma once

#include "engine/resources/PictureSource.h"

#include <map>

namespace engine {

class WebPictureSource : public PictureSource {
public:
    std::optional<Picture> Load(const std::string& path) override;
    void Unload(TextureHandle texture) override;

    size_t LoadedCount() const { return sides.size(); }

private:
    std::map<TextureHandle, int> sides;
    TextureHandle nextHandle = 1;
};

}
