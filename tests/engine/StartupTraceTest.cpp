// The start-up trace charges every moment to exactly one line, so the lines
// add up to the total. A hand-driven clock makes the figures exact.
#include "engine/StartupTrace.h"

#include <gtest/gtest.h>


namespace {

using engine::StartupTrace;

StartupTrace::Reading now;

StartupTrace::Reading FakeClock() { return now; }

// Wall time passes; the process works on the CPU for `cpuShare` of it.
void Pass(double milliseconds, double cpuShare = 1.0)
{
    now.wall += milliseconds / 1e3;
    now.cpu += milliseconds * cpuShare / 1e3;
}

struct StartupTraceTest : ::testing::Test {
    StartupTraceTest()
    {
        now = { 100.0, 5.0 };
        StartupTrace::SetClockForTesting(&FakeClock);
    }
    ~StartupTraceTest() override
    {
        StartupTrace::Reset();
        StartupTrace::SetClockForTesting(nullptr);
    }
};

TEST_F(StartupTraceTest, NestedSpansAreTakenOutOfTheirPhaseAndTheLinesAddUpToTheTotal)
{
    StartupTrace::Enable();
    Pass(1);
    StartupTrace::Phase("window");
    Pass(4, 0.5);
    {
        StartupTrace::Span fonts("fonts");
        Pass(6);
        // A span inside a span: its time is the inner one's alone.
        StartupTrace::Span pictures("pictures");
        Pass(3);
    }
    Pass(2, 0.5);
    StartupTrace::Phase("first draw");
    {
        // The same subject later adds to its line.
        StartupTrace::Span fonts("fonts");
        Pass(5);
    }
    Pass(1);
    StartupTrace::Phase("window"); // a phase seen before adds to its line too
    Pass(2, 0);

    struct Expected {
        const char* name;
        double wall, cpu;
        bool nested;
    };
    const Expected expected[] = {
        { "start", 1, 1, false },     { "window", 8, 3, false },      { "fonts", 11, 11, true },
        { "pictures", 3, 3, true },   { "first draw", 1, 1, false },
    };
    std::vector<StartupTrace::Line> lines = StartupTrace::Lines();
    ASSERT_EQ(lines.size(), std::size(expected));
    double wall = 0, cpu = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(lines[i].name, expected[i].name);
        EXPECT_NEAR(lines[i].wallSeconds * 1e3, expected[i].wall, 1e-6);
        EXPECT_NEAR(lines[i].cpuSeconds * 1e3, expected[i].cpu, 1e-6);
        EXPECT_EQ(lines[i].nested, expected[i].nested);
        wall += lines[i].wallSeconds;
        cpu += lines[i].cpuSeconds;
    }
    EXPECT_NEAR(wall * 1e3, 24, 1e-6);
    EXPECT_NEAR(cpu * 1e3, 19, 1e-6);
}

TEST_F(StartupTraceTest, PrintsOnceWithATotalAndRecordsNothingWhenOff)
{
    // Off: no line is kept and a span is harmless.
    StartupTrace::Phase("ignored");
    {
        StartupTrace::Span span("ignored too");
        Pass(3);
    }
    EXPECT_TRUE(StartupTrace::Lines().empty());
    EXPECT_EQ(StartupTrace::Finish(), "");

    StartupTrace::Enable();
    StartupTrace::Phase("store open");
    Pass(2.5);
    StartupTrace::Span open("fonts");
    Pass(1.25);
    const std::string text = StartupTrace::Finish();
    // A span still open when the trace ends closes quietly, and adds nothing more.
    EXPECT_FALSE(StartupTrace::Enabled());
    EXPECT_NE(text.find("  store open                   2.50     2.50\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    fonts                      1.25     1.25\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  total                        3.75     3.75\n"), std::string::npos) << text;
    EXPECT_EQ(StartupTrace::Finish(), "");
}

}
