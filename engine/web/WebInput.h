// Turns the page's pointer, key and text events into the engine's per-frame
// input state. Each pointer (finger, mouse, pen) is a touch of its own id;
// changes are queued so every press and release is seen by at least one
// frame, in order.
#pragma once

#include "engine/input/InputState.h"
#include "engine/input/TouchQueue.h"

#include <string>

namespace engine {

class WebInput {
public:
    using Change = TouchQueue::Change;

    // Positions are window pixels (the canvas' backing store).
    void QueuePointer(Change change, int id, Vec2 position);
    void QueueHover(bool present, Vec2 position);
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);
    void QueueText(const std::string& utf8);
    void SetComposition(const std::string& utf8);
    void QueueWheel(float notches, Vec2 position);
    void QueueReceivedFile(ReceivedFile file);

    // The input of the next frame, for a window of the given size. Queued
    // touch changes apply in order until one would make a touch change phase
    // twice within the frame; that one and the rest wait for the next frame.
    InputState TakeFrame(int windowWidth, int windowHeight);

    // Something waits for a frame: queued changes, keys or text, or touches
    // that began or ended in the last frame.
    bool HasPending() const;
    // A touch is down now.
    bool AnyDown() const { return touches.AnyDown(); }

private:
    TouchQueue touches;
    InputState pending;
    std::string composition;
    bool hoverPresent = false;
    Vec2 hoverPosition;
};

}
