// Finding the emoji of a picture path.
#include "engine/resources/EmojiPictures.h"

namespace engine {

std::string_view EmojiPictures::ForPath(std::string_view path) const
{
    // Splits at the first separator only: a/b/c looks for folder a and name b/c.
    size_t sep = path.find_first_of("\\/");
    if (sep == std::string_view::npos)
        return {};
    std::string_view folder = path.substr(0, sep);
    std::string_view name = path.substr(sep + 1);
    // The comparison is exact and case-sensitive; of duplicate entries the first wins.
    for (const Entry& e : entries) {
        if (folder == e.folder && name == e.name)
            return e.emoji;
    }
    return {};
}

}
