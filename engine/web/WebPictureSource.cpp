// Emoji pictures as offscreen canvases of the page.
#include "engine/web/WebPictureSource.h"

#include "engine/Log.h"
#include "engine/web/WebPlatform.h"

namespace engine {

// Draws a path's emoji into a page canvas under a fresh handle and records it in sides once that
// worked. Unload passes on only handles found in sides, so an unknown or repeated one does
// nothing.
std::optional<Picture> WebPictureSource::Load(const std::string& path)
{
    std::string_view glyphText = emoji.ForPath(path);
    if (glyphText.empty())
        return std::nullopt;
    TextureHandle handle = nextHandle++;
    int side = WebPlatform::CreateEmojiPicture(handle, std::string(glyphText));
    if (side <= 0) {
        Log("Picture " + path + " could not be drawn");
        return std::nullopt;
    }
    sides.emplace(handle, side);
    return Picture { handle, side, side };
}

void WebPictureSource::Unload(TextureHandle texture)
{
    if (sides.erase(texture))
        WebPlatform::DeletePicture(texture);
}

}
