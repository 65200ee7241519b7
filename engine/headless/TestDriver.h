// Plays the game the way a player would, for tests: taps nodes by path
// through the real hit-testing (so a hidden or covered node cannot be
// tapped), taps points, drags, types, presses back, and lets time pass.
// Every action runs the frames it needs on the headless backend. Whether a
// node can be tapped is decided by the engine's one rule (QueryTap), and
// RunScript plays a script file's steps through the same ScriptPlayer the
// window build's --script uses.
//
//   HeadlessBackend backend;
//   TestDriver driver(backend);
//   backend.LoadScene("Gallery");
//   ASSERT_TRUE(driver.Tap("Canvas/Scroll/Viewport/Content/Button"));
#pragma once

#include "engine/headless/HeadlessBackend.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptPlayer.h"

#include <string>
#include <vector>

namespace engine {

class TestDriver {
public:
    explicit TestDriver(HeadlessBackend& backend) : backend(backend) { }

    // The node at a path from the top-level nodes of the scene (or of the
    // surviving nodes); nullptr when there is none.
    Node* Find(const std::string& path) const;
    template <class T>
    T* Find(const std::string& path) const
    {
        Node* n = Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }

    // Where a tap on the node would land, in window pixels: the centre of
    // the part of its rect that clipping and the window leave visible. False
    // (and a reason in LastError) when the node is missing, inactive,
    // transparent or clipped away; a covered node still has a point.
    bool ScreenPointOf(const std::string& path, Vec2& point);
    // True when a tap at the node's point would reach it (the topmost node
    // taking hits there is the node or one of its children).
    bool IsTappable(const std::string& path);
    // The full answer of the shared hit rule for this window.
    TapQuery Query(const std::string& path) const;

    // Scrolls the scroll view holding the node so the node's centre comes
    // as close to the viewport's centre as the content allows, then runs a
    // frame. False when the node is missing or not inside a scroll view.
    bool ScrollTo(const std::string& path);

    // Down in one frame, up in the next, at the node's point. False, with
    // nothing sent, when the node is not tappable.
    bool Tap(const std::string& path);
    // Down and up at a window point.
    void TapAt(float x, float y);
    // Down, then `frames` - 1 Stationary frames, then up.
    bool Hold(const std::string& path, int frames);
    // Down at `from`, moves in `steps` frames to `to`, up there (window pixels).
    void Drag(Vec2 from, Vec2 to, int steps = 10);
    // A drag starting at the node's point, by (dx, dy) window pixels.
    bool DragNode(const std::string& path, float dx, float dy, int steps = 10);
    // Typed text as the platform would deliver it, in one frame.
    void Type(const std::string& utf8);
    // A file dropped onto the window, in one frame.
    void DropFile(const std::string& path);
    // Key pressed in one frame and released in the next.
    void PressKey(Key key);
    void Back() { PressKey(Key::Back); }

    void AdvanceFrames(int frames);
    // Frames of HeadlessBackend::FRAME_TIME until `seconds` have passed.
    void AdvanceTime(float seconds);

    // Plays a script (as `--script` does in the window build) on this
    // backend. The headless backend draws no pixels: `shot FILE` steps and
    // the final screenshot write nothing and are listed in ShotsTaken().
    ScriptPlayer::Result RunScript(const InputScript& script, const std::string& finalShot = "");
    const std::vector<std::string>& ShotsTaken() const { return shots; }

    const std::string& LastError() const { return lastError; }

private:
    void TouchFrame(Vec2 at, TouchPhase phase);

    HeadlessBackend& backend;
    std::string lastError;
    std::vector<std::string> shots;
    int nextTouchId = 0;
};

}
