// Timed sequences: coroutines that run a step, wait, and go on in a later
// frame. A sequence starts at once and runs up to its first wait; the engine
// resumes it in the next frame, once its wait in real seconds (or game
// seconds) has passed, or in the first frame in which what it waits for has
// happened. Stop it by its handle; one tied to a node stops when the node is
// destroyed.
//
//   engine::Sequence Tutorial::Steps()
//   {
//       co_await engine::WaitUntil { [this] { return !waitingForInitialCardToEnter; } };
//       ShowStep(...);
//       co_await engine::NextFrame {};
//   }
//   handle = engine::Sequences::Start(Steps(), &GetNode());
//
// Frames at rest: a sequence waiting for the next frame or for game seconds
// keeps frames coming (game time only passes in frames); one waiting for
// real seconds asks for one frame when they are over (Sequences::NextDue);
// one waiting on a condition asks for none.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Node;

class Sequence {
public:
    struct promise_type {
        enum class Wait { None, Frame, RealTime, GameTime, Condition };
        Wait wait = Wait::None;
        double until = 0;     // real time to resume at
        float remaining = 0;  // game seconds left
        std::function<bool()> condition;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { std::terminate(); }
    };

    Sequence(Sequence&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence()
    {
        if (handle)
            handle.destroy();
    }

private:
    friend class Sequences;
    explicit Sequence(std::coroutine_handle<promise_type> h) : handle(h) { }
    std::coroutine_handle<promise_type> handle;
};

// Resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept
    {
        h.promise().wait = Sequence::promise_type::Wait::Frame;
    }
    void await_resume() const noexcept { }
};

// Resume in the first frame at least `seconds` of real time later
// (unaffected by any game-time scaling).
struct WaitForRealSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept;
    void await_resume() const noexcept { }
};

// Resume once the frame times summed since the wait reach `seconds`.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept
    {
        h.promise().wait = Sequence::promise_type::Wait::GameTime;
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept { }
};

// Resume in the first frame in which `done` answers true (at once when it
// already does). The wait asks for no frames of its own: `done` must turn on
// what happens in frames that run anyway (the player's input, an animation
// ending), so a screen waiting for a tap runs nothing until the tap comes.
struct WaitUntil {
    std::function<bool()> done;
    bool await_ready() const { return done(); }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h)
    {
        h.promise().wait = Sequence::promise_type::Wait::Condition;
        h.promise().condition = std::move(done);
    }
    void await_resume() const noexcept { }
};

// 0 is never a running sequence.
using SequenceHandle = std::uint64_t;

class Sequences {
public:
    // Runs the sequence up to its first wait and keeps it; `owner` (optional)
    // stops it when that node is destroyed. Returns 0 when it already ended.
    static SequenceHandle Start(Sequence sequence, Node* owner = nullptr);
    // Stops a sequence; nothing for 0, an ended or an unknown handle. A
    // sequence may stop itself: it ends at its next wait.
    static void Stop(SequenceHandle handle);
    static bool IsRunning(SequenceHandle handle);
    static int RunningCount();
    // True while a running sequence waits for the next frame or for game
    // seconds, which pass only in frames.
    static bool NeedsFrames();
    // The real time (Time::RealtimeSinceStartup) at which the first wait for
    // real seconds is over; infinity when none is under way.
    static double NextDue();
    // Stops every sequence (the engine's shutdown).
    static void StopAll();

    // The engine's per-frame step: resumes what is due.
    static void ResumeDue();
};

}
