// Fake textures for the headless backend.
#include "engine/headless/FakePictureSource.h"

#include "engine/Log.h"

namespace engine {

// Hands out texture handles from a rising counter and keeps the live ones in a set, which lets
// Unload log a handle that is not live. Loading a path twice gives two handles, each needing its
// own Unload.
std::optional<Picture> FakePictureSource::Load(const std::string& path)
{
    auto it = known.find(path);
    if (it == known.end() && !acceptAll)
        return std::nullopt;
    Picture p;
    p.texture = next++;
    p.width = it != known.end() ? it->second.first : 128;
    p.height = it != known.end() ? it->second.second : 128;
    live.insert(p.texture);
    ++loads;
    return p;
}

void FakePictureSource::Unload(TextureHandle texture)
{
    if (live.erase(texture) == 0)
        Log("Fake picture source: texture " + std::to_string(texture) + " unloaded twice or never loaded");
}

}
