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
class SceneManager;
class EventSystem;
class Resources;
struct CanvasTransform;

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
    //  1. unloads asked for last frame complete; Awake/Start of new components;
    //  2. the canvas is sized to the window; layout if anything changed;
    //     input is routed (pointer events, clicks, drags, typed text; the back
    //     key is readable through Input during Update);
    //  3. Update of every active component in tree order (animators advance
    //     here and fire their end events);
    //  4. timed sequences that are due resume;
    //  5. layout if anything changed; nodes destroyed this frame are freed; a
    //     scene load asked for this frame replaces the scene (builder, Awake,
    //     Start, layout);
    //  6. the draw list is rebuilt when anything changed;
    //  7. the preferences store tries again to write what its file refused.
    void Frame(const InputState& input);

    const DrawList& GetDrawList() const;

    // True when the last frame rebuilt the drawing, or when something is
    // under way that needs more frames: an animation, a fling, a sequence
    // waiting for a frame or game time, a held touch, a pending unload.
    bool NeedsRedraw() const;
    // While NeedsRedraw() is false: the real time (Time::RealtimeSinceStartup)
    // at which a frame is due even without input, because a sequence's timed
    // wait ends or the store tries again to write what its file refused;
    // infinity when only input can change anything. A backend at rest runs no
    // frame before then: it sleeps until the player does something.
    double NextWake() const;

    // A text input has keyboard focus: the backend should enable the
    // platform's text events (SDL_StartTextInput) and place the IME candidate
    // box at TextInputRect() (window pixels); when false it stops them.
    bool WantsTextInput() const;
    Rect TextInputRect() const;
    // What should stay in sight with the focused text input over a phone
    // keyboard (TextInput::SetKeptInSight, else the input), window pixels.
    Rect TextInputKeptRect() const;

    TextMeasurer& Measurer() const;
    PictureSource& Pictures() const;
    SceneManager& Scenes() const;
    EventSystem& Events() const;
    Resources& GetResources() const;
    // The canvas scaling of the last frame.
    const CanvasTransform& GetCanvas() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}
