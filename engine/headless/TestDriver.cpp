// Scripted player input for the headless backend.
#include "engine/headless/TestDriver.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns scripted player actions into frames of InputState on the headless backend. Actions on a
// path go through QueryTap first, which gives either a window point or a status that
// DescribeTapFailure turns into the text kept in lastError; actions on points go straight to
// TouchFrame. A touch gesture keeps one nextTouchId from Began to Ended and then moves the counter
// on, so the next gesture is a new pointer. Whole scripts run through a ScriptPlayer instead, with
// a small adapter that forwards its frames to the same backend and collects shot names.
Node* TestDriver::Find(const std::string& path) const
{
    return backend.Scenes().Find(path);
}

TapQuery TestDriver::Query(const std::string& path) const
{
    return QueryTap(backend.Scenes(), path, backend.WindowWidth(), backend.WindowHeight());
}

bool TestDriver::ScreenPointOf(const std::string& path, Vec2& point)
{
    TapQuery q = Query(path);
    // A Covered node passes, because QueryTap has set its rect by then; the point may therefore
    // belong to a node that a tap would not reach.
    if (q.status == TapQuery::Status::Missing || q.status == TapQuery::Status::Hidden) {
        lastError = DescribeTapFailure(q, path);
        return false;
    }
    point = q.Point();
    return true;
}

bool TestDriver::IsTappable(const std::string& path)
{
    TapQuery q = Query(path);
    if (!q.Tappable()) {
        lastError = DescribeTapFailure(q, path);
        return false;
    }
    return true;
}

bool TestDriver::ScrollTo(const std::string& path)
{
    Node* node = Find(path);
    if (!node) {
        lastError = "no node at " + path;
        return false;
    }
    // The search starts at the parent, so a node that is itself a scroll view is scrolled within
    // the one around it.
    ScrollView* scroll = node->GetParent() ? node->GetParent()->GetComponentInParent<ScrollView>() : nullptr;
    if (!scroll || !scroll->GetContent()) {
        lastError = "node is not inside a scroll view: " + path;
        return false;
    }
    float hidden = scroll->GetContent()->GetWorldRect().height - scroll->GetViewport()->GetWorldRect().height;
    if (hidden > 0) {
        // Moving the content up by d lowers the position by d / hidden.
        float delta = scroll->GetViewport()->GetWorldRect().Center().y - node->GetWorldRect().Center().y;
        // With 400 hidden, position 1, the viewport's centre at y 300 and the node's at 200, delta
        // is 100 and the position becomes 0.75. A node near the end of the content can ask for a
        // value outside 0 to 1; the clamp then leaves it off centre.
        float wanted = scroll->GetVerticalNormalizedPosition() - delta / hidden;
        scroll->SetVerticalNormalizedPosition(std::clamp(wanted, 0.0f, 1.0f));
    }
    backend.Frame();
    return true;
}

// Each frame of a gesture must list its touch: EventSystem::Process cancels a pointer that is
// absent from the frame's touches.
void TestDriver::TouchFrame(Vec2 at, TouchPhase phase)
{
    InputState input;
    input.touches.push_back({ nextTouchId, at, phase });
    backend.Frame(input);
}

bool TestDriver::Tap(const std::string& path)
{
    if (!IsTappable(path))
        return false;
    Vec2 point = Query(path).Point();
    TapAt(point.x, point.y);
    return true;
}

void TestDriver::TapAt(float x, float y)
{
    TouchFrame({ x, y }, TouchPhase::Began);
    TouchFrame({ x, y }, TouchPhase::Ended);
    ++nextTouchId;
}

bool TestDriver::Hold(const std::string& path, int frames)
{
    Vec2 point;
    // IsTappable is the stricter test, as it also refuses covered nodes; ScreenPointOf then
    // supplies the point.
    if (!IsTappable(path) || !ScreenPointOf(path, point))
        return false;
    TouchFrame(point, TouchPhase::Began);
    for (int i = 1; i < frames; ++i)
        TouchFrame(point, TouchPhase::Stationary);
    TouchFrame(point, TouchPhase::Ended);
    ++nextTouchId;
    return true;
}

void TestDriver::Drag(Vec2 from, Vec2 to, int steps)
{
    if (steps < 1)
        steps = 1;
    TouchFrame(from, TouchPhase::Began);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last t exactly 1, so the final Moved frame is at `to`. From x
        // 0 to 100 in 10 steps the moves land on 10, 20 and so on to 100, 12 frames in all with
        // the down and the up.
        float t = float(i) / float(steps);
        TouchFrame({ from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t }, TouchPhase::Moved);
    }
    TouchFrame(to, TouchPhase::Ended);
    ++nextTouchId;
}

bool TestDriver::DragNode(const std::string& path, float dx, float dy, int steps)
{
    Vec2 point;
    if (!IsTappable(path) || !ScreenPointOf(path, point))
        return false;
    Drag(point, { point.x + dx, point.y + dy }, steps);
    return true;
}

void TestDriver::Type(const std::string& utf8)
{
    InputState input;
    input.typedText = utf8;
    backend.Frame(input);
}

void TestDriver::DropFile(const std::string& path)
{
    InputState input;
    input.droppedFiles.push_back(path);
    backend.Frame(input);
}

void TestDriver::PressKey(Key key)
{
    InputState down;
    down.keysPressed.push_back(key);
    backend.Frame(down);
    InputState up;
    up.keysReleased.push_back(key);
    backend.Frame(up);
}

namespace {

// The headless backend as a script player's target: frames of exactly the
// player's input; shots are only recorded.
class HeadlessScriptTarget final : public ScriptTarget {
public:
    HeadlessScriptTarget(HeadlessBackend& backend, std::vector<std::string>& shots) : backend(backend), shots(shots) { }

    int WindowWidth() const override { return backend.WindowWidth(); }
    int WindowHeight() const override { return backend.WindowHeight(); }
    void Frame(const InputState& input) override { backend.Frame(input, ScriptPlayer::FRAME_SECONDS); }
    bool AtRest() const override { return !backend.GetEngine().NeedsRedraw(); }
    bool WantsTextInput() const override { return backend.GetEngine().WantsTextInput(); }
    bool SaveScreenshot(const std::string& path, std::string&) override
    {
        // Reports success, so the script goes on as if the file had been written.
        shots.push_back(path);
        return true;
    }
    bool Stopped() const override { return backend.Device().quitRequested; }

private:
    HeadlessBackend& backend;
    std::vector<std::string>& shots;
};

}

ScriptPlayer::Result TestDriver::RunScript(const InputScript& script, const std::string& finalShot)
{
    HeadlessScriptTarget target(backend, shots);
    ScriptPlayer player(target);
    return player.Play(script, finalShot);
}

void TestDriver::AdvanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        backend.Frame();
}

void TestDriver::AdvanceTime(float seconds)
{
    // Rounds up to whole frames; the 1e-4 keeps float error from adding one. A quotient of
    // 30.00001 gives 30 frames, 30.5 gives 31, and zero or negative time still runs one.
    int frames = int(std::ceil(seconds / HeadlessBackend::FRAME_TIME - 1e-4f));
    AdvanceFrames(frames < 1 ? 1 : frames);
}

}
