// What the screens ask about this frame's input: the touches and their
// phases, keys pressed and released (the back key acts on release), and the
// text typed. Set by the engine at the start of each frame.
#pragma once

#include "engine/input/InputState.h"

namespace engine {

class Input {
public:
    static int GetTouchCount() { return int(State().touches.size()); }
    static const Touch& GetTouch(int index);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // The back key was released in this frame.
    static bool GetBackKeyUp() { return GetKeyUp(Key::Back); }
    // Paths of the files dropped onto the window in this frame.
    static const std::vector<std::string>& GetDroppedFiles() { return State().droppedFiles; }
    // Files handed over by content in this frame (see ReceivedFile).
    static const std::vector<ReceivedFile>& GetReceivedFiles() { return State().receivedFiles; }

    static const InputState& State();
    // The engine's hook; tests of single components may call it too.
    static void SetState(const InputState& state);
};

}
