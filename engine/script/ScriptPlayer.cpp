// Playing scripts on a backend, frame by frame.
#include "engine/script/ScriptPlayer.h"

#include "engine/input/HitTest.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Script positions are canvas units from the top-left corner of the canvas
// the window has now (1080 units on its short side).
bool OnCanvas(Vec2 p, Vec2 canvas) { return p.x >= 0 && p.y >= 0 && p.x < canvas.x && p.y < canvas.y; }

// `what` opens the sentence, so it must read well before "outside the".
std::string OutsideCanvas(const char* what, Vec2 canvas)
{
    return std::string(what) + " outside the " + std::to_string(int(std::lround(canvas.x))) + " x "
        + std::to_string(int(std::lround(canvas.y))) + " canvas";
}

InputState TouchFrame(int id, Vec2 at, TouchPhase phase)
{
    InputState input;
    input.touches.push_back({ id, at, phase });
    return input;
}

}

// The only place where frames run. With nothing queued the game gets an empty input, which is how
// waiting and settling pass time. Both counters include such frames.
void ScriptPlayer::RunFrame()
{
    InputState input;
    if (!queued.empty()) {
        input = std::move(queued.front());
        queued.pop_front();
    }
    target.Frame(input);
    ++result.framesRun;
    ++spent;
}

// Turns canvas units into window pixels: in a 540 x 960 window the scale is 0.5, so (540, 960)
// becomes (270, 480).
Vec2 ScriptPlayer::FromCanvas(Vec2 p, bool clamp) const
{
    int w = target.WindowWidth(), h = target.WindowHeight();
    Vec2 at = p * CanvasTransform::ForWindow(w, h).scale;
    if (!clamp)
        return at;
    // The window is a whole number of pixels, so the canvas' last row or
    // column may scale to just past it: keep such positions on its last pixel.
    return { std::clamp(at.x, 0.0f, std::max(0.0f, float(w) - 0.5f)),
             std::clamp(at.y, 0.0f, std::max(0.0f, float(h) - 0.5f)) };
}

// Input is only queued here and reaches the target in later RunFrame calls; screenshots and
// settings take effect at once. Checks come before anything is queued, so a failed step leaves no
// half gesture behind.
std::string ScriptPlayer::Start(const InputScript::Step& step)
{
    using Kind = InputScript::Step::Kind;
    switch (step.kind) {
    case Kind::TapNode: {
        SceneManager* scenes = SceneManager::Instance();
        if (!scenes)
            return "no scene to tap \"" + step.text + "\" in";
        TapQuery q = QueryTap(*scenes, step.text, target.WindowWidth(), target.WindowHeight());
        if (!q.Tappable())
            return DescribeTapFailure(q, step.text);
        queued.push_back(TouchFrame(nextTouchId, q.Point(), TouchPhase::Began));
        queued.push_back(TouchFrame(nextTouchId, q.Point(), TouchPhase::Ended));
        // Press and release share one id, and the next gesture gets a new one.
        ++nextTouchId;
        return {};
    }
    case Kind::TapPoint: {
        Vec2 canvas = CanvasTransform::ForWindow(target.WindowWidth(), target.WindowHeight()).canvasSize;
        if (!OnCanvas(step.point, canvas))
            return OutsideCanvas("point", canvas);
        Vec2 at = FromCanvas(step.point, true);
        queued.push_back(TouchFrame(nextTouchId, at, TouchPhase::Began));
        queued.push_back(TouchFrame(nextTouchId, at, TouchPhase::Ended));
        ++nextTouchId;
        return {};
    }
    case Kind::Drag: {
        Vec2 canvas = CanvasTransform::ForWindow(target.WindowWidth(), target.WindowHeight()).canvasSize;
        if (!OnCanvas(step.point, canvas))
            return OutsideCanvas("drag starts", canvas);
        Vec2 from = FromCanvas(step.point, true);
        // Only the start has to lie on the canvas; the end is left unclamped, so a drag may run
        // out of the window at its full length.
        Vec2 to = FromCanvas(step.point + step.delta, false);
        queued.push_back(TouchFrame(nextTouchId, from, TouchPhase::Began));
        // Counting from 1 makes the last move land on `to`. A drag of 120 pixels moves 10 per
        // frame, and with press and release takes 14 frames.
        for (int i = 1; i <= DRAG_FRAMES; ++i)
            queued.push_back(TouchFrame(nextTouchId, from + (to - from) * (float(i) / DRAG_FRAMES), TouchPhase::Moved));
        queued.push_back(TouchFrame(nextTouchId, to, TouchPhase::Ended));
        ++nextTouchId;
        return {};
    }
    case Kind::Back:
    case Kind::Key: {
        Key key = step.kind == Kind::Back ? Key::Back : step.key;
        InputState down, up;
        down.keysPressed.push_back(key);
        up.keysReleased.push_back(key);
        queued.push_back(std::move(down));
        queued.push_back(std::move(up));
        return {};
    }
    case Kind::Type: {
        if (!target.WantsTextInput())
            return "no text input has focus to type \"" + step.text + "\"";
        InputState typed;
        typed.typedText = step.text;
        queued.push_back(std::move(typed));
        return {};
    }
    case Kind::Wait:
        // The small subtraction absorbs float rounding, so 0.5 s stays 30 frames instead of going
        // up to 31. At least one frame is needed because waitFrames 0 means waiting for rest, so
        // "wait 0" runs one.
        waitFrames = std::max(1, int(std::ceil(step.seconds / FRAME_SECONDS - 1e-3f)));
        return {};
    case Kind::Settle:
        settle = step.settle;
        return {};
    case Kind::Shot: {
        std::string error;
        if (!target.SaveScreenshot(step.text, error))
            return "screenshot " + step.text + " could not be written: " + error;
        return {};
    }
    }
    return "unknown step";
}

// Keeps its own copy of the script, since Step reads it across many calls. nextTouchId is not
// reset, so touch ids keep rising from one play to the next.
void ScriptPlayer::Begin(const InputScript& played, const std::string& shot)
{
    script = played;
    finalShot = shot;
    result = {};
    queued.clear();
    nextStep = 0;
    spent = 0;
    waitFrames = 0;
    settle = true;
    firstRestSeen = false;
    done = false;
}

// Drops input not yet played. exitCode and message are left alone, so a failing caller sets them
// itself.
void ScriptPlayer::Finish(bool stopped)
{
    queued.clear();
    result.stopped = stopped;
    done = true;
}

// Before the first Begin `done` is true, so this returns false without running a frame.
bool ScriptPlayer::Step()
{
    if (done)
        return false;
    if (target.Stopped()) {
        Finish(true);
        return false;
    }
    RunFrame();
    Advance();
    return !done;
}

// Each turn of the loop either returns because more frames are needed, ends the play, or starts
// one step. A step that queues nothing, such as `settle`, can be followed by the next in the same
// call.
void ScriptPlayer::Advance()
{
    while (!done) {
        if (target.Stopped())
            return Finish(true);
        // The last step's own frames first, then a wait's frames exactly, or
        // until the game rests (for at most SETTLE_FRAMES): always before the
        // first step and the final screenshot, otherwise unless settling is off.
        if (!queued.empty())
            return;
        bool rests = !firstRestSeen || settle || nextStep == script.Steps().size();
        // `spent` counts from the start of the last step, its own input frames included, so after
        // a 14-frame drag at most 166 more go to settling. When they run out the play goes on, at
        // rest or not.
        if (waitFrames > 0 ? spent < waitFrames : (rests && !target.AtRest() && spent < SETTLE_FRAMES))
            return;
        // Has to be cleared before Start, which may set it for a new wait; left over, it would
        // replace settling after the next step.
        waitFrames = 0;
        if (!firstRestSeen) {
            firstRestSeen = true;
            if (firstRest && firstRest())
                return Finish(true);
        }
        if (nextStep == script.Steps().size()) {
            std::string error;
            if (!finalShot.empty() && !target.SaveScreenshot(finalShot, error)) {
                result.exitCode = 1;
                result.message = "Screenshot " + finalShot + " could not be written: " + error;
            }
            return Finish(false);
        }
        const InputScript::Step& step = script.Steps()[nextStep++];
        // Reset before Start so that a wait counts its frames from zero.
        spent = 0;
        std::string why = Start(step);
        if (!why.empty()) {
            result.exitCode = 1;
            result.message = "Script line " + std::to_string(step.line) + ": " + why;
            return Finish(false);
        }
    }
}

ScriptPlayer::Result ScriptPlayer::Play(const InputScript& played, const std::string& shot)
{
    Begin(played, shot);
    while (Step()) {
    }
    return result;
}

}
