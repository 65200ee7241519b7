// A scripted run of the game: one step a line, as a player would act.
//   tap NODE-PATH   press and release on the middle of a node
//   tap X Y         press and release at canvas position X, Y (the current canvas, 1080 units on
//                   its short side, top-left origin)
//   drag X Y DX DY  press at X, Y, move by DX, DY over a fifth of a second, release
//   back            press the back key
//   key NAME        press and release a key: Up, Down, Left, Right, Tab, ShiftTab,
//                   Enter, Space, M, Escape (the back key), Backspace, Delete, Home, End
//   type TEXT       type TEXT into the focused text input
//   wait SECONDS    let the game run for that long
//   settle off|on   off: later steps follow each other without waiting for
//                   the game to come to rest (a shot may catch a toast or an
//                   animation halfway); on (the default) waits again
//   shot FILE.png   save the screen
// Blank lines and lines starting with '#' are skipped. A script holds at most
// MAX_BYTES bytes and each line at most MAX_LINE_BYTES; longer ones are refused.
//
// Parse is a pure function of its text (no files, no globals), so tools and
// fuzzers may call it on anything.
#pragma once

#include "engine/Geometry.h"
#include "engine/input/InputState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputScript {
public:
    static constexpr size_t MAX_BYTES = 1024 * 1024;
    static constexpr size_t MAX_LINE_BYTES = 4096;

    struct Step {
        enum class Kind { TapNode, TapPoint, Drag, Back, Key, Type, Wait, Settle, Shot };
        Kind kind = Kind::Wait;
        std::string text; // node path, typed text or file name
        Vec2 point;       // TapPoint, Drag: canvas position
        Vec2 delta;       // Drag: canvas distance
        float seconds = 0;
        bool settle = true;  // Settle: on or off
        engine::Key key = engine::Key::Back; // Key
        int line = 0;     // 1-based line in the script
    };

    // Parses a whole script; on the first bad line returns nothing and sets
    // `error` to one line naming it.
    static std::optional<InputScript> Parse(std::string_view source, std::string& error);
    // Reads at most MAX_BYTES + 1 bytes of the file (so /dev/zero or a huge
    // file is refused without being read whole), then parses them.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    const std::vector<Step>& Steps() const { return steps; }

    // The key a `key` step names (case-insensitive), or nothing.
    static std::optional<Key> KeyNamed(std::string_view name);

private:
    std::vector<Step> steps;
};

}
