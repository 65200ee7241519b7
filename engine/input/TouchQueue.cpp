// Queued pointer changes handed out frame by frame as touches.
#include "engine/input/TouchQueue.h"

#include <algorithm>

namespace engine {

namespace {

// Turns queued pointer changes into one list of touches per frame. TakeFrame drops what was over
// last frame, resets the rest to Stationary, then feeds events from the front of the queue to
// Apply until one is refused. A refused event stays at the front, so the order is kept and the
// next frame tries it again.
bool Over(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

}

const std::vector<Touch>& TouchQueue::TakeFrame()
{
    // Comes before the reset to Stationary, which would wipe out the phases that mark a touch as
    // over.
    std::erase_if(touches, Over);
    for (Touch& t : touches)
        t.phase = TouchPhase::Stationary;
    while (!queue.empty() && Apply(queue.front()))
        queue.pop_front();
    return touches;
}

bool TouchQueue::Apply(const Event& ev)
{
    if (ev.change == Change::Cancel && ev.id == EVERY_TOUCH) {
        // One touch that began this frame holds back the whole cancel, so that its Began is seen
        // first.
        if (std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; }))
            return false;
        for (Touch& t : touches)
            if (t.phase != TouchPhase::Ended)
                t.phase = TouchPhase::Canceled;
        return true;
    }
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == ev.id; });
    switch (ev.change) {
    case Change::Down:
        if (it == touches.end())
            touches.push_back({ ev.id, ev.position, TouchPhase::Began });
        else if (Over(*it))
            return false; // lifted this frame; press again next frame
        else
            it->position = ev.position;
        return true;
    case Change::Move:
        if (it != touches.end() && !Over(*it)) {
            it->position = ev.position;
            // A touch in its Began phase takes the new position but stays Began, so the press is
            // still reported.
            if (it->phase == TouchPhase::Stationary)
                it->phase = TouchPhase::Moved;
        }
        return true;
    case Change::Up:
    case Change::Cancel:
        // Down and Up queued together give Began in one frame, Ended in the next and no touch in
        // the one after.
        if (it != touches.end() && it->phase == TouchPhase::Began)
            return false; // pressed this frame; lift next frame
        if (it != touches.end() && !Over(*it)) {
            it->position = ev.position;
            it->phase = ev.change == Change::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        return true;
    }
    return true;
}

bool TouchQueue::HasPending() const
{
    return !queue.empty() || std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        // A finished touch counts as pending because one more TakeFrame is needed to remove it
        // from the list.
        return t.phase == TouchPhase::Began || Over(t);
    });
}

}
