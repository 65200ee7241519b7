// The start screen: first plays go through the tutorial and remember it,
// later plays lead to the mode's next screen, the tutorial button appears
// once the tutorial was started, the feedback heart from the fifth start,
// and the back key quits.
#include "SetupTestSupport.h"

#include "model/MatchHistory.h"

#include "setup/InterfaceStart.h"

using setuptest::SetupFixture;
using TutorialType = HalcyraApp::TutorialType;

namespace {

const std::string SINGLE = "Canvas/Buttons/SinglePlayer";
const std::string MULTI = "Canvas/Buttons/Multiplayer";
const std::string TUTORIAL = "Canvas/Buttons/Tutorial";
const std::string HEART = "Canvas/Feedback/Heart";

class StartScreenTest : public SetupFixture { };

// `tutorialDone` is the state before the tap; `scene`, `mode` and `gameMode` are what the tap must
// lead to.
struct ModeCase {
    const char* name;
    std::string button;
    bool tutorialDone;
    std::string scene;
    TutorialType mode;
    GameMode::Id gameMode;
};

TEST_F(StartScreenTest, ModeButtonsRouteThroughTheTutorialOnlyOnFirstPlays)
{
    // A first multiplayer tap is expected to give SoloStandard: the tutorial knows it came from
    // multiplayer through its mode, while the match itself is set up for one player.
    const ModeCase cases[] = {
        { "first single", SINGLE, false, Scenes::GAME, TutorialType::SinglePlayer, GameMode::Id::SoloStandard },
        { "first multi", MULTI, false, Scenes::GAME, TutorialType::Multiplayer, GameMode::Id::SoloStandard },
        { "later single", SINGLE, true, Scenes::CATEGORIES, TutorialType::None, GameMode::Id::SoloStandard },
        { "later multi", MULTI, true, Scenes::PLAYERS, TutorialType::None, GameMode::Id::MultiStandard },
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, c.tutorialDone ? "yes" : "no");
        // The app is launched once and kept for all four cases. In the first round it reads the
        // flag from the store; later it is already running and has to be told through
        // SetTutorialDone.
        if (!app)
            Launch(Scenes::START);
        else {
            app->SetTutorialDone(c.tutorialDone);
            backend.LoadScene(Scenes::START);
            Settle();
        }
        // A tutorial mode left over from an earlier road must not survive.
        app->SetTutorialMode(TutorialType::Tutorial);
        // Starting from single player each time means that the "later multi" case can only end in
        // MultiStandard if the button sets it.
        Config().SetSinglePlayerMode();
        EXPECT_EQ(IsShown(TUTORIAL), c.tutorialDone);

        Tap(c.button);

        EXPECT_EQ(ActiveScene(), c.scene);
        // After a finished tutorial the leftover mode set above must have been replaced by None.
        EXPECT_EQ(app->GetTutorialMode(), c.tutorialDone ? TutorialType::None : c.mode);
        EXPECT_EQ(Config().GetGameMode(), c.gameMode);
        // Stored before the tutorial is played through.
        EXPECT_EQ(Stored(HalcyraApp::ROUTE_MISC_TUTORIALDONE), "yes");
        EXPECT_TRUE(app->GetTutorialDone());
    }
}

TEST_F(StartScreenTest, FreshInstallOffersTheTutorialButtonOnceItWasStarted)
{
    // Nothing is stored beforehand, which makes this a first start.
    Launch(Scenes::START);
    EXPECT_FALSE(IsShown(TUTORIAL));
    EXPECT_FALSE(driver.IsTappable(TUTORIAL));

    Tap(SINGLE);
    ASSERT_EQ(ActiveScene(), Scenes::GAME);
    // Leaves the match scene without playing the tutorial; having started it is enough for the
    // button to appear.
    VestrelApp::LoadAppScene(Scenes::START);
    Settle();

    ASSERT_EQ(ActiveScene(), Scenes::START);
    EXPECT_TRUE(driver.IsTappable(TUTORIAL));
    // From now on the mode buttons skip the tutorial.
    Tap(SINGLE);
    EXPECT_EQ(ActiveScene(), Scenes::CATEGORIES);
}

TEST_F(StartScreenTest, TutorialButtonAlwaysReplaysTheTutorial)
{
    // Multiplayer stays multiplayer with a roster to hand the device to; with
    // fewer than two players the tutorial falls back to single player.
    const struct {
        int players;
        GameMode::Id expected;
    } cases[] = { { 0, GameMode::Id::SoloStandard }, { 1, GameMode::Id::SoloStandard },
        { 2, GameMode::Id::MultiStandard } }; // the stored roster only grows
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        // The round brackets matter: they make a vector of `players` copies of "P", empty for 0.
        StorePlayers(std::vector<std::string>(c.players, "P"));
        if (!app)
            Launch(Scenes::START);
        else {
            backend.LoadScene(Scenes::START);
            Settle();
        }
        // The app was launched in the first round with no players, so the configuration has to
        // read the grown roster again.
        Config().LoadFromPreferences();
        // Multiplayer is set even for 0 and 1 players, so the fall back to single player has to
        // come from the tutorial button.
        Config().SetMultiplayerMode();

        Tap(TUTORIAL);

        EXPECT_EQ(ActiveScene(), Scenes::GAME);
        EXPECT_EQ(app->GetTutorialMode(), TutorialType::Tutorial);
        EXPECT_EQ(Config().GetGameMode(), c.expected);
    }
}

TEST_F(StartScreenTest, SettingsAndFeedbackButtonsOpenTheirScenes)
{
    Launch(Scenes::START);
    Tap("Canvas/Settings");
    EXPECT_EQ(ActiveScene(), Scenes::SETTINGS);
    backend.LoadScene(Scenes::START);
    Settle();
    Tap("Canvas/Feedback");
    EXPECT_EQ(ActiveScene(), VestrelApp::FEEDBACK_SCENE_NAME);
}

// `earlierStarts` is the number stored before the launch, which itself counts as one more: 4
// earlier starts make this the fifth.
struct HeartCase {
    int earlierStarts;
    const char* askFeedback;
    bool shown;
};

// A fixture of its own, since TEST_P needs a class with a parameter and the other tests here have
// none.
class FeedbackHeartTest : public SetupFixture, public ::testing::WithParamInterface<HeartCase> { };

TEST_P(FeedbackHeartTest, HeartShowsFromTheFifthStartUntilFeedbackWasGiven)
{
    const HeartCase& c = GetParam();
    prefs.SetInt(VestrelApp::ROUTE_MISC_NUMAPPSTARTS, c.earlierStarts);
    prefs.SetString(VestrelApp::ROUTE_MISC_SHOWASKFEEDBACK, c.askFeedback);
    Launch(Scenes::START);
    EXPECT_EQ(IsShown(HEART), c.shown) << "start number " << app->GetNumAppStarts();
}

// 3 and 4 lie on either side of the limit. The two cases with 20 differ only in the stored answer,
// so that alone hides the heart in the last one.
INSTANTIATE_TEST_SUITE_P(Starts, FeedbackHeartTest,
                         ::testing::Values(HeartCase { 0, "yes", false }, HeartCase { 3, "yes", false },
                                           HeartCase { 4, "yes", true }, HeartCase { 20, "yes", true },
                                           HeartCase { 20, "no", false }));

TEST_F(StartScreenTest, HeartStaysHiddenInLanguagesWithoutFeedbackTexts)
{
    Launch(Scenes::START);
    auto* screen = backend.Scenes().FindComponent<InterfaceStart>();
    ASSERT_NE(screen, nullptr);
    for (VestrelLanguage language : { VestrelLanguage::English, VestrelLanguage::Spanish, VestrelLanguage::French,
                                      VestrelLanguage::SimplifiedChinese, VestrelLanguage::TraditionalChinese }) {
        // The language is changed in the running app and the heart is asked for directly, which
        // leaves the start count out of it: only the language can decide.
        app->SetLanguage(language);
        screen->ShowFeedbackHeart(true);
        EXPECT_EQ(IsShown(HEART), language != VestrelLanguage::TraditionalChinese) << static_cast<int>(language);
    }
}

TEST_F(StartScreenTest, BackKeyQuitsTheGame)
{
    Launch(Scenes::START);
    EXPECT_TRUE(app->GetCurrentInterfaceScene() && app->GetCurrentInterfaceScene()->IsInterfaceStart());
    // The headless device just records the wish to quit, so the test can go on and see that the
    // start screen is still the active scene.
    EXPECT_FALSE(backend.Device().quitRequested);
    Back();
    EXPECT_TRUE(backend.Device().quitRequested);
    EXPECT_EQ(ActiveScene(), Scenes::START);
}

}

namespace {

const std::string DAILY = "Canvas/Buttons/Daily";
const std::string DAILY_PANEL = "Canvas/DailyResult";

TEST_F(StartScreenTest, TodaysTimelineIsPlayedOnceADayAndThenShowsItsResult)
{
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    Launch(Scenes::START);
    const std::string today = HalcyraApp::Today();
    EXPECT_EQ(driver.Find<engine::Text>(DAILY + "/Label")->GetText(), "Today’s timeline");
    Tap(DAILY);
    // Straight to the match, the day's deck, the try taken at once.
    ASSERT_EQ(ActiveScene(), Scenes::GAME);
    EXPECT_TRUE(Config().IsDaily());
    EXPECT_EQ(Config().GetDailyDate(), today);
    // The try is used up when the match opens, before a card is played, so leaving early doesn't
    // win a second one.
    EXPECT_FALSE(MatchHistory(prefs).CanPlayDaily(today));

    // Left at once: the day counts as played, and the button says so.
    VestrelApp::LoadAppScene(Scenes::START);
    Settle();
    ASSERT_EQ(ActiveScene(), Scenes::START);
    EXPECT_EQ(driver.Find<engine::Text>(DAILY + "/Label")->GetText(), "Today’s result");
    // Coming back only changes the label; the panel waits for a tap on the button.
    EXPECT_FALSE(IsShown(DAILY_PANEL));
    Tap(DAILY);
    // The same button that started the match now stays on this screen and opens the result.
    EXPECT_EQ(ActiveScene(), Scenes::START);
    ASSERT_TRUE(IsShown(DAILY_PANEL));
    EXPECT_EQ(driver.Find<engine::Text>(DAILY_PANEL + "/Panel/Date")->GetText(), today);
    EXPECT_EQ(driver.Find<engine::Text>(DAILY_PANEL + "/Panel/Score")->GetText(), "0 of 10 right");
    // The rest of this line depends on the time of day, so only its fixed beginning is looked for.
    EXPECT_NE(driver.Find<engine::Text>(DAILY_PANEL + "/Panel/Next")->GetText().find("Next timeline in"), std::string::npos);
    // The back key closes the panel before it would leave the game.
    Back();
    EXPECT_FALSE(IsShown(DAILY_PANEL));
    EXPECT_EQ(ActiveScene(), Scenes::START);
}

}

namespace {

TEST_F(StartScreenTest, TheStatisticsButtonShowsTheStoredHistory)
{
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    {
        // The history is written before the launch, in a block of its own, so the writing object
        // is gone when the app starts.
        MatchHistory history(prefs);
        // Three solo matches: the best is 8 and the average (3 + 8 + 4) / 3 = 5.0.
        for (int score : { 3, 8, 4 }) {
            MatchRecord record;
            record.date = "2027-01-02";
            record.scores = { score };
            // Each record has a right Art card from 1815 and a wrong Sports card from 1969. Over
            // three matches Art has 3 of 3 right, 100%, and the second century row has 0 of 3, 0%.
            record.cards = { { Category::Id::Art, 1815, true }, { Category::Id::Sports, 1969, false } };
            history.Add(record);
        }
    }
    Launch(Scenes::START);
    Tap("Canvas/Statistics");
    ASSERT_EQ(ActiveScene(), Scenes::STATISTICS);
    const std::string column = "Canvas/Scroll/Viewport/Content/";
    EXPECT_EQ(TextAt(column + "Tiles/Matches/Value"), "3");
    EXPECT_EQ(TextAt(column + "Tiles/BestSolo/Value"), "8");
    EXPECT_EQ(TextAt(column + "Tiles/AverageSolo/Value"), "5.0");
    EXPECT_EQ(TextAt(column + "ByCategory/Row0/Label"), "Art");
    EXPECT_EQ(TextAt(column + "ByCategory/Row0/Percent"), "100%");
    EXPECT_EQ(TextAt(column + "ByCentury/Row0/Label"), "1800\u20131899");
    EXPECT_EQ(TextAt(column + "ByCentury/Row1/Percent"), "0%");
    // Bars are numbered from zero, so the third match needs Bar2.
    EXPECT_NE(driver.Find(column + "Chart/Plate/Bar2"), nullptr);
    Back();
    EXPECT_EQ(ActiveScene(), Scenes::START);
}

}
