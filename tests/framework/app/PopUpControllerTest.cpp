// The screen base's pop-up stack and back-key step, driven the way the
// screens use them: pop-ups shown and closed by their buttons, the back key
// released in a frame.
#include "ShellTestSupport.h"

#include "engine/scene/Node.h"

using ::testing::ElementsAre;

namespace {

// Follows pop-ups from being shown to being closed, through the screen's stack and a shared
// journal. Showing a pop-up puts it on the stack and closing takes it off, whichever way it
// closes. The pop-ups and the screen write their reactions to the journal, so one list gives both
// what happened and in what order. Closing by default only marks the node as destroyed; it stays
// readable until FlushDestroyed, and references to it must not be used after that.
class PopUpControllerTest : public ShellTest { };

TEST_F(PopUpControllerTest, BackKeyCancelsOnlyTheTopmostPopUpEachTime)
{
    RecordingScreen& screen = AddScreen();
    // The screen is added before the canvas is looked up, because the result is dereferenced
    // without a null check.
    engine::Node& canvas = *platform.FindFirstCanvas();
    RecordingPopUp& first = AddPopUp(canvas, "First");
    RecordingPopUp& second = AddPopUp(canvas, "Second");
    first.ShowPopUp();
    second.ShowPopUp();
    ASSERT_EQ(screen.GetPopUps().size(), 2u);
    EXPECT_EQ(second.GetInterfaceScene(), &screen);

    PressBack(screen);
    EXPECT_THAT(screen.GetPopUps(), ElementsAre(&first));
    EXPECT_TRUE(first.GetNode().IsActiveSelf());

    PressBack(screen);
    EXPECT_FALSE(screen.IsPopUpVisible());
    // Each heard its cancel while still shown; OnSceneBack waited until no
    // pop-up was open, and the screen's own reaction ran every time.
    EXPECT_THAT(journal, ElementsAre("Second cancel shown", "screen back", "First cancel shown", "screen back"));

    // The stack is already empty before this third press, so the key reaches OnSceneBack. The
    // second press closed the last pop-up and stopped there: one press never does both. The
    // journal is not cleared in between, so the expected list repeats the earlier entries.
    PressBack(screen);
    EXPECT_THAT(journal, ElementsAre("Second cancel shown", "screen back", "First cancel shown", "screen back",
                                     "OnSceneBack", "screen back"));
}

TEST_F(PopUpControllerTest, RefusingPopUpStaysAndTheScreenStillReacts)
{
    RecordingScreen& screen = AddScreen();
    engine::Node& canvas = *platform.FindFirstCanvas();
    RecordingPopUp& below = AddPopUp(canvas, "Below");
    // The false argument is what makes this pop-up turn the back key down; Below is built without
    // it.
    RecordingPopUp& refusing = AddPopUp(canvas, "Refusing", false);
    below.ShowPopUp();
    refusing.ShowPopUp();

    PressBack(screen);

    EXPECT_THAT(screen.GetPopUps(), ElementsAre(&below, &refusing));
    EXPECT_TRUE(refusing.GetNode().IsActiveSelf());
    EXPECT_FALSE(refusing.GetNode().IsDestroyed());
    // The refusal uses up the key: no cancel is recorded for either pop-up, Below is not tried in
    // its place, and OnSceneBack is not called.
    EXPECT_THAT(journal, ElementsAre("screen back"));

    // Its own buttons still close it.
    refusing.OnPopUpOk();
    EXPECT_THAT(screen.GetPopUps(), ElementsAre(&below));
}

TEST_F(PopUpControllerTest, NoBackKeyNoReaction)
{
    RecordingScreen& screen = AddScreen();
    RecordingPopUp& popUp = AddPopUp(*platform.FindFirstCanvas(), "PopUp");
    popUp.ShowPopUp();
    // An update without a released back key, in contrast to PressBack.
    screen.Update();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(screen.IsPopUpVisible());
}

TEST_F(PopUpControllerTest, OkAnswersBeforeHidingAndAKeptPopUpShowsAgain)
{
    RecordingScreen& screen = AddScreen();
    RecordingPopUp& popUp = AddPopUp(*platform.FindFirstCanvas(), "Ask");
    // With the default setting the first close would destroy the node, and there would be nothing
    // left to show a second time.
    popUp.SetDestroyOnClose(false);

    popUp.ShowPopUp();
    EXPECT_TRUE(popUp.GetNode().IsActiveSelf());
    popUp.OnPopUpOk();
    EXPECT_FALSE(popUp.GetNode().IsActiveSelf());
    EXPECT_FALSE(popUp.GetNode().IsDestroyed());
    EXPECT_FALSE(screen.IsPopUpVisible());

    popUp.ShowPopUp();
    EXPECT_TRUE(popUp.GetNode().IsActiveSelf());
    popUp.OnPopUpCancel();
    // The word "shown" is taken at the moment of the answer. The node is inactive once OnPopUpOk
    // returns, so the answer must come before the hiding.
    EXPECT_THAT(journal, ElementsAre("Ask ok shown", "Ask cancel shown"));
    EXPECT_FALSE(screen.IsPopUpVisible());
}

TEST_F(PopUpControllerTest, ClosingDestroysThePopUpByDefault)
{
    RecordingScreen& screen = AddScreen();
    RecordingPopUp& popUp = AddPopUp(*platform.FindFirstCanvas(), "Once");
    EXPECT_TRUE(popUp.GetDestroyWhenClosed());
    popUp.ShowPopUp();
    popUp.OnPopUpCancel();
    EXPECT_TRUE(popUp.GetNode().IsDestroyed());
    EXPECT_FALSE(screen.IsPopUpVisible());
    // Freed at the end of the frame; the stack holds nothing that points at it.
    engine::Node::FlushDestroyed();
    // The pop-up's memory is gone by now, so a leftover stack entry would be used here.
    // OnSceneBack in the journal shows that the stack counted as empty.
    PressBack(screen);
    EXPECT_THAT(journal, ElementsAre("Once cancel shown", "OnSceneBack", "screen back"));
}

TEST_F(PopUpControllerTest, ShowingAnOpenPopUpAgainNeedsOneClose)
{
    RecordingScreen& screen = AddScreen();
    RecordingPopUp& popUp = AddPopUp(*platform.FindFirstCanvas(), "Twice");
    popUp.ShowPopUp();
    popUp.ShowPopUp();
    // A second entry for the same pop-up would survive the single close below and point at a
    // destroyed object.
    EXPECT_EQ(screen.GetPopUps().size(), 1u);
    popUp.OnPopUpOk();
    EXPECT_FALSE(screen.IsPopUpVisible());
}

TEST_F(PopUpControllerTest, OutOfOrderCloseKeepsTheShownPopUpOnTop)
{
    RecordingScreen& screen = AddScreen();
    engine::Node& canvas = *platform.FindFirstCanvas();
    RecordingPopUp& lower = AddPopUp(canvas, "Lower");
    RecordingPopUp& upper = AddPopUp(canvas, "Upper");
    lower.ShowPopUp();
    upper.ShowPopUp();

    // The lower one closes by its own button while the upper one is open.
    lower.OnPopUpOk();
    engine::Node::FlushDestroyed();
    // Closing removes the pop-up that asked, not the top entry: [Lower, Upper] becomes [Upper].
    EXPECT_THAT(screen.GetPopUps(), ElementsAre(&upper));

    PressBack(screen);
    EXPECT_FALSE(screen.IsPopUpVisible());
    EXPECT_THAT(journal, ElementsAre("Lower ok shown", "Upper cancel shown", "screen back"));
}

TEST_F(PopUpControllerTest, PopUpDestroyedWhileOpenLeavesTheStack)
{
    RecordingScreen& screen = AddScreen();
    RecordingPopUp& popUp = AddPopUp(*platform.FindFirstCanvas(), "Gone");
    engine::Node::RunPendingStarts();
    popUp.ShowPopUp();
    popUp.GetNode().Destroy();
    engine::Node::FlushDestroyed();
    EXPECT_FALSE(screen.IsPopUpVisible());
    PressBack(screen);
    // Destroying the node directly is not an answer, so neither ok nor cancel is recorded, yet the
    // stack is empty and the key goes to OnSceneBack.
    EXPECT_THAT(journal, ElementsAre("OnSceneBack", "screen back"));
}

TEST_F(PopUpControllerTest, ClosingAPopUpThatWasNeverShownOnlyHidesIt)
{
    RecordingScreen& screen = AddScreen();
    RecordingPopUp& popUp = AddPopUp(*platform.FindFirstCanvas(), "Stray");
    popUp.SetDestroyOnClose(false);
    // Activating the node directly bypasses ShowPopUp, so the stack knows nothing of this pop-up
    // when it is closed.
    popUp.GetNode().SetActive(true);
    popUp.ClosePopUp();
    EXPECT_FALSE(popUp.GetNode().IsActiveSelf());
    EXPECT_FALSE(screen.IsPopUpVisible());
}

TEST_F(PopUpControllerTest, ScreenEndingWithOpenPopUpsLeavesNothingDangling)
{
    ShellTestApp app(journal);
    ASSERT_TRUE(app.Awake());
    RecordingScreen& screen = AddScreen();
    app.SetCurrentInterfaceScene(&screen);
    RecordingPopUp& popUp = AddPopUp(*platform.FindFirstCanvas(), "Open");
    engine::Node::RunPendingStarts();
    popUp.ShowPopUp();

    // The whole scene goes, pop-up and screen together.
    platform.sceneRoot.GetChild(0).Destroy();
    engine::Node::FlushDestroyed();

    // The application object outlives the scene, so its pointer to the current screen has to be
    // cleared when that screen is freed.
    EXPECT_EQ(app.GetCurrentInterfaceScene(), nullptr);
}

TEST_F(PopUpControllerTest, MainCanvasFallsBackToTheScenesFirstCanvas)
{
    RecordingScreen& screen = AddScreen();
    EXPECT_EQ(screen.GetMainCanvas(), platform.FindFirstCanvas());
    engine::Node& own = platform.sceneRoot.AddChild("OwnCanvas");
    screen.SetMainCanvas(&own);
    // A canvas set by hand wins, although the scene's first canvas still exists.
    EXPECT_EQ(screen.GetMainCanvas(), &own);
}

}
