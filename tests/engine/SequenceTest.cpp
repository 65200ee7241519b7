// Timed sequences: waits in real time and in frames, stopping by handle,
// and ending with their owner node.
#include "SceneFixture.h"

#include "engine/Time.h"

#include "engine/anim/Sequence.h"

using namespace engine;
using enginetest::SceneFixture;

namespace {

class SequenceTest : public SceneFixture {
protected:
    ~SequenceTest() override { Sequences::StopAll(); }
    std::vector<double> polls;
    bool waiting = true;
    int steps = 0;

    // Polls its flag every 0.05 s of real time.
    Sequence Poll()
    {
        while (waiting) {
            polls.push_back(Time::RealtimeSinceStartup());
            co_await WaitForRealSeconds { 0.05 };
        }
        ++steps;
        co_await NextFrame {};
        ++steps;
    }
};

}

TEST_F(SequenceTest, WaitsInRealSecondsBetweenPolls)
{
    Load();
    SequenceHandle h = Sequences::Start(Poll());
    EXPECT_TRUE(Sequences::IsRunning(h));
    ASSERT_EQ(polls.size(), 1u) << "runs up to its first wait at once";
    // 1/60 s frames: the next poll comes in the first frame 0.05 s later (the third).
    driver.AdvanceFrames(2);
    EXPECT_EQ(polls.size(), 1u);
    driver.AdvanceFrames(1);
    ASSERT_EQ(polls.size(), 2u);
    EXPECT_GE(polls[1] - polls[0], 0.05 - 1e-9);

    waiting = false;
    for (int i = 0; i < 10 && steps == 0; ++i)
        driver.AdvanceFrames(1);
    EXPECT_EQ(steps, 1) << "the step after the loop, then a wait of one frame";
    driver.AdvanceFrames(1);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(Sequences::IsRunning(h)) << "finished";
}

TEST_F(SequenceTest, LongFramesResumeOncePerFrame)
{
    Load();
    Sequences::Start(Poll());
    backend.Frame(1.0f); // one slow frame covers twenty waits, yet polls once
    EXPECT_EQ(polls.size(), 2u);
}

TEST_F(SequenceTest, StopByHandleAndWithTheOwner)
{
    Load();
    SequenceHandle a = Sequences::Start(Poll());
    Sequences::Stop(a);
    EXPECT_FALSE(Sequences::IsRunning(a));
    driver.AdvanceTime(0.5f);
    EXPECT_EQ(polls.size(), 1u);
    Sequences::Stop(a); // twice, and an unknown handle: nothing
    Sequences::Stop(0);

    polls.clear();
    Node& owner = canvas->AddChild("Owner");
    SequenceHandle b = Sequences::Start(Poll(), &owner);
    owner.Destroy();
    driver.AdvanceFrames(1);
    EXPECT_FALSE(Sequences::IsRunning(b));
    driver.AdvanceTime(0.5f);
    EXPECT_EQ(polls.size(), 1u);
}

TEST_F(SequenceTest, ASequenceMayStopItself)
{
    Load();
    SequenceHandle self = 0;
    int after = 0;
    auto body = [&]() -> Sequence {
        co_await NextFrame {};
        Sequences::Stop(self);
        co_await NextFrame {};
        ++after;
    };
    self = Sequences::Start(body());
    driver.AdvanceFrames(3);
    EXPECT_FALSE(Sequences::IsRunning(self));
    EXPECT_EQ(after, 0);
}

TEST_F(SequenceTest, GameTimeWaitsSumFrameTimes)
{
    Load();
    int done = 0;
    auto body = [&]() -> Sequence {
        co_await WaitForSeconds { 0.1f };
        ++done;
    };
    Sequences::Start(body());
    driver.AdvanceFrames(5);
    EXPECT_EQ(done, 0);
    driver.AdvanceFrames(2);
    EXPECT_EQ(done, 1);
}

// A screen at rest runs frames for a sequence only when its wait needs them:
// every frame for a frame wait, the one frame at its end for a timed wait, and
// none for a condition, which is looked at in the frames input brings.
TEST_F(SequenceTest, OnlyWaitsThatNeedFramesKeepAScreenAtRestRunning)
{
    Load();
    backend.RunUntouched(1);
    ASSERT_EQ(backend.RunUntouched(5), 0) << "an empty scene rests";

    int done = 0;
    auto untilDone = [&]() -> Sequence {
        co_await WaitUntil { [this] { return !waiting; } };
        ++done;
    };
    SequenceHandle h = Sequences::Start(untilDone());
    EXPECT_EQ(backend.RunUntouched(5), 0);
    EXPECT_EQ(done, 0);
    // The player's move (in a frame of its own) lets it go on in that frame.
    waiting = false;
    driver.AdvanceFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Sequences::IsRunning(h));
    // A condition that already holds does not wait at all.
    Sequences::Start(untilDone());
    EXPECT_EQ(done, 2);

    auto afterTwoSeconds = [&]() -> Sequence {
        co_await WaitForRealSeconds { 2 };
        ++done;
    };
    Sequences::Start(afterTwoSeconds());
    EXPECT_EQ(backend.RunUntouched(5), 1) << "one frame, when the two seconds are over";
    EXPECT_EQ(done, 3);

    auto everyFrame = [&]() -> Sequence {
        for (;;)
            co_await NextFrame {};
    };
    Sequences::Start(everyFrame());
    EXPECT_EQ(backend.RunUntouched(1), 60);
}
