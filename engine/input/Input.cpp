// The frame's input as the screens see it.
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
// Keeps one shared copy of the frame's input. SetState replaces it as a whole, and the queries
// read from that copy, so their answers change only with the next SetState.
InputState current;
}

const InputState& Input::State() { return current; }

void Input::SetState(const InputState& state) { current = state; }

// The reference points into the stored state; do not hold it across a SetState.
const Touch& Input::GetTouch(int index)
{
    assert(index >= 0 && index < GetTouchCount() && "touch index outside the touches of this frame");
    return current.touches[std::size_t(index)];
}

bool Input::GetKeyDown(Key key)
{
    return std::find(current.keysPressed.begin(), current.keysPressed.end(), key) != current.keysPressed.end();
}

bool Input::GetKeyUp(Key key)
{
    return std::find(current.keysReleased.begin(), current.keysReleased.end(), key) != current.keysReleased.end();
}

}
