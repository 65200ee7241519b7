// The process's one log: listeners, levels, stderr and the early lines.
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// Lines are sent through the process-wide log and compared with what listeners, the sink and the
// captured stderr received. Listeners, sink, stderr level and kept early lines all outlive a
// single test, so each test undoes what it registers or changes. One listener records level and
// text for as long as its object lives; the others are added and removed by id.
struct Heard {
    LogLevel level;
    std::string text;
    bool operator==(const Heard&) const = default;
};

// The callback holds this object's address, so an instance must stay where it was created until
// its destructor has removed the listener.
class Listening {
public:
    Listening()
    {
        id = engine::AddLogListener([this](LogLevel level, std::string_view line) {
            // The line arrives as a view, so its text is copied to be kept.
            heard.push_back({ level, std::string(line) });
        });
    }
    ~Listening() { engine::RemoveLogListener(id); }
    std::vector<Heard> heard;
    int id = 0;
};

TEST(LogTest, EveryListenerAndTheSinkHearEachLineOnceWithItsLevel)
{
    std::vector<std::string> sunk;
    engine::SetLogSink([&](std::string_view line) { sunk.emplace_back(line); });
    {
        Listening first;
        Listening second;
        engine::Log("plain");
        engine::Log(LogLevel::Warning, "bad colour");
        // An empty line is still a line and must be delivered.
        engine::Log(LogLevel::Debug, "");
        const std::vector<Heard> expected = { { LogLevel::Info, "plain" }, { LogLevel::Warning, "bad colour" },
                                              { LogLevel::Debug, "" } };
        EXPECT_EQ(first.heard, expected);
        EXPECT_EQ(second.heard, expected);
    }
    // Removed listeners hear nothing more; the sink still does.
    engine::Log("after");
    // The sink refers to the local vector, so it is taken out before the test returns.
    engine::SetLogSink({});
    EXPECT_EQ(sunk, (std::vector<std::string> { "plain", "bad colour", "", "after" }));
}

TEST(LogTest, AListenerMayLogAndItsLineFollows)
{
    Listening outer;
    int id = engine::AddLogListener([](LogLevel, std::string_view line) {
        // The listener hears its own echo as well; without this condition it would go on logging
        // without end.
        if (line == "trigger")
            engine::Log("echo");
    });
    engine::Log("trigger");
    engine::RemoveLogListener(id);
    ASSERT_EQ(outer.heard.size(), 2u);
    EXPECT_EQ(outer.heard[0].text, "trigger");
    EXPECT_EQ(outer.heard[1].text, "echo");
}

TEST(LogTest, StderrShowsTheLevelOfWarningsAndHidesLinesBelowItsLevel)
{
    Listening listening;
    testing::internal::CaptureStderr();
    // Stderr starts out at Info, so this line is missing from the captured text.
    engine::Log(LogLevel::Debug, "quiet detail");
    engine::Log("noted");
    engine::Log(LogLevel::Error, "broken");
    engine::SetLogStderrLevel(LogLevel::Warning);
    engine::Log("hidden now");
    engine::Log(LogLevel::Warning, "still shown");
    // Back to the starting level, for the tests that follow.
    engine::SetLogStderrLevel(LogLevel::Info);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "noted\nerror: broken\nwarning: still shown\n");
    // The listeners hear every level whatever stderr shows.
    EXPECT_EQ(listening.heard.size(), 5u);
}

TEST(LogTest, EarlyLinesAreHandedOverOnceAndOnlyWhileKept)
{
    // Taking the early lines also ends the keeping, so the next line must not turn up in the later
    // take.
    std::vector<engine::LogLine> none;
    int id = engine::AddLogListener([](LogLevel, std::string_view) { }, &none);
    engine::RemoveLogListener(id);
    engine::Log("not kept: nobody asked");

    engine::KeepEarlyLines();
    engine::Log(LogLevel::Warning, "store moved aside");
    // More lines than are kept, to show that the earliest survive and the rest are dropped.
    for (int i = 0; i < engine::EARLY_LINES_KEPT + 10; ++i)
        engine::Log(LogLevel::Debug, "line " + std::to_string(i));

    std::vector<engine::LogLine> early;
    id = engine::AddLogListener([](LogLevel, std::string_view) { }, &early);
    engine::RemoveLogListener(id);
    ASSERT_EQ(early.size(), static_cast<std::size_t>(engine::EARLY_LINES_KEPT));
    EXPECT_EQ(early.front().text, "store moved aside");
    EXPECT_EQ(early.front().level, LogLevel::Warning);
    EXPECT_EQ(early.back().text, "line " + std::to_string(engine::EARLY_LINES_KEPT - 2));

    // Taken once: the next taker gets nothing, not even what came after.
    engine::Log("later");
    std::vector<engine::LogLine> again;
    id = engine::AddLogListener([](LogLevel, std::string_view) { }, &again);
    engine::RemoveLogListener(id);
    EXPECT_TRUE(again.empty());
}

}
