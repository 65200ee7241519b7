// Frame-by-frame input from the page's events.
#include "engine/web/WebInput.h"

#include <algorithm>

namespace engine {

void WebInput::QueuePointer(Change change, int id, Vec2 position) { queue.push_back({ change, id, position }); }

void WebInput::QueueHover(bool present, Vec2 position)
{
    hoverPresent = present;
    hoverPosition = position;
}

void WebInput::QueueKeyDown(Key key) { pending.keysPressed.push_back(key); }

void WebInput::QueueKeyUp(Key key) { pending.keysReleased.push_back(key); }

void WebInput::QueueText(const std::string& utf8)
{
    pending.typedText += utf8;
    composition.clear();
}

void WebInput::SetComposition(const std::string& utf8) { composition = utf8; }

void WebInput::QueueWheel(float notches, Vec2 position)
{
    pending.wheelY += notches;
    pending.wheelPosition = position;
}

void WebInput::QueueReceivedFile(ReceivedFile file) { pending.receivedFiles.push_back(std::move(file)); }

InputState WebInput::TakeFrame(int windowWidth, int windowHeight)
{
    // What ended last frame is gone; what is still down stands still until it moves.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches)
        t.phase = TouchPhase::Stationary;

    while (!queue.empty()) {
        const Event& ev = queue.front();
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == ev.id; });
        if (ev.change == Change::Down) {
            if (it != touches.end())
                break; // still listed this frame; press again next frame
            touches.push_back({ ev.id, ev.position, TouchPhase::Began });
        } else if (ev.change == Change::Move) {
            if (it != touches.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) {
                it->position = ev.position;
                if (it->phase == TouchPhase::Stationary)
                    it->phase = TouchPhase::Moved;
            }
        } else {
            if (it != touches.end() && it->phase == TouchPhase::Began)
                break; // pressed this frame; lift next frame
            if (it != touches.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) {
                it->position = ev.position;
                it->phase = ev.change == Change::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            }
        }
        queue.pop_front();
    }

    InputState state = std::move(pending);
    pending = InputState {};
    state.windowWidth = windowWidth;
    state.windowHeight = windowHeight;
    state.touches = touches;
    state.compositionText = composition;
    state.hoverPresent = hoverPresent && touches.empty();
    state.hoverPosition = hoverPosition;
    return state;
}

bool WebInput::HasPending() const
{
    if (!queue.empty() || !pending.keysPressed.empty() || !pending.keysReleased.empty() || !pending.typedText.empty()
        || pending.wheelY != 0 || !pending.receivedFiles.empty())
        return true;
    return std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
}

}
