// Plays a parsed script on any backend through ScriptTarget, one step at a
// time, as a player would act:
//  - before each step the game runs until it comes to rest (at most
//    SETTLE_FRAMES), or, after a `wait`, for exactly that long; after
//    `settle off` a step follows the last one's own frames at once (so a
//    shot can show a toast or the middle of an animation), until `settle on`;
//    the first step and the final screenshot always wait for rest;
//  - `tap PATH` taps the middle of the node's visible part when the shared
//    hit rule (QueryTap) says a player could reach it, and fails otherwise;
//  - taps press in one frame and release in the next; a drag presses, moves
//    over DRAG_FRAMES frames and releases; keys press in one frame and
//    release in the next; typed text arrives in one frame;
//  - the first step that cannot be carried out ends the run with exit code 1
//    and one line "Script line N: why".
// Every frame lasts exactly 1/60 s, so a script runs the same everywhere.
#pragma once

#include "engine/input/InputState.h"
#include "engine/script/InputScript.h"
#include "engine/script/ScriptTarget.h"

#include <deque>
#include <functional>
#include <string>

namespace engine {

class ScriptPlayer {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    static constexpr int SETTLE_FRAMES = 180; // 3 seconds
    static constexpr int DRAG_FRAMES = 12;    // a fifth of a second

    struct Result {
        int exitCode = 0;     // 0, or 1 when a step failed or a screenshot could not be written
        std::string message;  // the line to print when exitCode is 1
        bool stopped = false; // the game quit or the window closed before the end
        int framesRun = 0;
    };

    explicit ScriptPlayer(ScriptTarget& target) : target(target) { }

    // Called once, when the scene first comes to rest before the first step
    // (start-up timing, a loading screen to take down); returning true ends
    // the play there, as stopped.
    void SetFirstRest(std::function<bool()> handler) { firstRest = std::move(handler); }

    // Plays every step; then, when `finalShot` is set, lets the game come to
    // rest and saves a screenshot there. Returns when the script is done, a
    // step failed or the target stopped. (Begin, then Step until false.)
    Result Play(const InputScript& script, const std::string& finalShot = "");

    // The same play one frame at a time, for a backend whose frame loop
    // cannot block (a browser's animation frames): Begin, then call Step once
    // per frame of your loop; each Step runs exactly one target frame and
    // returns false once the play is over (GetResult() then holds the end).
    void Begin(const InputScript& script, const std::string& finalShot = "");
    bool Step();
    bool Done() const { return done; }
    const Result& GetResult() const { return result; }

private:
    // Runs one frame with the next queued input (or none).
    void RunFrame();
    // After a frame: starts every step that is due (steps without frames of
    // their own follow each other at once) until one needs frames.
    void Advance();
    void Finish(bool stopped);
    // Turns one step into queued frames of input; "" or why it cannot be done.
    std::string Start(const InputScript::Step& step);
    Vec2 FromCanvas(Vec2 canvasPoint, bool clamp) const;

    ScriptTarget& target;
    std::function<bool()> firstRest;
    InputScript script;
    std::string finalShot;
    Result result;
    std::deque<InputState> queued;
    size_t nextStep = 0;
    int spent = 0;      // frames since the last step started
    int waitFrames = 0; // frames a `wait` lasts (0: wait for rest instead)
    bool settle = true; // wait for rest before each step (`settle on|off`)
    int nextTouchId = 0;
    bool firstRestSeen = false;
    bool done = true;
};

}
