// Pictures without a graphics card: every path it was told about (or every
// path at all, when accepting all) loads as a fake texture of a fixed size;
// other paths are missing. Counts loads and unloads for tests.
#pragma once

#include "engine/resources/PictureSource.h"

#include <map>
#include <set>

namespace engine {

class FakePictureSource : public PictureSource {
public:
    // Makes `path` load as a width × height picture.
    void AddPicture(const std::string& path, int width = 128, int height = 128) { known[path] = { width, height }; }
    // Every path loads as a 128 × 128 picture.
    void SetAcceptAll(bool accept) { acceptAll = accept; }

    std::optional<Picture> Load(const std::string& path) override;
    void Unload(TextureHandle texture) override;

    int LoadCount() const { return loads; }
    int LiveTextureCount() const { return int(live.size()); }

private:
    std::map<std::string, std::pair<int, int>> known;
    std::set<TextureHandle> live;
    bool acceptAll = false;
    TextureHandle next = 1;
    int loads = 0;
};

}
