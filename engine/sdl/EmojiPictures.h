// The game's card and category pictures are colour emoji: one table maps every
// card icon name and category picture to the emoji that shows it. Paths are
// the game's resource paths ("Cards\\basketball", "Categories\\art").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EmojiPictures {
public:
    struct Entry {
        const char* folder; // "Cards" or "Categories"
        const char* name;   // icon name or category picture name
        const char* emoji;  // UTF-8, possibly several code points (flags)
    };

    // The emoji for a resource path, or "" when the path names no picture of
    // ours. Forward slashes are accepted as well as backslashes.
    static std::string_view ForPath(std::string_view path);

    static const std::vector<Entry>& Table();
};

}
