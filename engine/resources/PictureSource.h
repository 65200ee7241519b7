// How a resource path becomes a picture the backend can draw. Paths use
// backslashes as the game writes them ("Cards\\basketball",
// "Categories\\art"). The SDL backend resolves them to emoji or packaged
// images; the headless backend invents a fixed-size fake picture for every
// path it was told about. The Resources cache sits on top and counts
// references; a source only loads and frees.
#pragma once

#include "engine/render/DrawList.h"

#include <optional>
#include <string>

namespace engine {

struct Picture {
    TextureHandle texture = 0;
    int width = 0;  // texture pixels
    int height = 0;
};

class PictureSource {
public:
    virtual ~PictureSource() = default;

    // The picture for `path`, or nothing when there is no such resource (the
    // caller logs and shows no picture).
    virtual std::optional<Picture> Load(const std::string& path) = 0;
    // Frees a texture returned by Load; called once per successful Load.
    virtual void Unload(TextureHandle texture) = 0;
};

}
