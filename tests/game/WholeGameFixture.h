// Shared fixture of the whole-game tests: a headless engine with every real
// scene registered the way the game's executable does it, the application
// object on its surviving node, a fresh in-memory store, and the moves of a
// player on every screen: taps on the setup screens, the card overlay, the
// gaps of the timeline (dragging the timeline when a gap is out of view),
// the hand-overs, the score table and the pause menu.
#pragma once

#include "engine/MemoryPreferences.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/audio/Mixer.h"
#include "engine/gallery/Gallery.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/app/AppHost.h"
#include "framework/legal/AboutScene.h"
#include "framework/legal/AgreementScene.h"
#include "framework/legal/AppsScene.h"
#include "framework/legal/FeedbackScene.h"
#include "framework/text/SettingsScene.h"
#include "game/Scenes.h"
#include "game/audio/HalcyraAudioManager.h"
#include "game/HalcyraApp.h"
#include "match/GameScene.h"
#include "match/InterfaceGame.h"
#include "match/OverlayScoreController.h"
#include "match/PlayerScoreController.h"
#include "match/ScrollController.h"
#include "match/SlotCardController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "match/Tutorial.h"
#include "model/Card.h"
#include "model/Match.h"
#include "model/MatchConfig.h"
#include "setup/InterfaceCategories.h"
#include "setup/SetupScenes.h"

#include "support/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace wholegame {

// Start screen.
inline const std::string SINGLE = "Canvas/Buttons/SinglePlayer";
inline const std::string MULTI = "Canvas/Buttons/Multiplayer";
inline const std::string TUTORIAL_BUTTON = "Canvas/Buttons/Tutorial";
// Setup screens.
inline const std::string BACK = "Canvas/TitleBar/Back";
inline const std::string NEXT = "Canvas/Next";
inline const std::string ADD_PLAYER = "Canvas/Players/AddPlayer";
inline const std::string PLAYER_OK = "Canvas/Overlay/Panel/Ok";
inline const std::string ROUNDS_SLIDER = "Canvas/Rounds/Slider";
inline const std::string ROUNDS_VALUE = "Canvas/Rounds/Badge/Value";
// Match screen.
inline const std::string CARD = "Canvas/CardOverlay/Card";
inline const std::string CARD_FRONT = "Canvas/CardOverlay/Card/Flipper/CardFront";
inline const std::string CARD_BACK = "Canvas/CardOverlay/Card/Flipper/CardBack";
inline const std::string TOUCH_AREA = "Canvas/CardOverlay/ImageOverlay";
inline const std::string CHANGE_PLAYER = "Canvas/CardOverlay/ChangePlayer";
inline const std::string HANDOVER_NAME = "Canvas/CardOverlay/ChangePlayer/NamePill/Name";
inline const std::string SCORE_BUTTON = "Canvas/Header/ScoreButton";
inline const std::string MENU_BUTTON = "Canvas/Header/MenuButton";
inline const std::string MENU_NEW_GAME = "Canvas/MenuOverlay/Panel/NewGame";
inline const std::string MENU_QUIT = "Canvas/MenuOverlay/Panel/Quit";
inline const std::string SCORE_OK = "Canvas/ScoreOverlay/Panel/Ok";
inline const std::string SOLO_SCORE = "Canvas/ScoreOverlay/Panel/PanelSinglePlayer/CurrentScore";
inline const std::string SOLO_RECORD = "Canvas/ScoreOverlay/Panel/PanelSinglePlayer/MaxScore";
inline const std::string FINAL_TITLE = "Canvas/ScoreOverlay/Panel/TitleFinalPoints";
// The tutorial's panels.
inline const std::string TUTORIAL_OVERLAY = "Canvas/TutorialLayer/TutorialOverlay";
inline const std::string STEP_PANEL = TUTORIAL_OVERLAY + "/PanelSteps";
inline const std::string STEP_INDEX = STEP_PANEL + "/Paper/Counter/StepIndex";
inline const std::string FINISH_PANEL = TUTORIAL_OVERLAY + "/PanelFinish";
inline const std::string TUTORIAL_PLAY = FINISH_PANEL + "/Panel/Paper/Play";
inline const std::string TUTORIAL_REPEAT = FINISH_PANEL + "/Panel/Paper/Repeat";

class WholeGameFixture : public ::testing::Test {
protected:
    // Longer than any animation of the screens.
    static constexpr float SETTLE = 1.0f;

    WholeGameFixture()
    {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallRandom(&random);
        // The same scenes, registered the same way, as the game's executable.
        engine::Gallery::Register();
        SettingsScene::Register();
        AboutScene::Register();
        FeedbackScene::Register();
        AppsScene::Register();
        AgreementScene::Register();
        SetupScenes::Register();
        GameScene::Register();
        Tutorial::Register();
        backend.Pictures().SetAcceptAll(true);
        VestrelAudioManager::Install(std::make_unique<HalcyraAudioManager>(&mixer));
    }
    ~WholeGameFixture() override
    {
        VestrelAudioManager::Uninstall();
        engine::Services::InstallRandom(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }

    // Starts the game as its executable does when no scene is asked for.
    void Launch()
    {
        auto owned = std::make_unique<HalcyraApp>();
        app = owned.get();
        backend.Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::move(owned));
        backend.LoadScene(Scenes::START);
        Settle();
    }

    void Settle(float seconds = SETTLE)
    {
        driver.AdvanceTime(seconds);
        AfterSettle();
    }
    // Each step of a walk ends here, once its time to react has passed.
    virtual void AfterSettle() { }

    // A tap on a node the way a player would make it, then time to react.
    void Tap(const std::string& path)
    {
        ASSERT_TRUE(driver.Tap(path)) << path << " in \"" << ActiveScene() << "\": " << driver.LastError();
        Settle();
    }

    void Back()
    {
        driver.Back();
        Settle();
    }

    std::string ActiveScene() { return backend.Scenes().GetActiveSceneName(); }
    bool IsShown(const std::string& path)
    {
        engine::Node* node = driver.Find(path);
        return node && node->IsActiveInHierarchy();
    }
    std::string TextAt(const std::string& path)
    {
        engine::Text* text = driver.Find<engine::Text>(path);
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    std::string Stored(const std::string& key) { return prefs.GetString(key, "<missing>"); }
    MatchConfig& Config() { return *app->GetMatchConfig(); }

    // --- Setup screens -------------------------------------------------

    void AddPlayer(const std::string& name)
    {
        Tap(ADD_PLAYER);
        driver.Type(name);
        Settle();
        Tap(PLAYER_OK);
    }

    // Presses the rounds slider where `value` lies on it.
    void SlideRoundsTo(int value)
    {
        auto* screen = backend.Scenes().FindComponent<InterfaceCategories>();
        ASSERT_NE(screen, nullptr);
        engine::Slider& slider = *screen->sliderRounds;
        engine::Node* node = driver.Find(ROUNDS_SLIDER);
        ASSERT_NE(node, nullptr);
        engine::Rect r = backend.GetEngine().GetCanvas().ToWindow(node->GetWorldRect());
        // The handle's centre travels between half a handle inside each end.
        engine::Node* handle = driver.Find(ROUNDS_SLIDER + "/Handle");
        ASSERT_NE(handle, nullptr);
        float inset = backend.GetEngine().GetCanvas().ToWindow(handle->GetWorldRect()).width / 2;
        float t = (value - slider.GetMinValue()) / (slider.GetMaxValue() - slider.GetMinValue());
        driver.TapAt(r.x + inset + t * (r.width - 2 * inset), r.y + r.height / 2);
        Settle();
    }

    // --- Match screen ---------------------------------------------------

    void FindGame()
    {
        ASSERT_EQ(ActiveScene(), Scenes::GAME);
        game = backend.Scenes().FindComponent<InterfaceGame>();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->GetMatch(), nullptr);
    }
    Match& CurrentMatch() { return *game->GetMatch(); }
    Match::State State() { return game->GetMatch()->GetState(); }
    // The step counter as the player reads it; "" while no step panel shows.
    std::string ShownStep() { return IsShown(STEP_PANEL) ? TextAt(STEP_INDEX) : ""; }

    // Touches the card overlay where a player would: the card's face when
    // it can be touched, otherwise the dimmed area around it.
    void TouchCard()
    {
        for (const std::string& path : { CARD_FRONT, CARD_BACK, TOUCH_AREA }) {
            if (driver.IsTappable(path)) {
                Tap(path);
                return;
            }
        }
        FAIL() << "nothing of the card overlay can be touched in state " << int(State());
    }

    // The gap's press area in canvas units, and whether a tap at its
    // centre reaches it.
    engine::Node& PressArea(SlotSelectorController& gap) { return gap.selector ? *gap.selector : gap.GetNode(); }
    bool GapReachable(SlotSelectorController& gap)
    {
        engine::Node& area = PressArea(gap);
        engine::Node* hit = engine::EventSystem::Raycast(backend.Scenes(), area.GetWorldRect().Center());
        return hit && hit->IsDescendantOf(area);
    }

    // Drags the timeline until the gap can be pressed, then presses it.
    void TapGap(SlotSelectorController& gap)
    {
        engine::ScrollView* view = game->GetScrollController()->GetScrollRect();
        ASSERT_NE(view, nullptr);
        engine::Node* viewport = view->GetViewport();
        for (int attempt = 0; attempt < 8 && !GapReachable(gap); ++attempt) {
            engine::Rect port = backend.GetEngine().GetCanvas().ToWindow(viewport->GetWorldRect());
            engine::Vec2 at = backend.GetEngine().GetCanvas().ToWindow(PressArea(gap).GetWorldRect().Center());
            engine::Vec2 mid { port.x + port.width / 2, port.y + port.height / 2 };
            // A finger stroke from the middle of the view, towards where the
            // gap should come, along the timeline.
            engine::Vec2 to = mid;
            if (view->IsHorizontal())
                to.x += std::clamp(mid.x - at.x, -port.width / 3, port.width / 3);
            else
                to.y += std::clamp(mid.y - at.y, -port.height / 3, port.height / 3);
            driver.Drag(mid, to, 20);
            Settle(2.5f);
        }
        ASSERT_TRUE(GapReachable(gap)) << "the gap cannot be brought under the finger";
        engine::Vec2 point = backend.GetEngine().GetCanvas().ToWindow(PressArea(gap).GetWorldRect().Center());
        driver.TapAt(point.x, point.y);
        Settle();
    }

    // A shown gap that the current card fits (or does not fit), judged by
    // the years of the cards laid on the timeline on both sides.
    SlotSelectorController* FindGap(bool fitting)
    {
        int year = CurrentMatch().GetCurrentCard()->GetYear();
        engine::Node& container = *game->GetSlotContainer();
        SlotManager& slots = *game->GetSlotManager();
        for (int i = 1; i < container.GetChildCount() - 1; i += 2) {
            auto* gap = container.GetChild(i).GetComponent<SlotSelectorController>();
            if (!gap || !gap->IsShown())
                continue;
            SlotCardController* before = slots.GetCardSlot(i - 1);
            SlotCardController* after = slots.GetCardSlot(i + 1);
            bool fits = (!before || before->GetCard()->GetYear() < year) && (!after || year < after->GetCard()->GetYear());
            if (fits == fitting)
                return gap;
        }
        return nullptr;
    }

    // One turn from the card's entrance: minimise it, press a gap, see the
    // verdict, let the card go.
    void PlayTurn(bool correct)
    {
        ASSERT_EQ(State(), Match::State::ShowingCard);
        TouchCard();
        ASSERT_EQ(State(), Match::State::Select);
        SlotSelectorController* gap = FindGap(correct);
        ASSERT_NE(gap, nullptr) << "no " << (correct ? "fitting" : "wrong") << " gap";
        TapGap(*gap);
        ASSERT_EQ(State(), correct ? Match::State::Correct : Match::State::Incorrect);
        TouchCard();
    }

    // The nine tutorial steps, each with the state the match is in while it
    // shows and the tap that moves the script on.
    enum class Action { TouchCard, TopGap, BottomGap };
    struct Step {
        int index;
        Match::State state;
        Action action;
    };

    // Plays the tutorial from its first step to the finish panel, closing
    // any hand-over on the way.
    void PlayTutorial()
    {
        const Step steps[] = {
            { 1, Match::State::InitialCard, Action::TouchCard }, { 2, Match::State::ShowingCard, Action::TouchCard },
            { 3, Match::State::Select, Action::TouchCard },      { 4, Match::State::Select, Action::TouchCard },
            { 5, Match::State::Select, Action::TopGap },         { 6, Match::State::Incorrect, Action::TouchCard },
            { 7, Match::State::ShowingCard, Action::TouchCard }, { 8, Match::State::Select, Action::BottomGap },
            { 9, Match::State::Correct, Action::TouchCard },
        };
        ASSERT_NE(Tutorial::Instance(), nullptr);
        EXPECT_TRUE(Tutorial::Instance()->IsRunning());
        for (const Step& step : steps) {
            SCOPED_TRACE("tutorial step " + std::to_string(step.index));
            if (State() == Match::State::ChangePlayer && IsShown(CHANGE_PLAYER))
                TouchCard();
            ASSERT_EQ(ShownStep(), std::to_string(step.index) + "/9");
            ASSERT_EQ(State(), step.state);
            switch (step.action) {
            case Action::TouchCard:
                TouchCard();
                break;
            case Action::TopGap:
            case Action::BottomGap: {
                SlotSelectorController* gap = game->GetSlotManager()->GetSelector(step.action == Action::TopGap ? 0 : 1);
                ASSERT_NE(gap, nullptr);
                TapGap(*gap);
                break;
            }
            }
        }
        ASSERT_EQ(State(), Match::State::Finish);
        Settle();
        EXPECT_EQ(ShownStep(), "");
        EXPECT_TRUE(IsShown(FINISH_PANEL));
        EXPECT_FALSE(Tutorial::Instance()->IsRunning());
        // The tutorial is no match: no table of scores, no record.
        EXPECT_FALSE(game->IsScoreOverlayShown());
        EXPECT_EQ(HalcyraApp::GetHiScore(GameMode::Id::SoloStandard), 0);
    }

    // The initial card of a real match: no step panel, no tutorial running.
    void PlaceInitialCardOfARealMatch()
    {
        FindGame();
        EXPECT_EQ(app->GetTutorialMode(), HalcyraApp::TutorialType::None);
        EXPECT_FALSE(Tutorial::Instance() && Tutorial::Instance()->IsRunning());
        ASSERT_EQ(State(), Match::State::InitialCard);
        EXPECT_EQ(ShownStep(), "");
        TouchCard();
    }

    // Opens the pause menu and picks one of its entries.
    // Opens the menu and takes an entry; leaving a multiplayer match under
    // way asks first (`asked`), and the test answers "leave".
    void FromMenu(const std::string& entry, bool asked = false)
    {
        Tap(MENU_BUTTON);
        ASSERT_TRUE(game->IsMenuShown());
        Tap(entry);
        engine::Node* question = driver.Find("Canvas/MenuOverlay/Panel/Confirm");
        ASSERT_EQ(question && question->IsActiveInHierarchy(), asked) << entry;
        if (asked)
            Tap("Canvas/MenuOverlay/Panel/Confirm/Leave");
    }

    engine::MemoryPreferences prefs;
    testsupport::SeededRandom random { 5 };
    engine::Mixer mixer { 48000, 1 };
    engine::HeadlessBackend backend;
    engine::TestDriver driver { backend };
    HalcyraApp* app = nullptr;
    InterfaceGame* game = nullptr;
};

}
