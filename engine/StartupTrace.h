// Where start-up time goes: a recorder of named phases with their wall-clock
// and CPU time. The program's start is one long run of top-level phases, one
// after the other ("SDL init", "window and renderer", "first draw"); work that
// happens inside a phase but belongs to a subject of its own (opening a font
// while a label is measured) is a nested span, whose time is taken out of the
// phase around it. So every moment is charged to exactly one line and the
// lines add up to the total.
//
//   StartupTrace::Enable();                 // at the very start of main
//   StartupTrace::Phase("store open");      // ends the phase before it
//   { StartupTrace::Span fonts("fonts"); OpenFonts(); }
//   std::cerr << StartupTrace::Finish();    // the report once, then records nothing
//
// While it is not enabled every call is a test of one flag.
#pragma once

#include <string>
#include <vector>

namespace engine {

class StartupTrace {
public:
    struct Line {
        std::string name;
        double wallSeconds = 0;
        double cpuSeconds = 0; // the whole process: helper threads count too
        bool nested = false;   // a span (a subject) rather than a phase (a step)
    };

    // A reading of the two clocks, in seconds.
    struct Reading {
        double wall = 0;
        double cpu = 0;
    };
    // The steady clock and the process's CPU clock.
    static Reading ReadClocks();
    // Tests replace the clocks; nullptr restores the real ones.
    static void SetClockForTesting(Reading (*clock)());

    // Starts recording now; the clock starts at this call.
    static void Enable();
    static bool Enabled() { return enabled; }

    // Ends the running phase and starts `name`. A name seen before adds to its line.
    static void Phase(const char* name);

    // A nested span for as long as the object lives. Spans nest; time spent
    // in an inner span is the inner span's alone.
    class Span {
    public:
        explicit Span(const char* name);
        ~Span();
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;

    private:
        bool open = false;
    };

    // The lines so far (in the order first seen) with the running phase closed
    // at this moment; the total is the sum of their wall times.
    static std::vector<Line> Lines();

    // The report, one line per phase and a total, then stops recording.
    // Empty when recording never started or has already finished.
    static std::string Finish();

    // Stops recording and forgets everything (tests and benchmarks).
    static void Reset();

private:
    static inline bool enabled = false;
};

}
