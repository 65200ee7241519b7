// A match played with the keyboard only: Enter or Space for every touch on
// the card, Up/Down (Tab/Shift-Tab) to move the focus ring between the gaps,
// Enter to place the card, M to minimise and maximise it.
#include "GameScreenTestSupport.h"

#include "engine/input/EventSystem.h"
#include "engine/input/InputState.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/Theme.h"
#include "match/MatchOverBar.h"

using namespace gamescreentest;
using engine::Key;

namespace {

class KeyboardPlayTest : public GameScreenFixture {
protected:
    void Press(Key key)
    {
        driver.PressKey(key);
        Settle();
    }

    // Moves the focus ring onto `target` with Down/Up (or Tab/Shift-Tab).
    void FocusGap(SlotSelectorController& target, bool tabs)
    {
        Press(tabs ? Key::Tab : Key::Down);
        for (int tries = 0; tries < 40 && game->GetFocusedGap() != &target; ++tries) {
            bool down = game->GetFocusedGap()->GetNode().GetSiblingIndex() < target.GetNode().GetSiblingIndex();
            Press(down ? (tabs ? Key::Tab : Key::Down) : (tabs ? Key::BackTab : Key::Up));
        }
        ASSERT_EQ(game->GetFocusedGap(), &target);
    }
};

TEST_F(KeyboardPlayTest, AWholeSoloMatchWithKeysOnly)
{
    Config().SetNumRounds(4);
    StartGame();
    Press(Key::Enter); // lays the initial card
    ASSERT_EQ(Slots().GetNumCardSlots(), 1);
    const bool verdicts[] = { true, false, true, true };
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(State(), Match::State::ShowingCard);
        Press(round % 2 ? Key::M : Key::Space); // minimises the card
        ASSERT_EQ(State(), Match::State::Select);
        EXPECT_EQ(game->GetFocusedGap(), nullptr) << "no ring before the first key";
        // M maximises and minimises the card while choosing.
        Press(Key::M);
        EXPECT_TRUE(CardOverlay().GetIsMaximized());
        Press(Key::M);
        EXPECT_FALSE(CardOverlay().GetIsMaximized());

        SlotSelectorController* gap = FindGap(verdicts[round]);
        ASSERT_NE(gap, nullptr);
        FocusGap(*gap, round % 2 == 1);
        // The ring shows on the focused gap only, and the gap is in view.
        EXPECT_TRUE(gap->focusRing->IsActiveInHierarchy());
        engine::Rect view = game->GetRtViewport()->GetWorldRect();
        engine::Vec2 at = gap->GetNode().GetWorldRect().Center();
        EXPECT_TRUE(at.y > view.y && at.y < view.YMax());
        Press(Key::Enter);
        ASSERT_EQ(State(), verdicts[round] ? Match::State::Correct : Match::State::Incorrect);
        EXPECT_EQ(game->GetFocusedGap(), nullptr) << "the ring goes with the choice";
        Press(Key::Enter); // lets the card go
        ExpectLayoutInvariant();
    }
    ASSERT_EQ(State(), Match::State::Finish);
    EXPECT_EQ(CurrentMatch().GetSinglePlayerScore(), 3);
    ASSERT_TRUE(game->IsScoreOverlayShown());
    Press(Key::Enter); // OK on the final table
    EXPECT_FALSE(game->IsScoreOverlayShown());
    EXPECT_TRUE(IsShown("Canvas/MatchOverBar"));

    // On to the start screen with the bar's button, by keys too.
    std::vector<std::string> loaded;
    engine::SceneManager::Register(Scenes::START, [&loaded](engine::Node&) { loaded.push_back(Scenes::START); });
    auto focused = [] {
        engine::Selectable* s = engine::EventSystem::Instance()->GetKeyFocus();
        return s ? s->GetNode().GetPath() : std::string();
    };
    for (int i = 0; i < 12 && focused() != "Canvas/MatchOverBar/Start"; ++i)
        Press(Key::Tab);
    ASSERT_EQ(focused(), "Canvas/MatchOverBar/Start");
    Press(Key::Enter);
    EXPECT_EQ(loaded, std::vector<std::string> { Scenes::START });
}

TEST_F(KeyboardPlayTest, TheMenuByKeys)
{
    StartGame();
    driver.Back();
    ASSERT_TRUE(game->IsMenuShown());
    // Only the menu's buttons can be reached while it covers the screen.
    driver.PressKey(Key::Tab);
    engine::Selectable* first = engine::EventSystem::Instance()->GetKeyFocus();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode().GetPath(), "Canvas/MenuOverlay/Panel/Resume");
    // The ring is the theme's: drawn last, over everything, in the accent,
    // its corners rounded like the pill button's.
    const engine::EventSystem::FocusRingStyle& ring = engine::EventSystem::Instance()->GetFocusRingStyle();
    EXPECT_EQ(ring.color, Theme::Current().palette.accent);
    EXPECT_EQ(ring.halo, Theme::Current().palette.surface);
    const auto& drawn = backend.GetDrawList().Commands();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().kind, engine::DrawCommand::Kind::Circle);
    EXPECT_EQ(drawn.back().color, Theme::Current().palette.accent);
    // Enter resumes, and the same key does not also touch the card.
    Press(Key::Enter);
    EXPECT_FALSE(game->IsMenuShown());
    EXPECT_EQ(State(), Match::State::InitialCard);
    // During the match the keys are the match's: Tab reaches no button.
    Press(Key::Tab);
    EXPECT_EQ(engine::EventSystem::Instance()->GetKeyFocus(), nullptr);
}

TEST_F(KeyboardPlayTest, KeysDoNothingWhileTheMenuIsOpenOrBeforeAChoiceCounts)
{
    StartGame();
    game->ShowMenu(true);
    Press(Key::Enter);
    EXPECT_EQ(State(), Match::State::InitialCard) << "the menu is open";
    game->ShowMenu(false);
    Press(Key::Enter);
    Press(Key::Enter);
    ASSERT_EQ(State(), Match::State::Select);
    // Enter with no gap focused places nothing.
    Press(Key::Enter);
    EXPECT_EQ(State(), Match::State::Select);
}

}

namespace {

TEST_F(KeyboardPlayTest, TheMouseWheelScrollsTheTimeline)
{
    Config().SetNumRounds(6);
    StartGame();
    PlaceInitialCard();
    for (int turn = 0; turn < 4; ++turn)
        PlayTurn(true);
    // While choosing, from the middle of the timeline, where the wheel can go both ways.
    TouchOverlay();
    Settle();
    ASSERT_EQ(State(), Match::State::Select);
    game->GetScrollController()->CenterOnSlot(Count() / 2);
    Settle(2.5f);
    engine::Node* content = game->GetSlotContainer();
    float before = content->GetWorldRect().y;
    for (float notches : { -3.0f, 3.0f }) {
        engine::InputState wheel;
        wheel.wheelY = notches;
        wheel.wheelPosition = { 540, 700 };
        backend.Frame(wheel);
        Settle();
        float after = content->GetWorldRect().y;
        // Towards the user (negative) shows what is below: the content moves up.
        EXPECT_TRUE(notches < 0 ? after > before : after < before) << notches << ": " << before << " -> " << after;
        before = after;
    }
}

}

namespace {

// Across a wide window the arrows that run along the timeline move the ring
// (Right towards the newer end, Left back; Up and Down still work), the ring
// stays in view and the wheel scrolls along x.
TEST_F(KeyboardPlayTest, AcrossAWideWindowLeftAndRightMoveTheRingAndTheWheelScrollsAlongX)
{
    backend.SetWindowSize(1920, 1080);
    Config().SetNumRounds(8);
    StartGame();
    PlaceInitialCard();
    for (int turn = 0; turn < 6; ++turn)
        PlayTurn(true);
    TouchOverlay();
    Settle();
    ASSERT_EQ(State(), Match::State::Select);
    Press(Key::Right);
    ASSERT_NE(game->GetFocusedGap(), nullptr);
    struct Step {
        Key key;
        int moves; // along the timeline, in gaps
    } steps[] = { { Key::Right, 1 }, { Key::Right, 1 }, { Key::Left, -1 }, { Key::Down, 1 }, { Key::Up, -1 }, { Key::Left, -1 } };
    for (const Step& step : steps) {
        int before = game->GetFocusedGap()->GetNode().GetSiblingIndex();
        Press(step.key);
        Settle(2.5f);
        int after = game->GetFocusedGap()->GetNode().GetSiblingIndex();
        EXPECT_EQ(after - before, 2 * step.moves) << "key " << int(step.key);
        engine::Rect view = game->GetRtViewport()->GetWorldRect();
        engine::Vec2 at = game->GetFocusedGap()->GetNode().GetWorldRect().Center();
        EXPECT_TRUE(at.x > view.x && at.x < view.XMax()) << "the ring is out of view";
    }
    engine::Node* content = game->GetSlotContainer();
    float y = content->GetWorldRect().y;
    float before = content->GetWorldRect().x;
    for (float notches : { -3.0f, 3.0f }) {
        engine::InputState wheel;
        wheel.wheelY = notches;
        wheel.wheelPosition = { 700, 600 };
        backend.Frame(wheel);
        Settle();
        float after = content->GetWorldRect().x;
        // Towards the user (negative) shows what is newer: the content moves left.
        EXPECT_TRUE(notches < 0 ? after < before : after > before) << notches << ": " << before << " -> " << after;
        EXPECT_FLOAT_EQ(content->GetWorldRect().y, y);
        before = after;
    }
}

// Colour is never the only cue: the gaps carry the player's initial.
TEST_F(KeyboardPlayTest, GapsCarryTheInitialOfWhoeverPlays)
{
    struct Case {
        const char* name;
        int index;
        const char* initial;
    } cases[] = { { "ana", 0, "A" }, { "  Bo", 1, "B" }, { "élodie", 2, "É" }, { "中文", 3, "中" }, { "", 4, "5" }, { "7up", 5, "7" } };
    for (const Case& c : cases)
        EXPECT_EQ(SlotSelectorController::InitialOf(c.name, c.index), c.initial) << c.name;

    SetUpMultiplayer({ "Ana", "" }, 1);
    StartGame();
    PlaceInitialCard();
    for (const char* expected : { "A", "2" }) {
        SCOPED_TRACE(expected);
        TouchOverlay(); // closes the hand-over
        Settle();
        for (int i = 1; i < Count() - 1; i += 2) {
            auto* gap = Slot(i).GetComponent<SlotSelectorController>();
            ASSERT_NE(gap, nullptr);
            EXPECT_TRUE(gap->initial->GetNode().IsActiveInHierarchy());
            EXPECT_EQ(gap->initial->GetText(), expected);
        }
        PlayTurn(true);
    }
}

TEST_F(KeyboardPlayTest, SoloGapsNeedNoInitial)
{
    StartGame();
    PlaceInitialCard();
    auto* gap = Slot(1).GetComponent<SlotSelectorController>();
    ASSERT_NE(gap, nullptr);
    EXPECT_FALSE(gap->initial->GetNode().IsActiveInHierarchy());
}

}
