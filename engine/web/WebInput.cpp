// Frame-by-frame input from the page's events.
#include "engine/web/WebInput.h"

namespace engine {

void WebInput::QueuePointer(Change change, int id, Vec2 position) { touches.Push(change, id, position); }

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
    // Committed text ends the composition, so the next frame does not carry both.
    composition.clear();
}

void WebInput::SetComposition(const std::string& utf8) { composition = utf8; }

void WebInput::QueueWheel(float notches, Vec2 position)
{
    // Notches add up between frames but the position is the latest: 1 then 2 arrive as 3, at the
    // second place.
    pending.wheelY += notches;
    pending.wheelPosition = position;
}

void WebInput::QueueReceivedFile(ReceivedFile file) { pending.receivedFiles.push_back(std::move(file)); }

InputState WebInput::TakeFrame(int windowWidth, int windowHeight)
{
    InputState state = std::move(pending);
    // A moved-from state has unspecified contents; the reset keeps keys and text from arriving
    // twice.
    pending = InputState {};
    state.windowWidth = windowWidth;
    state.windowHeight = windowHeight;
    state.touches = touches.TakeFrame();
    // Copied, since composition and hover last across frames until the page changes them.
    state.compositionText = composition;
    // Needs the touches taken above: any touch in the frame hides the hover.
    state.hoverPresent = hoverPresent && state.touches.empty();
    state.hoverPosition = hoverPosition;
    return state;
}

bool WebInput::HasPending() const
{
    // Hover and composition are lasting state, so they don't count here; their page calls request
    // a frame themselves.
    return !pending.keysPressed.empty() || !pending.keysReleased.empty() || !pending.typedText.empty()
        || pending.wheelY != 0 || !pending.receivedFiles.empty() || touches.HasPending();
}

}
