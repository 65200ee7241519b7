// Pictures drawn from colour emoji: the game says which emoji shows which of
// its picture paths ("Cards\\basketball" -> basketball), and the window's and
// the page's picture sources draw them. Paths are the game's resource paths,
// a folder and a name; forward slashes are accepted as well as backslashes.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class EmojiPictures {
public:
    struct Entry {
        const char* folder; // "Cards"
        const char* name;   // "basketball"
        const char* emoji;  // UTF-8, possibly several code points (flags)
    };

    EmojiPictures() = default;
    explicit EmojiPictures(std::vector<Entry> entries) : entries(std::move(entries)) { }

    // The emoji for a resource path, or "" when the path names no picture here.
    std::string_view ForPath(std::string_view path) const;

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

}
