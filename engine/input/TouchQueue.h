// Pointer changes (presses, moves, releases, cancels) queued as a backend
// receives them and handed out frame by frame as touches, so that every
// press and every release is seen by at least one frame, in order: a touch
// never changes phase twice within one frame.
#pragma once

#include "engine/input/InputState.h"

#include <deque>
#include <vector>

namespace engine {

class TouchQueue {
public:
    enum class Change { Down, Move, Up, Cancel };
    // The id of a Cancel that ends every touch (the system took the pointer away).
    static constexpr int EVERY_TOUCH = -1;

    // Positions are window pixels.
    void Push(Change change, int id, Vec2 position) { queue.push_back({ change, id, position }); }

    // The touches of the next frame: what ended last frame is gone, what is
    // still down stands still until it moves, and queued changes apply in
    // order until one would make a touch change phase twice; that one and
    // the rest wait for the next frame.
    const std::vector<Touch>& TakeFrame();

    // Queued changes, or touches that began or ended in the last frame.
    bool HasPending() const;
    // A touch is down now.
    bool AnyDown() const { return !touches.empty(); }

private:
    struct Event {
        Change change;
        int id;
        Vec2 position;
    };
    // False when the event must wait for the next frame.
    bool Apply(const Event& event);

    std::deque<Event> queue;
    std::vector<Touch> touches;
};

}
