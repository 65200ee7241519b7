// Turns SDL events into the engine's per-frame input state: the mouse's left
// button is touch 0, fingers are touches of their own, Escape and the
// Android back key are the back key, text and IME composition go to the
// focused text input, files dropped onto the window are passed on by path.
// Touch changes are queued so that every press and release is seen by at
// least one frame, in order.
#pragma once

#include "engine/input/InputState.h"
#include "engine/input/TouchQueue.h"

#include <SDL.h>

#include <map>

namespace engine {

class SdlInputTranslator {
public:
    // How window points map to canvas pixels: multiply by `pixelRatio`
    // (drawable pixels per point), then subtract the canvas's offset.
    void SetMapping(float pixelRatio, Vec2 canvasOffset, int canvasWidth, int canvasHeight, int drawableWidth,
                    int drawableHeight);

    // Takes one SDL event; true when it was input the game should see.
    bool Handle(const SDL_Event& event);

    // Queues a press and release at a canvas position (scripted taps).
    void QueueTap(Vec2 canvasPosition);
    // The pieces of a scripted drag with touch 0, one call per frame.
    void QueueDown(Vec2 canvasPosition);
    void QueueMove(Vec2 canvasPosition);
    void QueueUp(Vec2 canvasPosition);
    void QueueKey(Key key);
    void QueueText(const std::string& utf8);

    // The input of the next frame. Queued touch changes are applied in order
    // until one would make a touch change phase twice within the frame (a
    // press released before any frame saw it); that one and the rest wait
    // for the next frame.
    InputState TakeFrame();

    // Something is waiting for a frame: queued touch changes, keys, text, or
    // touches that began or ended in the last frame.
    bool HasPending() const;

private:
    using Change = TouchQueue::Change;
    Vec2 FromPoints(float x, float y) const;
    Vec2 FromNormalized(float x, float y) const;
    int FingerId(SDL_FingerID finger);

    float pixelRatio = 1;
    Vec2 offset;
    int canvasWidth = 1080, canvasHeight = 1920;
    int drawableWidth = 1080, drawableHeight = 1920;

    TouchQueue touches;
    std::map<SDL_FingerID, int> fingerIds;
    int nextFingerId = 1;
    bool mouseDown = false;

    InputState pending;
    // The IME's unfinished text lasts until it is committed or changed.
    std::string composition;
    bool hoverPresent = false;
    Vec2 hoverPosition;
};

}
