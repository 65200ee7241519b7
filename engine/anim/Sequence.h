// Timed sequences: coroutines that run a step, wait, and go on in a later
// frame. A sequence starts at once and runs up to its first wait; the engine
// resumes it every frame, or once its wait in real seconds (or game seconds)
// has passed. Stop it by its handle; one tied to a node stops when the node
// is destroyed.
//
//   engine::Sequence Tutorial::Steps()
//   {
//       while (waitingForInitialCardToEnter)
//           co_await engine::WaitForRealSeconds { 0.05 };
//       ShowStep(...);
//       co_await engine::NextFrame {};
//   }
//   handle = engine::Sequences::Start(Steps(), &GetNode());
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

class Node;

class Sequence {
public:
    struct promise_type {
        enum class Wait { None, Frame, RealTime, GameTime };
        Wait wait = Wait::None;
        double until = 0;     // real time to resume at
        float remaining = 0;  // game seconds left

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
    // Stops every sequence (the engine's shutdown).
    static void StopAll();

    // The engine's per-frame step: resumes what is due.
    static void ResumeDue();
};

}
