// The script player against a recording target: which input each frame
// carries and how many frames each step takes, so every backend that
// implements ScriptTarget plays a script alike.
#include "engine/script/ScriptPlayer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 540 x 960 window that records every frame's input; at rest unless told.
struct RecordingTarget : ScriptTarget {
    int WindowWidth() const override { return width; }
    int WindowHeight() const override { return height; }
    void Frame(const InputState& input) override
    {
        frames.push_back(input);
        if (!input.touches.empty() || !input.keysPressed.empty() || !input.keysReleased.empty())
            lastInputFrame = int(frames.size());
    }
    bool AtRest() const override
    {
        bool moving = busyAfterInput > 0 && int(frames.size()) - lastInputFrame < busyAfterInput;
        return restAfter >= 0 && int(frames.size()) >= restAfter && !moving;
    }
    bool WantsTextInput() const override { return true; }
    bool SaveScreenshot(const std::string& path, std::string& error) override
    {
        shots.push_back(path + "@" + std::to_string(frames.size()));
        error = "disk full";
        return path != "/full.png";
    }
    bool Stopped() const override { return stopAfter >= 0 && int(frames.size()) >= stopAfter; }

    std::vector<InputState> frames;
    std::vector<std::string> shots;
    int width = 540, height = 960;
    int restAfter = 0;  // at rest from this many frames on; -1 never
    int stopAfter = -1; // stopped from this many frames on
    int busyAfterInput = 0; // frames an input keeps it moving (an animation, a toast)
    int lastInputFrame = -1000;
};

InputScript Parsed(const std::string& text)
{
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : InputScript {};
}

TEST(ScriptPlayerTest, EachStepSendsItsInputInItsOwnFrames)
{
    RecordingTarget target;
    ScriptPlayer player(target);
    ScriptPlayer::Result r = player.Play(Parsed("tap 540 960\nkey Escape\ntype hi\ndrag 0 0 1080 0\nwait 0.5\nshot a.png"), "end.png");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // First frame, tap (2), back (2), type (1), drag (1 + 12 + 1), wait 0.5 s (30).
    ASSERT_EQ(target.frames.size(), 1u + 2 + 2 + 1 + 14 + 30);
    EXPECT_EQ(r.framesRun, int(target.frames.size()));
    const auto& f = target.frames;
    EXPECT_TRUE(f[0].touches.empty());
    // Canvas units scale to the window: the middle of the canvas is the middle of 540 x 960.
    ASSERT_EQ(f[1].touches.size(), 1u);
    EXPECT_EQ(f[1].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(f[1].touches[0].position, (Vec2 { 270, 480 }));
    EXPECT_EQ(f[2].touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f[3].keysPressed, std::vector<Key> { Key::Back });
    EXPECT_TRUE(f[3].keysReleased.empty());
    EXPECT_EQ(f[4].keysReleased, std::vector<Key> { Key::Back });
    EXPECT_EQ(f[5].typedText, "hi");
    EXPECT_EQ(f[6].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(f[12].touches[0].position, (Vec2 { 270, 0 })); // half way
    EXPECT_EQ(f[19].touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f[19].touches[0].position, (Vec2 { 540, 0 })); // a drag may end off the window
    EXPECT_NE(f[1].touches[0].id, f[6].touches[0].id);
    EXPECT_EQ(target.shots, (std::vector<std::string> { "a.png@50", "end.png@50" }));
}

TEST(ScriptPlayerTest, StepsWaitForRestButNotForever)
{
    RecordingTarget target;
    target.restAfter = 40;
    ScriptPlayer player(target);
    player.Play(Parsed("shot a.png"));
    EXPECT_EQ(target.shots, std::vector<std::string> { "a.png@40" });

    RecordingTarget busy;
    busy.restAfter = -1;
    ScriptPlayer busyPlayer(busy);
    busyPlayer.Play(Parsed("shot a.png\nshot b.png"));
    // Three seconds for the first, then none more since no frame passed.
    EXPECT_EQ(busy.shots, (std::vector<std::string> { "a.png@180", "b.png@360" }));
}

TEST(ScriptPlayerTest, SettleOffLetsAShotCatchTheGameMoving)
{
    // Every input keeps the game moving for 20 frames.
    RecordingTarget target;
    target.busyAfterInput = 20;
    ScriptPlayer player(target);
    ScriptPlayer::Result r = player.Play(Parsed("tap 540 960\nshot settled.png\n"
                                                "settle off\ntap 540 960\nshot moving.png\nwait 0.1\nshot later.png\n"
                                                "settle on\nshot rest.png"),
                                         "end.png");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // First frame; tap in frames 2-3, rest at 23; tap in 24-25, shot at once,
    // then six frames; on again: rest at 25 + 20.
    EXPECT_EQ(target.shots, (std::vector<std::string> { "settled.png@23", "moving.png@25", "later.png@31", "rest.png@45",
                                                        "end.png@45" }));

    // The final screenshot waits for rest even with settling off.
    RecordingTarget last;
    last.busyAfterInput = 20;
    ScriptPlayer lastPlayer(last);
    lastPlayer.Play(Parsed("settle off\ntap 540 960"), "end.png");
    EXPECT_EQ(last.shots, std::vector<std::string> { "end.png@23" });
}

TEST(ScriptPlayerTest, OneFramePerStepCallAndEveryWayToEnd)
{
    // Stepping by hand: each call is one frame, and the end is reported once.
    RecordingTarget target;
    ScriptPlayer player(target);
    player.Begin(Parsed("wait 0.1"));
    int calls = 0;
    while (player.Step())
        ++calls;
    EXPECT_EQ(calls + 1, int(target.frames.size()));
    EXPECT_EQ(target.frames.size(), 1u + 6);
    EXPECT_FALSE(player.Step());
    EXPECT_EQ(target.frames.size(), 7u);

    struct Case {
        const char* script;
        const char* finalShot;
        int stopAfter;
        int exitCode;
        bool stopped;
        const char* message;
        int width = 540, height = 960;
    } cases[] = {
        { "shot /full.png\nback", "", -1, 1, false, "Script line 1: screenshot /full.png could not be written: disk full" },
        { "back", "/full.png", -1, 1, false, "Screenshot /full.png could not be written: disk full" },
        { "tap 1080 0", "", -1, 1, false, "Script line 1: point outside the 1080 x 1920 canvas" },
        { "drag 10 -1 0 0", "", -1, 1, false, "Script line 1: drag starts outside the 1080 x 1920 canvas" },
        { "wait 1\nshot a.png", "", 10, 0, true, "" },
        // Positions count in the canvas the window has now: a landscape
        // window's is 1920 x 1080.
        { "tap 1900 1000", "", -1, 0, false, "", 1280, 720 },
        { "tap 1000 1100", "", -1, 1, false, "Script line 1: point outside the 1920 x 1080 canvas", 1280, 720 },
        { "drag 2300 10 -100 0", "", -1, 0, false, "", 844, 390 },
        { "drag 10 1080 0 -10", "", -1, 1, false, "Script line 1: drag starts outside the 2337 x 1080 canvas", 844, 390 },
    };
    for (const Case& c : cases) {
        RecordingTarget t;
        t.width = c.width;
        t.height = c.height;
        t.stopAfter = c.stopAfter;
        ScriptPlayer p(t);
        ScriptPlayer::Result r = p.Play(Parsed(c.script), c.finalShot);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(r.stopped, c.stopped) << c.script;
        EXPECT_EQ(r.message, c.message);
    }
    // A first-rest handler that ends the play stops it before the first step.
    RecordingTarget t;
    ScriptPlayer p(t);
    p.SetFirstRest([] { return true; });
    ScriptPlayer::Result r = p.Play(Parsed("shot a.png"));
    EXPECT_TRUE(r.stopped);
    EXPECT_TRUE(t.shots.empty());
}

}
