// Start-up phases with wall and CPU time.
#include "engine/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

using Clock = StartupTrace::Reading;

// Every reading goes through this pointer, so SetClockForTesting can swap the time source for the
// whole recorder.
Clock (*clock)() = &StartupTrace::ReadClocks;

Clock Now() { return clock(); }

// Time is exclusive: only the top of the stack is charged, so an open span pauses what lies below
// it and the lines add up to the total without double counting.
struct Recorder {
    std::vector<StartupTrace::Line> lines;
    // Indices into `lines`: the running phase at the bottom, open spans above it.
    std::vector<size_t> stack;
    Clock last;

    // A repeated name adds to its existing line, and the first use fixes its position and its
    // nested flag. Callers keep indices because push_back may move the lines.
    size_t IndexOf(const char* name, bool nested)
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].name == name)
                return i;
        }
        lines.push_back({ name, 0, 0, nested });
        return lines.size() - 1;
    }

    // Charges the time since the last event to whatever runs now.
    void Charge()
    {
        Clock now = Now();
        if (!stack.empty()) {
            StartupTrace::Line& line = lines[stack.back()];
            line.wallSeconds += now.wall - last.wall;
            line.cpuSeconds += now.cpu - last.cpu;
        }
        // Moves on even when the stack is empty; that time is then charged to no line.
        last = now;
    }
};

Recorder& TheRecorder()
{
    static Recorder recorder;
    return recorder;
}

}

StartupTrace::Reading StartupTrace::ReadClocks()
{
    Reading c;
    c.wall = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    timespec ts {};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) == 0)
        c.cpu = double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
    else
        c.cpu = double(std::clock()) / CLOCKS_PER_SEC;
    return c;
}

// Null restores the real clocks. Swap before Enable: a swap during a recording would subtract
// readings of two different clocks.
void StartupTrace::SetClockForTesting(Reading (*testClock)()) { clock = testClock ? testClock : &ReadClocks; }

void StartupTrace::Enable()
{
    Recorder& r = TheRecorder();
    r = Recorder {};
    r.last = Now();
    // Whatever runs before the first named phase still counts.
    r.stack.push_back(r.IndexOf("start", false));
    enabled = true;
}

void StartupTrace::Phase(const char* name)
{
    if (!enabled)
        return;
    Recorder& r = TheRecorder();
    // Charge before the stack changes, or the time already spent would go to the new phase.
    r.Charge();
    // A phase replaces the running phase; spans still open stay above it.
    size_t index = r.IndexOf(name, false);
    if (r.stack.empty())
        r.stack.push_back(index);
    else
        r.stack.front() = index;
}

StartupTrace::Span::Span(const char* name)
{
    if (!enabled)
        return;
    Recorder& r = TheRecorder();
    r.Charge();
    // With a phase running from 0 s and a span open from 2 s to 5 s, a phase ending at 6 s gets 3
    // s and the span 3 s.
    r.stack.push_back(r.IndexOf(name, true));
    open = true;
}

StartupTrace::Span::~Span()
{
    // A span that outlives the recording has nothing to close.
    if (!open || !enabled)
        return;
    Recorder& r = TheRecorder();
    r.Charge();
    // Pops the top whichever span it is, so spans must close in reverse order of opening. The
    // bottom entry, the phase, is never popped.
    if (r.stack.size() > 1)
        r.stack.pop_back();
}

std::vector<StartupTrace::Line> StartupTrace::Lines()
{
    if (!enabled)
        return TheRecorder().lines;
    TheRecorder().Charge();
    return TheRecorder().lines;
}

std::string StartupTrace::Finish()
{
    if (!enabled)
        return "";
    // Must come before the flag is cleared: Lines makes the last charge only while enabled.
    std::vector<Line> lines = Lines();
    enabled = false;
    double wall = 0, cpu = 0;
    char text[160];
    std::string out = "Start-up trace (wall ms, CPU ms of the whole process):\n";
    for (const Line& line : lines) {
        std::snprintf(text, sizeof text, "  %-24s %8.2f %8.2f\n", (line.nested ? "  " + line.name : line.name).c_str(),
                      line.wallSeconds * 1e3, line.cpuSeconds * 1e3);
        out += text;
        wall += line.wallSeconds;
        cpu += line.cpuSeconds;
    }
    std::snprintf(text, sizeof text, "  %-24s %8.2f %8.2f\n", "total", wall * 1e3, cpu * 1e3);
    out += text;
    return out;
}

void StartupTrace::Reset()
{
    enabled = false;
    TheRecorder() = Recorder {};
}

}
