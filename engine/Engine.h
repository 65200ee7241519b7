// The main loop object the backends drive. Each call to Frame runs one frame
// of the game: pending scene loads, input routing, component updates, timed
// sequences, animations, layout, frame-end destruction, and finally the draw
// list. The SDL backend calls it once per displayed frame and draws the
// result; the headless backend calls it from tests.
#pragma once

#include "engine/Geometry.h"
#include "engine/input/InputState.h"
#include "engine/render/DrawList.h"

#include <memory>

namespace engine {

class TextMeasurer;
class PictureSource;

class Engine {
public:
    // The measurer and the picture source must outlive the engine. There is
    // one engine at a time; it is reachable through Instance() while it lives.
    Engine(TextMeasurer& measurer, PictureSource& pictures);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Instance();

    // Runs one frame. Time comes from Services::Device(): the backend advances
    // its device's DeltaTime() and RealtimeSinceStartup() before each call.
    // Order within the frame:
    //  1. scene load requested last frame takes effect (old scene destroyed,
    //     builder of the new one runs, Awake/Start of its components);
    //  2. the canvas is sized to the window; input is routed (pointer events,
    //     clicks, drags, typed text, back key made available to Update);
    //  3. Start of components added since, then Update of every active component;
    //  4. timed sequences resume; animations advance and fire end events;
    //  5. layout of dirty groups; nodes destroyed this frame are freed;
    //  6. the draw list is rebuilt.
    void Frame(const InputState& input);

    const DrawList& GetDrawList() const;

    // True when the last frame's drawing differs from the one before, or when
    // something is moving (an animation, a glide, a fling, a running sequence
    // that asked for frames). The SDL loop may sleep until the next event
    // while this is false.
    bool NeedsRedraw() const;

    // A text input has keyboard focus: the backend should enable the
    // platform's text events (SDL_StartTextInput) and place the IME candidate
    // box at TextInputRect() (window pixels); when false it stops them.
    bool WantsTextInput() const;
    Rect TextInputRect() const;

    TextMeasurer& Measurer() const;
    PictureSource& Pictures() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}
