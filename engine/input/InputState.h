// Everything the backend saw of the user during one frame, handed to
// Engine::Frame. The SDL backend fills it from its events; the headless test
// driver fills it from scripted taps, drags and key presses.
//
// Positions are WINDOW PIXELS, origin top-left, y down (as in the DrawList).
#pragma once

#include "engine/Geometry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase {
    Began,      // went down this frame
    Moved,      // held and moved since last frame
    Stationary, // held, not moved
    Ended,      // lifted this frame (still listed this one frame)
    Canceled,   // the system took it away (focus loss); never a click
};

struct Touch {
    // Stable while the finger is down. The mouse's left button is touch 0;
    // fingers use their own ids (any int, distinct from each other).
    int id = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    Back,      // Android back, Escape on a desktop; acted on when released
    Backspace, // delete the code point before the caret of the focused text input
    Delete,
    Enter,     // ends editing of a single-line text input
    Left,
    Right,
    Home,
    End,
    Up,      // keyboard play: move the focus
    Down,
    Tab,
    BackTab, // Shift-Tab
    Space,   // places the card in the focused gap, like Enter
    M,       // minimises or maximises the card in a match
};

// A file the player handed the game without a path: its name as the system
// gave it and its bytes. At most MAX_BYTES + 1 bytes are kept, so a larger
// file still reads as larger than any limit up to MAX_BYTES and is never
// read whole into memory.
struct ReceivedFile {
    static constexpr std::size_t MAX_BYTES = 16 * 1024 * 1024;
    std::string name;
    std::string bytes;
    // The system could not read it; `bytes` is then empty.
    bool unreadable = false;
};

struct InputState {
    // Size of the drawable area in pixels; the canvas is scaled to it.
    int windowWidth = 1080;
    int windowHeight = 1920;

    // Every touch that is down, or that began or ended during this frame, in a
    // stable order. A touch that goes down and up between two frames is
    // delivered as Began in this frame and Ended in the next, so no press is
    // ever lost.
    std::vector<Touch> touches;

    // Where the mouse hovers when no button is held (for enter/exit); not used
    // on touch screens.
    bool hoverPresent = false;
    Vec2 hoverPosition;

    // Keys pressed this frame, key repeat included, in order.
    std::vector<Key> keysPressed;
    // Keys released this frame, in order. The back key acts on release.
    std::vector<Key> keysReleased;

    // Text committed this frame (UTF-8), from the platform's text events.
    std::string typedText;
    // The IME's text still being composed (UTF-8), shown at the caret but not
    // yet part of the value; empty when nothing is being composed.
    std::string compositionText;

    // Mouse wheel this frame in notches, positive = away from the user
    // (scrolls the content down, showing what is above).
    float wheelY = 0;
    // Where the wheel was turned.
    Vec2 wheelPosition;

    // Paths of the files dropped onto the window this frame, in order.
    std::vector<std::string> droppedFiles;
    // Files handed over by content where the platform gives no path (the
    // browser: dropped on the page or chosen in its file chooser), in order.
    std::vector<ReceivedFile> receivedFiles;
};

}
