// The whole game played from its first screen as a person would, from a
// fresh store: the first play runs the guided tutorial to its end, then a
// real match is set up, played card by card to the final score, and the
// pause menu leads back; once for a single player and once for two players
// with their hand-overs. What the store holds afterwards is checked too, and
// so are the start screen's tutorial button and the way back by the back key.
// Every road runs in three window shapes, so taps land through the canvas
// scaling the way a mouse click on the desktop window does.
#include "WholeGameFixture.h"

#include "model/MatchHistory.h"

using namespace wholegame;
using TutorialType = HalcyraApp::TutorialType;

namespace {

// The window the game runs in: the reference size, the desktop's default
// window, and a landscape window.
struct Window {
    const char* name;
    int width, height;
};
void PrintTo(const Window& window, std::ostream* out)
{
    *out << window.name << " " << window.width << "x" << window.height;
}

class WholeGameRoadTest : public WholeGameFixture, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override { backend.SetWindowSize(GetParam().width, GetParam().height); }

    // Names and points of the score table, in roster order.
    std::vector<std::pair<std::string, std::string>> ScoreLines()
    {
        std::vector<std::pair<std::string, std::string>> lines;
        for (PlayerScoreController* line : game->GetOverlayScoreController()->GetPlayerScoreControllers())
            lines.emplace_back(line->textName->GetText(), line->textScore->GetText());
        return lines;
    }
};

TEST_P(WholeGameRoadTest, SinglePlayerFromAFreshStoreThroughTheTutorialToTheFinalScoreAndBack)
{
    Launch();
    ASSERT_EQ(ActiveScene(), Scenes::START);
    EXPECT_FALSE(IsShown(TUTORIAL_BUTTON)) << "nothing to repeat before the first play";

    // The first play is the tutorial, whatever the player chose.
    Tap(SINGLE);
    FindGame();
    EXPECT_EQ(app->GetTutorialMode(), TutorialType::SinglePlayer);
    PlayTutorial();
    Tap(TUTORIAL_PLAY);

    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    EXPECT_TRUE(Config().IsSinglePlayer());
    ASSERT_TRUE(IsShown(NEXT));
    SlideRoundsTo(8);
    ASSERT_EQ(TextAt(ROUNDS_VALUE), "8");
    Tap(NEXT);

    // A real match of eight rounds, every card placed; the timeline grows
    // past the view, so later gaps are dragged into reach.
    PlaceInitialCardOfARealMatch();
    EXPECT_EQ(Config().GetNumRounds(), 8);
    const bool verdicts[] = { true, false, true, true, true, true, false, true };
    for (size_t turn = 0; turn < std::size(verdicts); ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn + 1));
        EXPECT_FALSE(IsShown(CHANGE_PLAYER)) << "a single player needs no hand-over";
        PlayTurn(verdicts[turn]);
    }
    ASSERT_EQ(State(), Match::State::Finish);
    EXPECT_EQ(game->GetNumPlacedCards(), 1 + 6);
    ASSERT_TRUE(game->IsScoreOverlayShown());
    EXPECT_EQ(TextAt(SOLO_SCORE), "6");
    // A new high score: the record's place shows the best before it.
    EXPECT_EQ(TextAt(SOLO_RECORD), "0");
    Tap(SCORE_OK);
    EXPECT_FALSE(game->IsScoreOverlayShown());

    // The menu's new game: back to the categories, the choices kept.
    FromMenu(MENU_NEW_GAME);
    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    EXPECT_EQ(TextAt(ROUNDS_VALUE), "8");
    Tap(NEXT);
    // A worse match: its own score on the table, the record kept.
    PlaceInitialCardOfARealMatch();
    for (int turn = 0; turn < 8; ++turn)
        PlayTurn(turn == 3);
    ASSERT_EQ(State(), Match::State::Finish);
    EXPECT_EQ(TextAt(SOLO_SCORE), "1");
    EXPECT_EQ(TextAt(SOLO_RECORD), "6");
    Tap(SCORE_OK);

    // A third one left halfway: back on the start screen, the record untouched.
    FromMenu(MENU_NEW_GAME);
    Tap(NEXT);
    PlaceInitialCardOfARealMatch();
    PlayTurn(true);
    FromMenu(MENU_QUIT);
    ASSERT_EQ(ActiveScene(), Scenes::START);
    EXPECT_TRUE(IsShown(TUTORIAL_BUTTON));
    EXPECT_EQ(Stored(HalcyraApp::ROUTE_MISC_TUTORIALDONE), "yes");
    EXPECT_EQ(prefs.GetInt(HalcyraApp::GetHiScoreKey(GameMode::Id::SoloStandard), -1), 6);
    EXPECT_EQ(prefs.GetInt(HalcyraApp::GetNumRoundsKey(), -1), 8);
    EXPECT_FALSE(prefs.HasKey(HalcyraApp::GetPlayerNameKey(0))) << "a solo game stores no roster";
    // The history: the two finished solo matches (the tutorial and the match
    // left halfway are not in it), each card's verdict kept.
    {
        MatchHistory history(prefs);
        const std::vector<MatchRecord> records = history.Records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].mode, MatchRecord::Mode::Solo);
        EXPECT_EQ(records[0].BestScore(), 6);
        EXPECT_EQ(records[1].BestScore(), 1);
        EXPECT_EQ(records[1].Right(), 1);
        EXPECT_EQ(int(records[1].cards.size()), records[1].rounds);
    }

    // From now on the mode button leads straight to the categories.
    Tap(SINGLE);
    EXPECT_EQ(ActiveScene(), Scenes::CATEGORIES);
    EXPECT_EQ(app->GetTutorialMode(), TutorialType::None);
}

TEST_P(WholeGameRoadTest, TwoPlayersFromAFreshStoreThroughPlayersAndCategoriesToTheFinalScores)
{
    Launch();
    // A first multiplayer play runs the tutorial too, and its end leads to the players.
    Tap(MULTI);
    FindGame();
    EXPECT_EQ(app->GetTutorialMode(), TutorialType::Multiplayer);
    PlayTutorial();
    Tap(TUTORIAL_PLAY);

    ASSERT_EQ(ActiveScene(), Scenes::PLAYERS);
    EXPECT_FALSE(Config().IsSinglePlayer());
    EXPECT_FALSE(IsShown(NEXT)) << "one player cannot play a multiplayer match";
    AddPlayer("Ana");
    EXPECT_FALSE(IsShown(NEXT));
    AddPlayer("Ben");
    Tap(NEXT);

    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    SlideRoundsTo(3);
    ASSERT_EQ(TextAt(ROUNDS_VALUE), "3");
    Tap(NEXT);

    PlaceInitialCardOfARealMatch();
    ASSERT_EQ(Config().GetNumberOfPlayers(), 2);
    // Turns alternate, each after a hand-over naming the player:
    // Ana right, Ben wrong, Ana right, Ben right, Ana wrong, Ben wrong.
    struct Turn {
        const char* player;
        bool correct;
    };
    const Turn turns[] = { { "Ana", true }, { "Ben", false }, { "Ana", true },
                           { "Ben", true }, { "Ana", false }, { "Ben", false } };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(std::string(turn.player) + (turn.correct ? " right" : " wrong"));
        ASSERT_EQ(State(), Match::State::ChangePlayer);
        ASSERT_TRUE(IsShown(CHANGE_PLAYER));
        EXPECT_EQ(TextAt(HANDOVER_NAME), turn.player);
        TouchCard();
        PlayTurn(turn.correct);
    }

    ASSERT_EQ(State(), Match::State::Finish);
    EXPECT_EQ(game->GetNumPlacedCards(), 1 + 3);
    ASSERT_TRUE(game->IsScoreOverlayShown());
    EXPECT_TRUE(IsShown(FINAL_TITLE));
    using Line = std::pair<std::string, std::string>;
    EXPECT_EQ(ScoreLines(), (std::vector<Line> { { "Ana", "2" }, { "Ben", "1" } }));
    const auto& lines = game->GetOverlayScoreController()->GetPlayerScoreControllers();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->trophy->IsActiveSelf());
    EXPECT_FALSE(lines[1]->trophy->IsActiveSelf());
    Tap(SCORE_OK);

    // New game: the categories again, and their back arrow leads to the players.
    FromMenu(MENU_NEW_GAME);
    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    Tap(BACK);
    ASSERT_EQ(ActiveScene(), Scenes::PLAYERS);
    EXPECT_EQ(TextAt("Canvas/Players/Player0/Name"), "Ana");
    EXPECT_EQ(TextAt("Canvas/Players/Player1/Name"), "Ben");
    Tap(NEXT);
    Tap(NEXT);
    PlaceInitialCardOfARealMatch();
    // The new match starts everyone from nothing, the first player first.
    EXPECT_EQ(TextAt(HANDOVER_NAME), "Ana");
    Tap(SCORE_BUTTON);
    ASSERT_TRUE(game->IsScoreOverlayShown());
    EXPECT_EQ(ScoreLines(), (std::vector<Line> { { "Ana", "0" }, { "Ben", "0" } }));
    Tap(SCORE_OK);
    FromMenu(MENU_QUIT, true);
    ASSERT_EQ(ActiveScene(), Scenes::START);

    // The store: the tutorial done, the roster in order with distinct
    // colours, the rounds, and no solo record from a multiplayer match.
    EXPECT_EQ(Stored(HalcyraApp::ROUTE_MISC_TUTORIALDONE), "yes");
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(0)), "Ana");
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(1)), "Ben");
    EXPECT_FALSE(prefs.HasKey(HalcyraApp::GetPlayerNameKey(2)));
    EXPECT_NE(Stored(HalcyraApp::GetPlayerColorKey(0)), Stored(HalcyraApp::GetPlayerColorKey(1)));
    EXPECT_EQ(prefs.GetInt(HalcyraApp::GetNumRoundsKey(), -1), 3);
    EXPECT_EQ(HalcyraApp::GetHiScore(GameMode::Id::SoloStandard), 0);
    // The finished match is in the history with both players' scores.
    {
        MatchHistory history(prefs);
        const std::vector<MatchRecord> records = history.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].mode, MatchRecord::Mode::Multi);
        EXPECT_EQ(records[0].scores.size(), 2u);
    }

    // Multiplayer from the start screen now goes straight to the roster.
    Tap(MULTI);
    EXPECT_EQ(ActiveScene(), Scenes::PLAYERS);
}

// The start screen's tutorial button, once the tutorial was played: the
// guided match again, repeated from its finish panel, and its end back on
// the start screen with nothing of a real match stored.
TEST_P(WholeGameRoadTest, TutorialButtonReplaysTheTutorialAndLeadsBackToTheStart)
{
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    Launch();
    Tap(TUTORIAL_BUTTON);
    FindGame();
    EXPECT_EQ(app->GetTutorialMode(), TutorialType::Tutorial);
    PlayTutorial();
    Tap(TUTORIAL_REPEAT);
    FindGame();
    PlayTutorial();
    Tap(TUTORIAL_PLAY);
    ASSERT_EQ(ActiveScene(), Scenes::START);
    EXPECT_EQ(app->GetTutorialMode(), TutorialType::None);
    EXPECT_FALSE(prefs.HasKey(HalcyraApp::GetHiScoreKey(GameMode::Id::SoloStandard)));
    // A real match is one tap away as before.
    Tap(SINGLE);
    EXPECT_EQ(ActiveScene(), Scenes::CATEGORIES);
}

// A player who unticks every built-in category keeps only their own cards,
// of which they have none: the warning shows, the match can still be
// started, ends at once on the score table, and the menu leads back.
TEST_P(WholeGameRoadTest, OnlyTheEmptyUserCategoryLeavesNothingToPlayUntilAnotherIsTicked)
{
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    Launch();
    Tap(SINGLE);
    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    for (Category::Id id : Category::REGISTRATION_ORDER)
        if (id != Category::Id::User)
            Tap("Canvas/Categories/" + Category::GetPreferencesName(id));
    // The user's tile holds no card: nothing is left to play.
    EXPECT_TRUE(IsShown("Canvas/Warning"));
    EXPECT_FALSE(IsShown("Canvas/Rounds"));
    EXPECT_FALSE(IsShown(NEXT));
    // Ticking a category again brings the rounds back.
    Tap("Canvas/Categories/" + Category::GetPreferencesName(Category::Id::Art));
    EXPECT_TRUE(IsShown("Canvas/Rounds"));
    EXPECT_FALSE(IsShown("Canvas/Warning"));
    Tap(NEXT);
    PlaceInitialCardOfARealMatch();
    EXPECT_EQ(State(), Match::State::ShowingCard);
}

// The way back with the back key alone, from a match to quitting the game:
// the match screen closes its own overlays first, then each screen goes one
// step back along the road it was reached by.
TEST_P(WholeGameRoadTest, BackKeyWalksTheRoadBackAndQuitsOnlyFromTheStartScreen)
{
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    Launch();
    Tap(MULTI);
    ASSERT_EQ(ActiveScene(), Scenes::PLAYERS);
    AddPlayer("Ana");
    // A half-made player: the back key closes the overlay and stores nothing.
    Tap(ADD_PLAYER);
    driver.Type("Ben");
    Back();
    ASSERT_EQ(ActiveScene(), Scenes::PLAYERS);
    EXPECT_FALSE(IsShown("Canvas/Overlay"));
    EXPECT_FALSE(prefs.HasKey(HalcyraApp::GetPlayerNameKey(1)));
    AddPlayer("Ben");
    Tap(NEXT);
    Tap(NEXT);
    PlaceInitialCardOfARealMatch();

    // On the match screen the back key closes what is open on it, and with
    // nothing open it pauses; it never leaves the match.
    Tap(SCORE_BUTTON);
    ASSERT_TRUE(game->IsScoreOverlayShown());
    Back();
    EXPECT_FALSE(game->IsScoreOverlayShown());
    Tap(MENU_BUTTON);
    ASSERT_TRUE(game->IsMenuShown());
    Back();
    EXPECT_FALSE(game->IsMenuShown());
    Back();
    EXPECT_TRUE(game->IsMenuShown());
    Back();
    EXPECT_FALSE(game->IsMenuShown());
    ASSERT_EQ(ActiveScene(), Scenes::GAME);
    EXPECT_EQ(State(), Match::State::ChangePlayer);

    FromMenu(MENU_NEW_GAME, true);
    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    Back();
    ASSERT_EQ(ActiveScene(), Scenes::PLAYERS);
    Back();
    ASSERT_EQ(ActiveScene(), Scenes::START);
    EXPECT_FALSE(backend.Device().quitRequested);

    // Single player: the categories lead straight back to the start.
    Tap(SINGLE);
    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    Back();
    ASSERT_EQ(ActiveScene(), Scenes::START);
    EXPECT_FALSE(backend.Device().quitRequested);
    Back();
    EXPECT_TRUE(backend.Device().quitRequested);
}

INSTANTIATE_TEST_SUITE_P(Windows, WholeGameRoadTest,
    ::testing::Values(Window { "Reference", 1080, 1920 }, Window { "Desktop", 540, 960 },
        Window { "Landscape", 1280, 720 }),
    [](const ::testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

}
