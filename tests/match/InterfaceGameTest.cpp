// The match screen's answers to touches that come too early, too late or
// twice, the minimise/maximise toggle and its sounds, the back key over the
// menu and the score table, and the menu's buttons.
#include "GameScreenTestSupport.h"

#include "framework/ui/Theme.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioChannel.h"
#include "match/OverlayCardLook.h"
#include "match/OverlayMenuController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace gamescreentest;

namespace {

class InterfaceGameTest : public GameScreenFixture {
protected:
    // The effects started since the last call, as "name@volume", in the
    // order of their start times (by name within one frame, where the order
    // cannot be told).
    std::vector<std::string> NewSounds()
    {
        struct Start {
            double time;
            std::string what;
        };
        std::vector<Start> starts;
        for (const auto& channel : audio->GetCommonAudioChannels()) {
            double time = channel->GetLastStartTimestamp();
            if (time <= lastSoundTime || !channel->GetSource().GetClip())
                continue;
            char volume[16];
            std::snprintf(volume, sizeof volume, "%.2f", channel->GetVolume());
            starts.push_back({ time, SoundName(*channel) + "@" + volume });
        }
        std::sort(starts.begin(), starts.end(),
            [](const Start& a, const Start& b) { return a.time != b.time ? a.time < b.time : a.what < b.what; });
        std::vector<std::string> names;
        for (const Start& s : starts) {
            names.push_back(s.what);
            lastSoundTime = std::max(lastSoundTime, s.time);
        }
        return names;
    }

    std::string SoundName(const AudioChannel& channel)
    {
        const auto& clip = channel.GetSource().GetClip();
        float pitch = channel.GetSource().GetPitch();
        for (const char* id : { HalcyraAudioManager::SOUND_NAME_CARD_ENTER, HalcyraAudioManager::SOUND_NAME_CARD_EXIT,
                 HalcyraAudioManager::SOUND_NAME_CARD_FLIP,
                 HalcyraAudioManager::SOUND_NAME_CORRECT, HalcyraAudioManager::SOUND_NAME_INCORRECT,
                 HalcyraAudioManager::SOUND_NAME_SELECT_CARD, HalcyraAudioManager::SOUND_NAME_SELECT_SLOT }) {
            auto element = audio->FindAudioElementById(id);
            if (element && element->GetClip() == clip && std::abs(element->GetPitch() - pitch) < 1e-3f)
                return id;
        }
        return "?";
    }

    double lastSoundTime = -1;
};

TEST_F(InterfaceGameTest, SelectTogglesTheCardAndEveryTouchPlaysSelectCard)
{
    StartGame();
    EXPECT_EQ(NewSounds(), (std::vector<std::string> { "CardEnter@1.00" }));
    PlaceInitialCard();
    EXPECT_EQ(NewSounds(), (std::vector<std::string> { "CardExit@1.00", "CardEnter@1.00" }));
    ASSERT_EQ(State(), Match::State::ShowingCard);
    // The turn's card lets touches through to the timeline.
    EXPECT_FALSE(CardOverlay().GetCatchTouches());

    TouchOverlay();
    Settle();
    ASSERT_EQ(State(), Match::State::Select);
    EXPECT_FALSE(CardOverlay().GetIsMaximized());
    EXPECT_EQ(NewSounds(), (std::vector<std::string> { "SelectCard@1.00" }));
    engine::Vec2 minimized = Find("Canvas/CardOverlay/Card")->GetLocalScale();

    TouchOverlay();
    Settle();
    EXPECT_TRUE(CardOverlay().GetIsMaximized());
    EXPECT_EQ(Find("Canvas/CardOverlay/Card")->GetLocalScale().x, 1.0f);
    TouchOverlay();
    Settle();
    EXPECT_FALSE(CardOverlay().GetIsMaximized());
    EXPECT_EQ(Find("Canvas/CardOverlay/Card")->GetLocalScale().x, minimized.x);
    EXPECT_EQ(NewSounds(), (std::vector<std::string> { "SelectCard@1.00", "SelectCard@1.00" }));
    EXPECT_EQ(State(), Match::State::Select);

    // The verdict: the flip, then its sound; the card turns to its year.
    SlotSelectorController* gap = FindGap(true);
    ASSERT_NE(gap, nullptr);
    TapGap(*gap);
    Settle();
    ASSERT_EQ(State(), Match::State::Correct);
    EXPECT_EQ(NewSounds(), (std::vector<std::string> { "SelectSlot@1.00", "CardFlip@1.00", "Correct@1.00" }));
    EXPECT_TRUE(IsShown(CARD_BACK));
    EXPECT_TRUE(IsShown("Canvas/CardOverlay/Card/Flipper/CorrectIndicator"));
    EXPECT_FALSE(IsShown("Canvas/CardOverlay/Card/Flipper/IncorrectIndicator"));
    EXPECT_EQ(TextAt(std::string(CARD_BACK) + "/Paper/Year"), std::to_string(CurrentMatch().GetCurrentCard()->GetYear()));
    EXPECT_TRUE(CardOverlay().GetCatchTouches());
    TouchOverlay();
    Settle();
    EXPECT_EQ(NewSounds(), (std::vector<std::string> { "CardExit@1.00", "CardEnter@1.00" }));
}

// Minimised, the card is still read at a glance and sits clear of every
// gap's press area and of the "More recent" label, on the screen.
TEST_F(InterfaceGameTest, MinimisedCardReadsAndLeavesEveryGapFree)
{
    StartGame();
    PlaceInitialCard();
    TouchOverlay();
    Settle();
    ASSERT_EQ(State(), Match::State::Select);
    engine::Node& front = *Find(CARD_FRONT);
    engine::Rect card = front.GetWorldRect();
    float scale = card.width / front.GetRectSize().x;
    // What the minimised card shows is its large description.
    engine::Text& description = *CardOverlay().textCardDescriptionCompact;
    EXPECT_GE(description.GetShownFontSize() * scale, Theme::Current().metrics.MinReadableSize()) << description.GetText();
    engine::Rect screen = Find("Canvas")->GetWorldRect();
    EXPECT_TRUE(card.Intersect(screen) == card);
    EXPECT_TRUE(card.Intersect(game->GetSceneParts().infoNew->GetWorldRect()).Empty());
    int gaps = 0;
    for (int i = 0; i < Count(); ++i) {
        auto* gap = Slot(i).GetComponent<SlotSelectorController>();
        if (!gap || !gap->selector)
            continue;
        ++gaps;
        EXPECT_TRUE(card.Intersect(gap->selector->GetWorldRect()).Empty()) << "gap at " << i;
    }
    EXPECT_EQ(gaps, 2);
}

TEST_F(InterfaceGameTest, AVerdictOnAMaximisedCardTurnsItOverWhereItIs)
{
    StartGame();
    PlaceInitialCard();
    TouchOverlay();
    Settle();
    TouchOverlay();
    Settle();
    ASSERT_TRUE(CardOverlay().GetIsMaximized());
    // The large card leaves the gaps at the screen's edges free; the press
    // comes through the gap's button.
    SlotSelectorController* gap = FindGap(false);
    ASSERT_NE(gap, nullptr);
    gap->selector->GetComponent<engine::Button>()->Click();
    // Through the press animation up to the verdict's first frames.
    engine::Node& card = *Find("Canvas/CardOverlay/Card");
    while (State() == Match::State::Select)
        backend.Frame();
    backend.Frame();
    EXPECT_NEAR(card.GetAnchoredPosition().y, OverlayCardLook::CENTER.position.y, 1.0f);
    EXPECT_NEAR(card.GetLocalScale().y, 1.0f, 1e-3f);
    Settle();
    EXPECT_EQ(State(), Match::State::Incorrect);
    EXPECT_TRUE(IsShown("Canvas/CardOverlay/Card/Flipper/IncorrectIndicator"));
}

TEST_F(InterfaceGameTest, AGapPressedBeforeTheCardIsMinimisedDoesNothing)
{
    StartGame();
    PlaceInitialCard();
    ASSERT_EQ(State(), Match::State::ShowingCard);
    SlotSelectorController* gap = FindGap(true);
    ASSERT_NE(gap, nullptr);
    NewSounds();

    // The large card covers the timeline, so the gap is pressed as its
    // button would be.
    engine::Button* press = gap->selector->GetComponent<engine::Button>();
    ASSERT_NE(press, nullptr);
    press->Click();
    Settle();

    EXPECT_EQ(State(), Match::State::ShowingCard);
    EXPECT_EQ(Slots().GetNumCardSlots(), 1);
    EXPECT_TRUE(NewSounds().empty());
    // The turn goes on as usual.
    PlayTurn(true);
    EXPECT_EQ(Slots().GetNumCardSlots(), 2);
}

TEST_F(InterfaceGameTest, ASecondGapWhosePressEndsLateChangesNothing)
{
    StartGame();
    PlaceInitialCard();
    TouchOverlay();
    Settle();
    ASSERT_EQ(State(), Match::State::Select);
    SlotSelectorController* right = FindGap(true);
    SlotSelectorController* wrong = FindGap(false);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    // Both gaps are in view on a timeline of one card.
    TapNode(*right->selector);
    TapNode(*wrong->selector);
    ASSERT_TRUE(wrong->animator->IsPlaying());
    Settle();

    EXPECT_EQ(State(), Match::State::Correct);
    EXPECT_EQ(CurrentMatch().GetLastSelectedGap(), right->GetNode().GetSiblingIndex());
    EXPECT_EQ(Config().GetSinglePlayer().GetScore(), 1);
    TouchOverlay();
    Settle();
    EXPECT_EQ(Slots().GetNumCardSlots(), 2);
    ExpectLayoutInvariant();
}

TEST_F(InterfaceGameTest, ADoubleTapOnTheInitialCardLaysOneCard)
{
    StartGame();
    ASSERT_EQ(State(), Match::State::InitialCard);
    TouchOverlay();
    TouchOverlay();
    Settle();

    EXPECT_EQ(Slots().GetNumCardSlots(), 1);
    EXPECT_EQ(State(), Match::State::ShowingCard);
    // Three cards are left for the three turns: the second touch drew none.
    EXPECT_EQ(CurrentMatch().GetDeck().size(), 2u);
    ExpectLayoutInvariant();
}

TEST_F(InterfaceGameTest, AMatchWithoutCardsEndsAtOnceOnTheScoreTable)
{
    // Only the user category, and no user cards: the deck is empty, so the
    // match finishes inside its own construction.
    Config().SetCategories({ Category::Id::User });
    StartGame();

    EXPECT_EQ(State(), Match::State::Finish);
    EXPECT_TRUE(game->IsScoreOverlayShown());
    EXPECT_TRUE(IsShown("Canvas/ScoreOverlay/Panel/PanelSinglePlayer"));
    EXPECT_FALSE(game->GetSceneParts().overlayCardController->GetNode().IsActiveSelf());
    EXPECT_EQ(Slots().GetFirstSelector(), nullptr);
    EXPECT_EQ(Slots().GetNumCardSlots(), 0);
    // Nothing on screen waits for a touch that cannot come.
    driver.Back();
    EXPECT_FALSE(game->IsScoreOverlayShown());
    EXPECT_EQ(State(), Match::State::Finish);
}

TEST_F(InterfaceGameTest, BackKeyClosesTheScoreTableBeforeTheMenu)
{
    StartGame();
    ASSERT_TRUE(driver.Tap(SCORE_BUTTON)) << driver.LastError();
    backend.Frame();
    ASSERT_TRUE(game->IsScoreOverlayShown());
    // The score table covers the header, so the menu opens as the screen's code would.
    EXPECT_FALSE(driver.IsTappable(MENU_BUTTON));
    game->OnMenu();
    backend.Frame();
    ASSERT_TRUE(game->IsMenuShown());

    driver.Back();
    EXPECT_FALSE(game->IsScoreOverlayShown());
    EXPECT_TRUE(game->IsMenuShown());
    driver.Back();
    EXPECT_FALSE(game->IsMenuShown());
    // Nothing open: the back key pauses, and the match stays as it is.
    driver.Back();
    EXPECT_TRUE(game->IsMenuShown());
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), Scenes::GAME);
    EXPECT_EQ(State(), Match::State::InitialCard);
    driver.Back();
    EXPECT_FALSE(game->IsMenuShown());
}

TEST_F(InterfaceGameTest, LeavingAMultiplayerMatchUnderWayAsksOnce)
{
    std::vector<std::string> loaded;
    engine::SceneManager::Register(Scenes::START, [&loaded](engine::Node&) { loaded.push_back(Scenes::START); });
    SetUpMultiplayer({ "Ana", "Bo" }, 3);
    StartGame();
    const std::string PANEL = "Canvas/MenuOverlay/Panel/";
    driver.Back();
    ASSERT_TRUE(game->IsMenuShown());

    // Asked, and "Keep playing" keeps the menu and the match.
    ASSERT_TRUE(driver.Tap(PANEL + "Quit")) << driver.LastError();
    backend.Frame();
    EXPECT_TRUE(IsShown(PANEL + "Confirm"));
    EXPECT_FALSE(driver.IsTappable(PANEL + "NewGame")) << "the question covers the menu's buttons";
    ASSERT_TRUE(driver.Tap(PANEL + "Confirm/Stay")) << driver.LastError();
    EXPECT_FALSE(IsShown(PANEL + "Confirm"));
    EXPECT_TRUE(game->IsMenuShown());
    // The back key answers "keep playing" too, then closes the menu.
    ASSERT_TRUE(driver.Tap(PANEL + "Quit")) << driver.LastError();
    driver.Back();
    EXPECT_FALSE(IsShown(PANEL + "Confirm"));
    EXPECT_TRUE(game->IsMenuShown());
    EXPECT_TRUE(loaded.empty());

    ASSERT_TRUE(driver.Tap(PANEL + "Quit")) << driver.LastError();
    ASSERT_TRUE(driver.Tap(PANEL + "Confirm/Leave")) << driver.LastError();
    backend.Frame();
    EXPECT_EQ(loaded, (std::vector<std::string> { Scenes::START }));
}

TEST_F(InterfaceGameTest, TheChineseLeaveQuestionWrapsAtItsPanelNotAtACardsWidth)
{
    // Broken to a card's twelve characters, the panel's narrower heading
    // wrapped again and left one character alone on a middle line.
    app->SetLanguage(VestrelLanguage::SimplifiedChinese);
    SetUpMultiplayer({ "Ana", "Bo" }, 3);
    StartGame();
    const std::string PANEL = "Canvas/MenuOverlay/Panel/";
    driver.Back();
    ASSERT_TRUE(driver.Tap(PANEL + "Quit")) << driver.LastError();
    backend.Frame();
    ASSERT_TRUE(IsShown(PANEL + "Confirm"));
    EXPECT_EQ(TextAt(PANEL + "Confirm/Question").find('\n'), std::string::npos) << TextAt(PANEL + "Confirm/Question");
}

TEST_F(InterfaceGameTest, ScoreButtonOpensAndClosesTheTable)
{
    StartGame();
    game->OnViewScores();
    EXPECT_TRUE(game->IsScoreOverlayShown());
    EXPECT_TRUE(IsShown("Canvas/ScoreOverlay/Panel/PanelSinglePlayer"));
    game->OnViewScores();
    EXPECT_FALSE(game->IsScoreOverlayShown());
}

TEST_F(InterfaceGameTest, MenuResumesSwitchesTheSoundAndLeaves)
{
    StartGame();
    ASSERT_TRUE(driver.Tap(MENU_BUTTON)) << driver.LastError();
    backend.Frame();
    ASSERT_TRUE(game->IsMenuShown());
    EXPECT_TRUE(IsShown("Canvas/MenuOverlay/Panel/Sound/SoundOn"));
    EXPECT_FALSE(IsShown("Canvas/MenuOverlay/Panel/Sound/SoundOff"));

    ASSERT_TRUE(driver.Tap("Canvas/MenuOverlay/Panel/Sound")) << driver.LastError();
    EXPECT_FALSE(app->GetSoundEnabled());
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_SETTINGS_SOUND, ""), "no");
    EXPECT_FALSE(IsShown("Canvas/MenuOverlay/Panel/Sound/SoundOn"));
    EXPECT_TRUE(IsShown("Canvas/MenuOverlay/Panel/Sound/SoundOff"));

    ASSERT_TRUE(driver.Tap("Canvas/MenuOverlay/Panel/Resume")) << driver.LastError();
    EXPECT_FALSE(game->IsMenuShown());
    EXPECT_EQ(State(), Match::State::InitialCard);
}

// Where the menu's buttons lead, and what a new game does to tutorial mode.
struct MenuCase {
    const char* name;
    const char* button;
    HalcyraApp::TutorialType mode;
    bool tutorialDone;
    HalcyraApp::TutorialType modeAfter;
};

class InterfaceGameMenuTest : public GameScreenFixture, public ::testing::WithParamInterface<MenuCase> { };

TEST_P(InterfaceGameMenuTest, LeavesForTheNamedScene)
{
    const MenuCase& c = GetParam();
    bool quit = std::string(c.button) == "Quit";
    std::string target = quit ? Scenes::START : Scenes::CATEGORIES;
    std::vector<std::string> loaded;
    engine::SceneManager::Register(target, [&loaded, target](engine::Node&) { loaded.push_back(target); });
    app->SetTutorialDone(c.tutorialDone);
    app->SetTutorialMode(c.mode);
    StartGame();
    game->ShowMenu(true);
    backend.Frame();

    ASSERT_TRUE(driver.Tap(std::string("Canvas/MenuOverlay/Panel/") + c.button)) << driver.LastError();
    backend.Frame();

    EXPECT_EQ(loaded, (std::vector<std::string> { target }));
    EXPECT_EQ(app->GetTutorialMode(), c.modeAfter);
}

INSTANTIATE_TEST_SUITE_P(Buttons, InterfaceGameMenuTest,
    ::testing::Values(
        MenuCase { "NewGame", "NewGame", HalcyraApp::TutorialType::None, true, HalcyraApp::TutorialType::None },
        MenuCase { "NewGameLeavesADoneTutorial", "NewGame", HalcyraApp::TutorialType::Tutorial, true,
            HalcyraApp::TutorialType::None },
        MenuCase { "NewGameKeepsAnUnfinishedTutorial", "NewGame", HalcyraApp::TutorialType::SinglePlayer, false,
            HalcyraApp::TutorialType::SinglePlayer },
        MenuCase { "Quit", "Quit", HalcyraApp::TutorialType::None, true, HalcyraApp::TutorialType::None }),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

}
