// Pointer changes handed out frame by frame: each press and release seen by
// a frame of its own, cancels of one pointer or of all.
#include "engine/input/TouchQueue.h"

#include <gtest/gtest.h>

using namespace engine;
using Change = TouchQueue::Change;

namespace {

// "id:phase" of every touch of the next frame, e.g. "0:B 1:S".
std::string Frame(TouchQueue& q)
{
    std::string out;
    for (const Touch& t : q.TakeFrame()) {
        const char* phase = t.phase == TouchPhase::Began ? "B" : t.phase == TouchPhase::Moved ? "M"
            : t.phase == TouchPhase::Stationary        ? "S"
            : t.phase == TouchPhase::Ended             ? "E"
                                                       : "C";
        out += (out.empty() ? "" : " ") + std::to_string(t.id) + ":" + phase;
    }
    return out;
}

}

TEST(TouchQueueTest, APressAndReleaseWithinOneFrameAreSeenByTwoFramesInOrder)
{
    TouchQueue q;
    q.Push(Change::Down, 0, { 1, 1 });
    q.Push(Change::Up, 0, { 2, 2 });
    q.Push(Change::Down, 0, { 3, 3 });
    EXPECT_TRUE(q.HasPending());
    EXPECT_EQ(Frame(q), "0:B");
    EXPECT_EQ(Frame(q), "0:E");
    EXPECT_EQ(Frame(q), "0:B");
    EXPECT_EQ(q.TakeFrame()[0].position.x, 3);
    EXPECT_EQ(Frame(q), "0:S");
    EXPECT_FALSE(q.HasPending());
}

TEST(TouchQueueTest, MovesOnlyMoveTouchesThatAreDown)
{
    TouchQueue q;
    q.Push(Change::Move, 5, { 9, 9 });
    EXPECT_EQ(Frame(q), "");
    q.Push(Change::Down, 5, { 0, 0 });
    EXPECT_EQ(Frame(q), "5:B");
    q.Push(Change::Move, 5, { 4, 0 });
    q.Push(Change::Move, 5, { 6, 0 });
    const auto& moved = q.TakeFrame();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].position.x, 6);
}

TEST(TouchQueueTest, ACancelEndsOnePointerOrEveryTouch)
{
    TouchQueue q;
    q.Push(Change::Down, 1, {});
    q.Push(Change::Down, 2, {});
    EXPECT_EQ(Frame(q), "1:B 2:B");
    q.Push(Change::Cancel, 1, {});
    EXPECT_EQ(Frame(q), "1:C 2:S");
    q.Push(Change::Down, 3, {});
    q.Push(Change::Cancel, TouchQueue::EVERY_TOUCH, {});
    EXPECT_EQ(Frame(q), "2:S 3:B"); // the new press is seen before it is cancelled
    EXPECT_EQ(Frame(q), "2:C 3:C");
    EXPECT_EQ(Frame(q), "");
    EXPECT_FALSE(q.AnyDown());
}

TEST(TouchQueueTest, ASecondPressOfAPointerThatIsDownMovesItInsteadOfHoldingTheQueue)
{
    // A release the backend never got (a pointer lost outside the window)
    // must not keep every later change waiting.
    TouchQueue q;
    q.Push(Change::Down, 7, { 1, 1 });
    EXPECT_EQ(Frame(q), "7:B");
    q.Push(Change::Down, 7, { 5, 5 });
    q.Push(Change::Up, 7, { 5, 5 });
    EXPECT_EQ(Frame(q), "7:E");
    EXPECT_EQ(Frame(q), "");
}
