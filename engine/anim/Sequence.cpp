// Running timed sequences frame by frame.
#include "engine/anim/Sequence.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {

namespace {

// One entry per started sequence that outlived its first step. Start hands the coroutine frame
// over to it, ResumeDue runs it on, and DestroyStopped frees the frame and removes the entry once
// it is flagged stopped or has finished.
struct Running {
    SequenceHandle id = 0;
    std::coroutine_handle<Sequence::promise_type> handle;
    Node* owner = nullptr;
    bool stopped = false;
};

std::vector<Running>& All()
{
    static std::vector<Running> running;
    return running;
}

SequenceHandle nextId = 1;
// Resume sets this to the running sequence's id and back to 0 afterwards; Stop and the node
// observer free frames only while it is 0, and otherwise just set the flag.
SequenceHandle resuming = 0;
bool observing = false;
const int observerKey = 0;

// Resumes one sequence; false when it has finished.
bool Resume(Running& r)
{
    resuming = r.id;
    // Clears the old wait so that the next co_await can set its own; a suspension that sets none
    // leaves None, which ResumeDue treats as due in the next pass.
    r.handle.promise().wait = Sequence::promise_type::Wait::None;
    r.handle.promise().condition = nullptr;
    r.handle.resume();
    resuming = 0;
    // Reading done() is valid here because final_suspend always suspends, which keeps a finished
    // frame alive until destroy().
    return !r.handle.done();
}

void DestroyStopped()
{
    auto& all = All();
    for (auto it = all.begin(); it != all.end();) {
        if (it->stopped || it->handle.done()) {
            it->handle.destroy();
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

}

void WaitForRealSeconds::await_suspend(std::coroutine_handle<Sequence::promise_type> h) const noexcept
{
    h.promise().wait = Sequence::promise_type::Wait::RealTime;
    // An absolute deadline: a wait of 2.5 begun at 10.0 is due from 12.5 on.
    h.promise().until = Time::RealtimeSinceStartup() + seconds;
}

SequenceHandle Sequences::Start(Sequence sequence, Node* owner)
{
    if (!observing) {
        observing = true;
        // A sequence tied to a dying node ends with it.
        Node::AddFlushObserver(&observerKey, [] {
            for (auto& r : All())
                if (r.owner && r.owner->IsDestroyed())
                    r.stopped = true;
            if (resuming == 0)
                DestroyStopped();
        });
    }
    Running r;
    r.id = nextId++;
    r.handle = sequence.handle;
    r.owner = owner;
    // Ownership has moved to r; without this the parameter's destructor would destroy the frame
    // too.
    sequence.handle = nullptr;
    bool alive = Resume(r);
    if (!alive) {
        r.handle.destroy();
        return 0;
    }
    // Added only after the first step, so sequences which that step starts come earlier in the
    // list.
    All().push_back(r);
    return r.id;
}

void Sequences::Stop(SequenceHandle handle)
{
    for (auto& r : All()) {
        if (r.id != handle)
            continue;
        r.stopped = true;
        if (resuming == 0)
            DestroyStopped();
        return;
    }
}

bool Sequences::IsRunning(SequenceHandle handle)
{
    return std::any_of(All().begin(), All().end(), [handle](const Running& r) { return r.id == handle && !r.stopped; });
}

int Sequences::RunningCount()
{
    return int(std::count_if(All().begin(), All().end(), [](const Running& r) { return !r.stopped; }));
}

bool Sequences::NeedsFrames()
{
    using Wait = Sequence::promise_type::Wait;
    return std::any_of(All().begin(), All().end(), [](const Running& r) {
        Wait wait = r.handle.promise().wait;
        return !r.stopped && (wait == Wait::None || wait == Wait::Frame || wait == Wait::GameTime);
    });
}

double Sequences::NextDue()
{
    // Infinity is the identity for min, so it remains when no real-time wait is found.
    double due = std::numeric_limits<double>::infinity();
    for (const Running& r : All())
        if (!r.stopped && r.handle.promise().wait == Sequence::promise_type::Wait::RealTime)
            due = std::min(due, r.handle.promise().until);
    return due;
}

void Sequences::StopAll()
{
    for (auto& r : All())
        r.stopped = true;
    DestroyStopped();
}

void Sequences::ResumeDue()
{
    double now = Time::RealtimeSinceStartup();
    float dt = Time::DeltaTime();
    // Sequences started during this pass wait for the next frame.
    std::size_t count = All().size();
    for (std::size_t i = 0; i < count && i < All().size(); ++i) {
        // By index: a resumed sequence may start others (the vector grows).
        if (All()[i].stopped)
            continue;
        // The promise lives in the coroutine frame, not in the vector, so this reference survives
        // reallocation.
        auto& promise = All()[i].handle.promise();
        bool due = false;
        switch (promise.wait) {
        case Sequence::promise_type::Wait::None:
        case Sequence::promise_type::Wait::Frame:
            due = true;
            break;
        case Sequence::promise_type::Wait::RealTime:
            due = now >= promise.until;
            break;
        case Sequence::promise_type::Wait::GameTime:
            // With 0.25 left and frames of 0.1, the third pass goes below zero and resumes it.
            promise.remaining -= dt;
            due = promise.remaining <= 0;
            break;
        case Sequence::promise_type::Wait::Condition:
            // An empty condition counts as due, since calling an empty std::function throws.
            due = !promise.condition || promise.condition();
            break;
        }
        if (due) {
            // A copy, because a Start inside the resumed step may reallocate the vector; both
            // copies refer to the same frame.
            Running r = All()[i];
            Resume(r);
        }
    }
    // Finished sequences are also removed here, after the loop, so the indices hold while it runs.
    DestroyStopped();
}

}
