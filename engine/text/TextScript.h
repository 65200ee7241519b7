// The script the game's texts are written in, as far as drawing them cares:
// Chinese and Japanese share code points whose glyphs differ, so a backend
// picks the regional face of its CJK font (and the browser its lang) by it.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

enum class TextScript {
    Latin,
    SimplifiedChinese,
    Japanese,
};

// The script texts are drawn in now; Latin until the game says otherwise.
TextScript CurrentTextScript();
// Backends compare this number with the one they drew with to notice a change.
std::uint32_t TextScriptGeneration();
void SetTextScript(TextScript script);

// The language tag a browser reads Han characters by: "ja" for Japanese,
// "zh-Hans" otherwise (Latin text has no Han characters of its own).
std::string_view TextScriptLanguageTag(TextScript script);

}
