// The guided tutorial played on the real "Game" scene through taps: the
// nine steps to the finish panel, the taps that must not move the script
// on, where each ending leads, a replay, a tutorial left halfway, and the
// step panel's fit and place in every language the game offers.
#include "engine/MemoryPreferences.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/audio/Mixer.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/app/AppHost.h"
#include "game/Scenes.h"
#include "game/audio/HalcyraAudioManager.h"
#include "framework/text/TextProvider.h"
#include "game/HalcyraApp.h"
#include "match/GameScene.h"
#include "match/InterfaceGame.h"
#include "match/OverlayCardController.h"
#include "match/OverlayTutorialController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "match/Tutorial.h"
#include "model/Match.h"
#include "model/MatchConfig.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Mode = HalcyraApp::TutorialType;

const std::string OVERLAY = "Canvas/TutorialLayer/TutorialOverlay";
const std::string PANEL_STEPS = OVERLAY + "/PanelSteps";
const std::string STEP_TEXT = PANEL_STEPS + "/Paper/StepText";
const std::string STEP_INDEX = PANEL_STEPS + "/Paper/Counter/StepIndex";
const std::string PANEL_FINISH = OVERLAY + "/PanelFinish";
const std::string FINISH_MESSAGE = PANEL_FINISH + "/Panel/Paper/Message";
const std::string PLAY = PANEL_FINISH + "/Panel/Paper/Play";
const std::string REPEAT = PANEL_FINISH + "/Panel/Paper/Repeat";
const std::string CARD = "Canvas/CardOverlay/Card";
const std::string CARD_FRONT = "Canvas/CardOverlay/Card/Flipper/CardFront";
const std::string CARD_BACK = "Canvas/CardOverlay/Card/Flipper/CardBack";
const std::string TOUCH_AREA = "Canvas/CardOverlay/ImageOverlay";
const std::string CHANGE_PLAYER = "Canvas/CardOverlay/ChangePlayer";
const std::string SCORE_BUTTON = "Canvas/Header/ScoreButton";
const std::string MENU_BUTTON = "Canvas/Header/MenuButton";

// The nine texts, in the order the steps show them.
const char* const STEP_KEYS[Tutorial::NUM_STEPS] = {
    "TutorialInitialCard", "TutorialFirstCard", "TutorialMaximize", "TutorialMinimize", "TutorialPlace",
    "TutorialIncorrect", "TutorialSecondCard", "TutorialCorrect", "TutorialPermanent",
};

// Nothing in a tutorial is random, but the app's first start may ask.
class FirstRandom : public engine::RandomSource {
public:
    int Range(int min, int) override { return min; }
};

class TutorialTest : public ::testing::Test {
protected:
    // Longer than any animation of the card overlay or of a gap, and than
    // a wrong card's exit with the wait for the mark it uncovers and the
    // next card's entrance.
    static constexpr float SETTLE = 1.5f;

    TutorialTest()
    {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallRandom(&random);
        GameScene::Register();
        Tutorial::Register();
        // Where the endings lead; the real screens live a layer above.
        for (const std::string& name : { Scenes::START, Scenes::PLAYERS, Scenes::CATEGORIES })
            engine::SceneManager::Register(name, [](engine::Node& root) { engine::Widgets::CreateCanvas(root); });
        backend.Pictures().SetAcceptAll(true);
        VestrelAudioManager::Install(std::make_unique<HalcyraAudioManager>(&mixer));
        auto owned = std::make_unique<HalcyraApp>();
        app = owned.get();
        backend.Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::move(owned));
        // The app's first start: configuration and catalogue.
        backend.Frame();
    }
    ~TutorialTest() override
    {
        VestrelAudioManager::Uninstall();
        engine::Services::InstallRandom(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }

    MatchConfig& Config() { return *app->GetMatchConfig(); }

    // What the start screen does on a first play: marks the tutorial as
    // done, sets the mode, opens "Game".
    void StartTutorial(Mode mode)
    {
        app->SetTutorialDone(true);
        app->SetTutorialMode(mode);
        VestrelApp::LoadAppScene(Scenes::GAME);
        Settle();
        FindScreen();
    }

    void FindScreen()
    {
        ASSERT_EQ(backend.Scenes().GetActiveSceneName(), Scenes::GAME);
        game = backend.Scenes().FindComponent<InterfaceGame>();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->GetMatch(), nullptr);
    }

    void Settle(float seconds = SETTLE) { driver.AdvanceTime(seconds); }
    Match::State State() { return game->GetMatch()->GetState(); }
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
    // The counter as the player reads it; "" while the step panel is hidden.
    std::string ShownStep() { return IsShown(PANEL_STEPS) ? TextAt(STEP_INDEX) : ""; }
    static std::string StepLabel(int step) { return std::to_string(step) + "/9"; }

    // Touches the card where a player would: its face when it can be
    // touched, otherwise the dimmed area around it.
    void TouchCard()
    {
        for (const std::string& path : { CARD_FRONT, CARD_BACK, TOUCH_AREA }) {
            if (driver.IsTappable(path)) {
                ASSERT_TRUE(driver.Tap(path)) << driver.LastError();
                Settle();
                return;
            }
        }
        FAIL() << "nothing of the card overlay can be touched";
    }

    // Taps a gap where it is on screen, through the real hit-testing; the
    // tap must reach the gap (not the card over it, nor the step panel).
    void TapGap(SlotSelectorController& gap)
    {
        engine::Node& area = gap.selector ? *gap.selector : gap.GetNode();
        engine::Vec2 centre = area.GetWorldRect().Center();
        engine::Node* hit = engine::EventSystem::Raycast(backend.Scenes(), centre);
        ASSERT_TRUE(hit && hit->IsDescendantOf(area)) << "the gap is covered by " << (hit ? hit->GetPath() : "nothing");
        engine::Vec2 point = backend.GetEngine().GetCanvas().ToWindow(centre);
        driver.TapAt(point.x, point.y);
        Settle();
    }
    SlotSelectorController& Gap(int k)
    {
        SlotSelectorController* gap = game->GetSlotManager()->GetSelector(k);
        EXPECT_NE(gap, nullptr) << "no gap " << k;
        return *gap;
    }

    void QuitThroughTheMenu()
    {
        ASSERT_TRUE(driver.Tap(MENU_BUTTON)) << driver.LastError();
        Settle();
        ASSERT_TRUE(driver.Tap("Canvas/MenuOverlay/Panel/Quit")) << driver.LastError();
        Settle();
        ASSERT_EQ(backend.Scenes().GetActiveSceneName(), Scenes::START);
    }

    // Closes the hand-over between turns when the match shows one.
    // The one-card timeline cannot scroll the right gap clear of the large
    // card: the card's exit uncovers the mark, and the next card waits for it.
    void TouchCardAndSeeTheRightGapMarked()
    {
        ASSERT_TRUE(driver.Tap(CARD_BACK)) << driver.LastError();
        driver.AdvanceTime(0.45f);
        auto* mark = driver.Find("Canvas/TimelineArea/Timeline/TimelineGapMark");
        ASSERT_TRUE(mark && mark->IsActiveInHierarchy()) << "no mark as the wrong card leaves";
        EXPECT_GT(mark->GetWorldAlpha(), 0.9f);
        EXPECT_EQ(State(), Match::State::Incorrect) << "the next card waits for the mark";
        engine::Node* card = driver.Find("Canvas/CardOverlay/Card");
        if (card && card->IsActiveInHierarchy() && card->GetWorldAlpha() > 0.05f) {
            EXPECT_TRUE(mark->GetWorldRect().Intersect(card->GetWorldRect()).Empty()) << "the mark under the card";
        }
        EXPECT_LT(driver.Find(TOUCH_AREA)->GetWorldAlpha(), 0.3f) << "the mark under the dimming";
        Settle();
    }

    void CloseHandOver()
    {
        if (State() != Match::State::ChangePlayer || !IsShown(CHANGE_PLAYER))
            return;
        // The steps that wait for the next card wait through the hand-over.
        std::string step = ShownStep();
        EXPECT_TRUE(step == StepLabel(1) || step == StepLabel(6)) << "hand-over at step " << step;
        ExpectUncovered(*driver.Find(CHANGE_PLAYER), "the hand-over");
        TouchCard();
        ++handOvers;
    }

    // The step panel must leave what the player has to touch uncovered.
    void ExpectUncovered(const engine::Node& node, const std::string& what)
    {
        engine::Node* panel = driver.Find(PANEL_STEPS);
        ASSERT_NE(panel, nullptr);
        engine::Rect a = panel->GetWorldRect(), b = node.GetWorldRect();
        EXPECT_TRUE(a.Intersect(b).Empty())
            << "the step panel covers " << what << " at step " << ShownStep() << ": panel " << a.x << "," << a.y << " "
            << a.width << "x" << a.height << ", " << what << " " << b.x << "," << b.y << " " << b.width << "x" << b.height;
    }
    void ExpectCardUncovered() { ExpectUncovered(*driver.Find(CARD), "the card"); }

    // Shows step `step` with its text, in the state the match must be in.
    void ExpectStep(int step, Match::State state)
    {
        ASSERT_EQ(ShownStep(), StepLabel(step));
        // Across a wide window the texts that place a gap say left and right.
        bool across = engine::Node::GetCanvasSize().x > engine::Node::GetCanvasSize().y;
        EXPECT_EQ(TextAt(STEP_TEXT), TextProvider::GetText(OverlayTutorialController::StepKey(STEP_KEYS[step - 1], across)));
        // Its entrance has settled: fully opaque, full size.
        engine::Node* panel = driver.Find(PANEL_STEPS);
        EXPECT_FLOAT_EQ(panel->GetWorldAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(panel->GetLocalScale().x, 1.0f);
        ASSERT_EQ(State(), state) << "at step " << step;
    }

    // The whole script as it is meant to be played, hand-overs included.
    void PlayToTheEnd()
    {
        ExpectStep(1, Match::State::InitialCard);
        ExpectCardUncovered();
        TouchCard();
        PlayFromStep2();
    }
    void PlayFromStep2()
    {
        CloseHandOver();
        ExpectStep(2, Match::State::ShowingCard);
        ExpectCardUncovered();
        TouchCard();
        ExpectStep(3, Match::State::Select);
        ExpectCardUncovered();
        TouchCard();
        ExpectStep(4, Match::State::Select);
        ExpectCardUncovered();
        TouchCard();
        ExpectStep(5, Match::State::Select);
        ExpectUncovered(Gap(0).GetNode(), "the top gap");
        TapGap(Gap(0));
        ExpectStep(6, Match::State::Incorrect);
        TouchCardAndSeeTheRightGapMarked();
        CloseHandOver();
        ExpectStep(7, Match::State::ShowingCard);
        EXPECT_EQ(game->GetNumPlacedCards(), 1) << "the wrong card was dropped";
        TouchCard();
        ExpectStep(8, Match::State::Select);
        ExpectUncovered(Gap(1).GetNode(), "the bottom gap");
        TapGap(Gap(1));
        ExpectStep(9, Match::State::Correct);
        TouchCard();
        ASSERT_EQ(State(), Match::State::Finish);
        EXPECT_EQ(game->GetNumPlacedCards(), 2);
    }

    void ExpectFinishPanel()
    {
        EXPECT_EQ(ShownStep(), "");
        EXPECT_TRUE(IsShown(PANEL_FINISH));
        EXPECT_EQ(TextAt(FINISH_MESSAGE), TextProvider::GetText("TutorialFinished"));
        EXPECT_TRUE(driver.IsTappable(PLAY)) << driver.LastError();
        EXPECT_TRUE(driver.IsTappable(REPEAT)) << driver.LastError();
    }

    engine::MemoryPreferences prefs;
    FirstRandom random;
    engine::Mixer mixer { 48000, 1 };
    engine::HeadlessBackend backend;
    engine::TestDriver driver { backend };
    HalcyraApp* app = nullptr;
    InterfaceGame* game = nullptr;
    int handOvers = 0;
};

TEST_F(TutorialTest, FirstSinglePlayerTutorialRunsToItsEndAndPlayOpensCategoriesInSinglePlayerMode)
{
    // A fresh store: nothing played, single player picked on the start screen.
    ASSERT_FALSE(app->GetTutorialDone());
    StartTutorial(Mode::SinglePlayer);
    ASSERT_NE(Tutorial::Instance(), nullptr);
    EXPECT_TRUE(Tutorial::Instance()->IsRunning());
    EXPECT_FALSE(IsShown(SCORE_BUTTON)) << "the score button has nothing to show in a tutorial";
    EXPECT_FALSE(IsShown(PANEL_FINISH));

    PlayToTheEnd();
    EXPECT_EQ(handOvers, 0);
    Settle();
    ExpectFinishPanel();
    EXPECT_FALSE(Tutorial::Instance()->IsRunning());
    // The tutorial's end is not a match's end: no scores, no record, the
    // card overlay left in place.
    EXPECT_FALSE(game->IsScoreOverlayShown());
    EXPECT_EQ(HalcyraApp::GetHiScore(GameMode::Id::SoloStandard), 0);
    EXPECT_TRUE(game->GetOverlayCardController()->GetNode().IsActiveSelf());

    // Whatever game mode was set before, a real match after the tutorial is
    // a single-player one.
    Config().SetMultiplayerMode();
    ASSERT_TRUE(driver.Tap(PLAY)) << driver.LastError();
    Settle();
    EXPECT_EQ(backend.Scenes().GetActiveSceneName(), Scenes::CATEGORIES);
    EXPECT_TRUE(Config().IsSinglePlayer());
    EXPECT_EQ(app->GetTutorialMode(), Mode::None);
    EXPECT_TRUE(app->GetTutorialDone());
}

// On a wide window (the timeline runs across) the script plays the same:
// the step panel covers neither the card nor the gap it names, the gaps take
// the taps, and the steps that name a gap by its place say "left" and
// "right" instead of "top" and "bottom".
TEST_F(TutorialTest, AcrossAWideWindowTheStepsNameTheGapsByTheirSideAndCoverNothing)
{
    for (auto [w, h] : { std::pair { 1920, 1080 }, std::pair { 1024, 768 }, std::pair { 844, 390 } }) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        backend.SetWindowSize(w, h);
        StartTutorial(Mode::SinglePlayer);
        PlayToTheEnd();
        Settle();
        ExpectFinishPanel();
    }
    for (const char* key : { "TutorialPlace", "TutorialCorrect" })
        EXPECT_NE(OverlayTutorialController::StepKey(key, true), OverlayTutorialController::StepKey(key, false)) << key;
    EXPECT_EQ(OverlayTutorialController::StepKey("TutorialSecondCard", true), "TutorialSecondCard") << "no turned form: the text as it is";
}

TEST_F(TutorialTest, ScriptMovesOnOnlyOnTheTapsItAsksFor)
{
    StartTutorial(Mode::SinglePlayer);
    ExpectStep(1, Match::State::InitialCard);
    TouchCard();
    ExpectStep(2, Match::State::ShowingCard);
    TouchCard();
    ExpectStep(3, Match::State::Select);

    // Before step 5 no gap answers, though the minimised card leaves them
    // free: the match never enables them in a tutorial.
    for (int k : { 0, 1 }) {
        TapGap(Gap(k));
        ExpectStep(3, Match::State::Select);
    }
    TouchCard();
    TouchCard();
    ExpectStep(5, Match::State::Select);

    // Step 5: maximising and minimising again, or the bottom gap, change nothing.
    TouchCard();
    TouchCard();
    ExpectStep(5, Match::State::Select);
    EXPECT_FALSE(game->GetOverlayCardController()->GetIsMaximized());
    TapGap(Gap(1));
    ExpectStep(5, Match::State::Select);
    EXPECT_TRUE(Gap(0).GetIsEnabled());
    EXPECT_FALSE(Gap(1).GetIsEnabled());
    TapGap(Gap(0));
    ExpectStep(6, Match::State::Incorrect);
    EXPECT_FALSE(Gap(0).GetIsEnabled()) << "the top gap closes once used";

    TouchCard();
    ExpectStep(7, Match::State::ShowingCard);
    TouchCard();
    ExpectStep(8, Match::State::Select);

    // Step 8: the same, with the top gap now the wrong one to press.
    TouchCard();
    TouchCard();
    ExpectStep(8, Match::State::Select);
    TapGap(Gap(0));
    ExpectStep(8, Match::State::Select);
    EXPECT_FALSE(Gap(0).GetIsEnabled());
    EXPECT_TRUE(Gap(1).GetIsEnabled());
    TapGap(Gap(1));
    ExpectStep(9, Match::State::Correct);
    EXPECT_FALSE(Gap(1).GetIsEnabled());
    // The new card's gaps stay closed too.
    for (int k = 0; game->GetSlotManager()->GetSelector(k); ++k)
        EXPECT_FALSE(Gap(k).GetIsEnabled()) << "gap " << k;
}

TEST_F(TutorialTest, ReplayStartsAFreshTutorialMatchWithTheSameSingleTutorial)
{
    StartTutorial(Mode::SinglePlayer);
    Tutorial* first = Tutorial::Instance();
    // The first match is gone by the time the new one is looked at, and its
    // address may be the new one's: a fresh match is told by its full deck.
    ASSERT_NE(game->GetMatch(), nullptr);
    size_t freshDeck = game->GetMatch()->GetDeck().size();
    ASSERT_GT(freshDeck, 0u);
    PlayToTheEnd();
    ASSERT_EQ(game->GetMatch()->GetDeck().size(), 0u);
    Settle();
    ASSERT_TRUE(driver.Tap(REPEAT)) << driver.LastError();
    Settle();

    FindScreen();
    ASSERT_NE(game->GetMatch(), nullptr);
    EXPECT_EQ(game->GetMatch()->GetDeck().size(), freshDeck);
    EXPECT_EQ(game->GetMatch()->GetState(), Match::State::InitialCard);
    EXPECT_EQ(app->GetTutorialMode(), Mode::SinglePlayer);
    // The new scene brought its own Tutorial, which went away at once.
    EXPECT_EQ(Tutorial::Instance(), first);
    EXPECT_EQ(backend.Scenes().GetSceneRoot().GetComponentInChildren<Tutorial>(), nullptr);
    EXPECT_FALSE(IsShown(PANEL_FINISH));
    // From step 1 again, driving the new screen all the way.
    PlayToTheEnd();
    Settle();
    ExpectFinishPanel();
}

TEST_F(TutorialTest, WithMultiplayerGameModeTheHandOverComesBetweenTurnsAndTheStepsStillFollow)
{
    Config().SetPlayers({ Player("Ana", Player::GetAvailableColor(0)), Player("Ben", Player::GetAvailableColor(1)) });
    Config().SetMultiplayerMode();
    StartTutorial(Mode::Multiplayer);
    ExpectStep(1, Match::State::InitialCard);
    TouchCard();
    // The first turn's hand-over, and the one after the wrong card.
    ASSERT_TRUE(IsShown(CHANGE_PLAYER));
    PlayFromStep2();
    EXPECT_EQ(handOvers, 2);
    Settle();
    ExpectFinishPanel();
}

TEST_F(TutorialTest, LeavingHalfwayStopsTheStepsAtTheNextMatchScreen)
{
    StartTutorial(Mode::SinglePlayer);
    TouchCard();
    TouchCard();
    TouchCard();
    TouchCard();
    // Step 5: the top gap is open and hooked when the player quits.
    ExpectStep(5, Match::State::Select);
    QuitThroughTheMenu();
    // The steps go on waiting, without their screen.
    Settle(1);
    EXPECT_TRUE(Tutorial::Instance()->IsRunning());
    EXPECT_EQ(Tutorial::Instance()->GetInterfaceGame(), nullptr);

    // A real match next: its screen stops the old steps, no text shows and
    // the match opens every gap itself.
    app->SetTutorialMode(Mode::None);
    VestrelApp::LoadAppScene(Scenes::GAME);
    Settle();
    FindScreen();
    EXPECT_FALSE(Tutorial::Instance()->IsRunning());
    EXPECT_TRUE(IsShown(SCORE_BUTTON));
    TouchCard();
    TouchCard();
    ASSERT_EQ(State(), Match::State::Select);
    EXPECT_EQ(ShownStep(), "");
    EXPECT_TRUE(Gap(0).GetIsEnabled());
    EXPECT_TRUE(Gap(1).GetIsEnabled());

    // Quitting halfway again, then the start screen's tutorial button: one
    // script from its first step, nothing of the old one left.
    QuitThroughTheMenu();
    StartTutorial(Mode::SinglePlayer);
    TouchCard();
    TouchCard();
    QuitThroughTheMenu();
    StartTutorial(Mode::Tutorial);
    Settle(1);
    PlayToTheEnd();
    Settle();
    ExpectFinishPanel();
}

TEST_F(TutorialTest, PlayLeadsWhereTheTutorialWasStartedFrom)
{
    struct Case {
        Mode mode;
        GameMode::Id modeBefore;
        std::string scene;
        GameMode::Id modeAfter;
    };
    const Case cases[] = {
        { Mode::SinglePlayer, GameMode::Id::MultiStandard, Scenes::CATEGORIES, GameMode::Id::SoloStandard },
        { Mode::Multiplayer, GameMode::Id::SoloStandard, Scenes::PLAYERS, GameMode::Id::MultiStandard },
        // The start screen's tutorial button: back there, the game mode kept.
        { Mode::Tutorial, GameMode::Id::MultiStandard, Scenes::START, GameMode::Id::MultiStandard },
        { Mode::Tutorial, GameMode::Id::SoloStandard, Scenes::START, GameMode::Id::SoloStandard },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("to " + c.scene);
        StartTutorial(c.mode);
        if (c.modeBefore == GameMode::Id::MultiStandard)
            Config().SetMultiplayerMode();
        else
            Config().SetSinglePlayerMode();
        game->GetOverlayTutorialController()->OnClickFinishPlay();
        Settle();
        EXPECT_EQ(backend.Scenes().GetActiveSceneName(), c.scene);
        EXPECT_EQ(Config().GetGameMode(), c.modeAfter);
        EXPECT_EQ(app->GetTutorialMode(), Mode::None);
    }
}

TEST_F(TutorialTest, StepAndFinishTextsFitTheirPanelsInEveryLanguage)
{
    StartTutorial(Mode::SinglePlayer);
    OverlayTutorialController& overlay = *game->GetOverlayTutorialController();
    // Fits: the laid-out lines stay inside the label's box.
    auto fits = [](const engine::Text& text) {
        engine::TextBlock block = text.GetLayout();
        engine::Vec2 size = text.GetNode().GetRectSize();
        return !text.GetText().empty() && block.height <= size.y + 0.5f && block.width <= size.x + 0.5f;
    };
    for (VestrelLanguage language : { VestrelLanguage::English, VestrelLanguage::Spanish, VestrelLanguage::French,
                                      VestrelLanguage::SimplifiedChinese }) {
        app->SetLanguage(language);
        SCOPED_TRACE(TextProvider::GetLanguageName(language));
        for (int i = 0; i < Tutorial::NUM_STEPS; ++i) {
            overlay.ShowStep(true, STEP_KEYS[i], i);
            EXPECT_TRUE(fits(*overlay.textStep)) << STEP_KEYS[i] << ": " << overlay.textStep->GetText();
            EXPECT_TRUE(fits(*overlay.textStepIndex)) << overlay.textStepIndex->GetText();
        }
        for (const std::string& path : { FINISH_MESSAGE, PLAY + "/Label", REPEAT + "/Label" }) {
            engine::Text* text = driver.Find<engine::Text>(path);
            ASSERT_NE(text, nullptr) << path;
            text->GetNode().GetComponent<TextProvider>()->UpdateText();
            EXPECT_TRUE(fits(*text)) << path << ": " << text->GetText();
        }
    }
}

TEST_F(TutorialTest, ShowStepKeepsTextsItIsNotGiven)
{
    StartTutorial(Mode::SinglePlayer);
    OverlayTutorialController& overlay = *game->GetOverlayTutorialController();
    overlay.ShowStep(true, "TutorialPlace", 4);
    overlay.ShowStep(false, "", -1);
    EXPECT_FALSE(IsShown(PANEL_STEPS));
    EXPECT_EQ(TextAt(STEP_TEXT), TextProvider::GetText("TutorialPlace"));
    EXPECT_EQ(TextAt(STEP_INDEX), "5/9");
    overlay.ShowStep(true, "", 8);
    EXPECT_TRUE(IsShown(PANEL_STEPS));
    EXPECT_EQ(TextAt(STEP_TEXT), TextProvider::GetText("TutorialPlace"));
    EXPECT_EQ(TextAt(STEP_INDEX), "9/9");
}

}
