// What the script player needs of a backend to play a script on it. Each
// backend (the SDL window, the headless test backend, the browser) adapts
// itself to this; the player does the rest, so a script does the same thing
// on every backend.
#pragma once

#include "engine/input/InputState.h"

#include <string>

namespace engine {

class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;

    // Size of the game's window in pixels: the area the engine draws the
    // canvas into and measures input positions in (the whole drawable).
    virtual int WindowWidth() const = 0;
    virtual int WindowHeight() const = 0;

    // Runs one frame of exactly 1/60 s with `input` (touch positions in window
    // pixels; the backend fills in the window size). A backend with a screen
    // may draw and present it; the player's input replaces the backend's own
    // pointer input for the frame.
    virtual void Frame(const InputState& input) = 0;

    // Nothing animates and no input of the backend's own waits for a frame
    // (Engine::NeedsRedraw() is false, usually).
    virtual bool AtRest() const = 0;

    // A text input has focus (Engine::WantsTextInput()).
    virtual bool WantsTextInput() const = 0;

    // Saves what the window shows now as a PNG at `path`; false with one line
    // in `error` when it cannot be drawn or written.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;

    // The game quit, or the user closed the window: the player stops.
    virtual bool Stopped() const = 0;
};

}
