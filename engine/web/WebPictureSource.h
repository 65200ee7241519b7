// The game's pictures for the browser: the emoji of each picture path (from
// the game's emoji table) drawn once into an offscreen canvas of the page,
// reused by every frame.
#pragma once

#include "engine/resources/EmojiPictures.h"
#include "engine/resources/PictureSource.h"

#include <map>
#include <utility>

namespace engine {

class WebPictureSource : public PictureSource {
public:
    // The game's pictures: which path is drawn with which emoji (none until set).
    void SetEmoji(EmojiPictures table) { emoji = std::move(table); }

    std::optional<Picture> Load(const std::string& path) override;
    void Unload(TextureHandle texture) override;

    size_t LoadedCount() const { return sides.size(); }

private:
    EmojiPictures emoji;
    std::map<TextureHandle, int> sides;
    TextureHandle nextHandle = 1;
};

}
