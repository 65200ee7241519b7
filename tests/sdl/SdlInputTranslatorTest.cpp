// SDL events become the engine's per-frame input: presses are never lost,
// positions land on the canvas, and keys, text and focus loss are mapped.
#include "engine/sdl/SdlInputTranslator.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds a left-button or motion event in window points. The `which` of 0 stands for an ordinary
// mouse; a test passes SDL_TOUCH_MOUSEID to get the copy SDL makes of a finger.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event e {};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to `type` is filled in; the rest stays
    // zero.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
    }
    return e;
}

// Sets nothing but the key symbol, so modifiers and the repeat count stay zero, as in a first
// plain press.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym)
{
    SDL_Event e {};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not points as for the mouse. The touch
// device is the same in each event, so two fingers differ by `id` alone.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e {};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTranslatorTest : public ::testing::Test {
protected:
    // A HiDPI window of 300 x 400 points (600 x 800 pixels) with the canvas
    // letterboxed 75 pixels from the top.
    void SetUp() override { input.SetMapping(2.0f, { 0, 75 }, 600, 650, 600, 800); }
    // With this mapping a mouse point is doubled and then moved up by the 75 pixels of the bar,
    // while a finger's fraction is multiplied by the 600 x 800 window before the same shift. Both
    // end up in canvas pixels, so (100, 200) points and (1/3, 0.5) of the window are the same
    // place.
    SdlInputTranslator input;
};

TEST_F(SdlInputTranslatorTest, ClickWithinOneFrameIsSeenAsPressThenRelease)
{
    // Both events arrive before the first TakeFrame. If the translator kept only the latest button
    // state, the click would vanish.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 200));
    InputState first = input.TakeFrame();
    ASSERT_EQ(first.touches.size(), 1u);
    EXPECT_EQ(first.touches[0].id, 0);
    EXPECT_EQ(first.touches[0].phase, TouchPhase::Began);
    // x is 100 * 2 = 200, and y is 200 * 2 - 75 = 325.
    EXPECT_EQ(first.touches[0].position, (Vec2 { 200, 325 }));
    EXPECT_EQ(first.windowWidth, 600);
    EXPECT_EQ(first.windowHeight, 650);
    // The release is held back for the next frame, so input still counts as pending although no
    // further event will come.
    EXPECT_TRUE(input.HasPending());
    InputState second = input.TakeFrame();
    ASSERT_EQ(second.touches.size(), 1u);
    EXPECT_EQ(second.touches[0].phase, TouchPhase::Ended);
    // An ended touch is reported once and then dropped.
    EXPECT_TRUE(input.TakeFrame().touches.empty());
    EXPECT_FALSE(input.HasPending());
}

TEST_F(SdlInputTranslatorTest, DragGoesThroughEveryPhase)
{
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 40));
    EXPECT_EQ(input.TakeFrame().touches.at(0).phase, TouchPhase::Began);
    // A held button yields a touch in a frame without events too.
    EXPECT_EQ(input.TakeFrame().touches.at(0).phase, TouchPhase::Stationary);
    // Two moves between frames merge into one Moved phase at the last position: (30, 60) becomes x
    // = 60 and y = 120 - 75 = 45.
    input.Handle(Mouse(SDL_MOUSEMOTION, 20, 50));
    input.Handle(Mouse(SDL_MOUSEMOTION, 30, 60));
    InputState moved = input.TakeFrame();
    EXPECT_EQ(moved.touches.at(0).phase, TouchPhase::Moved);
    EXPECT_EQ(moved.touches.at(0).position, (Vec2 { 60, 45 }));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 30, 60));
    EXPECT_EQ(input.TakeFrame().touches.at(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTranslatorTest, DoubleClickBetweenFramesKeepsBothPresses)
{
    // Four events wait at once, and each needs a frame of its own. The point maps to y = 10 - 75 =
    // -65, on the bar above the canvas, and its phases are still expected.
    for (Uint32 type : { SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP })
        input.Handle(Mouse(type, 5, 5));
    std::vector<TouchPhase> phases;
    // One frame more than there are phases, so a repeated or stray phase at the end would show up
    // in the list.
    for (int frame = 0; frame < 5; ++frame) {
        for (const Touch& t : input.TakeFrame().touches)
            phases.push_back(t.phase);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase> { TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                                 TouchPhase::Ended }));
}

TEST_F(SdlInputTranslatorTest, FingersAreTouchesOfTheirOwnAndMouseCopiesAreIgnored)
{
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    input.Handle(Finger(SDL_FINGERDOWN, 9, 0.25f, 0.25f));
    // SDL also reports the first finger as a mouse click; that copy must not press twice.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 150, 200, SDL_TOUCH_MOUSEID));
    InputState frame = input.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 2u);
    // Id 0 is the one the mouse gets in the click test, so a finger must not share it.
    EXPECT_NE(frame.touches[0].id, 0);
    EXPECT_NE(frame.touches[1].id, 0);
    EXPECT_NE(frame.touches[0].id, frame.touches[1].id);
    // 0.5 * 600 = 300 and 0.5 * 800 - 75 = 325. The ignored mouse copy at (150, 200) points is the
    // very same spot.
    EXPECT_EQ(frame.touches[0].position, (Vec2 { 300, 325 }));
    input.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    frame = input.TakeFrame();
    // The touches keep the order in which the fingers went down, and lifting one leaves the other
    // held.
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frame.touches[1].phase, TouchPhase::Stationary);
}

TEST_F(SdlInputTranslatorTest, FocusLossCancelsHeldTouches)
{
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    // Takes the Began phase out first, so the focus loss meets a touch that is already held.
    input.TakeFrame();
    SDL_Event focus {};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(focus);
    EXPECT_EQ(input.TakeFrame().touches.at(0).phase, TouchPhase::Canceled);
    // The button's release after the focus came back is no click.
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    EXPECT_TRUE(input.TakeFrame().touches.empty());
}

TEST_F(SdlInputTranslatorTest, KeysTextAndComposition)
{
    input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    input.Handle(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    // Escape and the Android back key both map to Key::Back. Only Escape is pressed here but both
    // are released, hence one Back press and two Back releases below.
    input.Handle(KeyEvent(SDL_KEYUP, SDLK_AC_BACK));
    input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    // Handle returns false for a key it has no use for.
    EXPECT_FALSE(input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_F5)));
    SDL_Event editing {};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "zhong", sizeof editing.edit.text);
    input.Handle(editing);
    InputState frame = input.TakeFrame();
    EXPECT_EQ(frame.keysPressed, (std::vector<Key> { Key::Back, Key::Backspace }));
    EXPECT_EQ(frame.keysReleased, (std::vector<Key> { Key::Back, Key::Back }));
    EXPECT_EQ(frame.compositionText, "zhong");
    // The composition stays until the IME commits it.
    EXPECT_EQ(input.TakeFrame().compositionText, "zhong");
    SDL_Event text {};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "中", sizeof text.text.text);
    input.Handle(text);
    frame = input.TakeFrame();
    EXPECT_EQ(frame.typedText, "中");
    // Committed text ends the composition by itself; no empty editing event is needed.
    EXPECT_EQ(frame.compositionText, "");
    EXPECT_TRUE(input.TakeFrame().keysPressed.empty());
    // A composition longer than the plain event holds arrives in the extended one.
    SDL_Event longEditing {};
    longEditing.type = SDL_TEXTEDITING_EXT;
    // The 37 bytes and their terminator do not fit the 32-byte array of the plain event. SDL
    // passes this text as a heap string that the receiver releases with SDL_free, so a literal
    // would not do here.
    longEditing.editExt.text = SDL_strdup("zhong hua ren min gong he guo wan sui");
    input.Handle(longEditing);
    EXPECT_EQ(input.TakeFrame().compositionText, "zhong hua ren min gong he guo wan sui");
}

TEST_F(SdlInputTranslatorTest, DroppedFilesReachOneFrameInOrder)
{
    for (const char* path : { "/home/ana/cards.tsv", "/tmp/more cards.tsv" }) {
        SDL_Event drop {};
        drop.type = SDL_DROPFILE;
        // As with the extended editing text, the receiver of a drop event owns the path and
        // releases it with SDL_free, so it has to come from SDL's allocator.
        drop.drop.file = SDL_strdup(path);
        EXPECT_TRUE(input.Handle(drop));
    }
    EXPECT_TRUE(input.HasPending());
    InputState frame = input.TakeFrame();
    EXPECT_EQ(frame.droppedFiles, (std::vector<std::string> { "/home/ana/cards.tsv", "/tmp/more cards.tsv" }));
    // Dropped paths belong to a single frame, unlike the composition, which persists until it is
    // committed.
    EXPECT_TRUE(input.TakeFrame().droppedFiles.empty());
}

}
