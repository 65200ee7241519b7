// Whole matches played on the real "Game" scene through taps: a solo match
// and a two-player match, with the header, round line, hand-over texts,
// trophies, scores and the timeline's shape checked on the way.
#include "GameScreenTestSupport.h"

#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"

#include "game/Scenes.h"

using namespace gamescreentest;

namespace {

const std::string ROUND = "Canvas/CardOverlay/Card/Flipper/CardFront/Round";

class GameScreenTest : public GameScreenFixture { };

TEST_F(GameScreenTest, FirstStartPlaysASoloMatchOfThreeRoundsOverAllCategories)
{
    EXPECT_TRUE(Config().IsSinglePlayer());
    EXPECT_EQ(Config().GetNumRounds(), 3);
    StartGame();

    EXPECT_EQ(HeaderName(), TextProvider::GetText("GameSoloMode"));
    EXPECT_EQ(TextAt(ROUND), TextProvider::GetText("GameInitialCard"));
    // The initial card comes in large, its year hidden on the back.
    EXPECT_TRUE(IsShown(CARD_FRONT));
    EXPECT_FALSE(IsShown(CARD_BACK));
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(CurrentMatch().GetDeck().size(), 3u);
}

TEST_F(GameScreenTest, SoloMatchCountsRoundsUpWithoutHandOverAndStoresTheHighScore)
{
    StartGame();
    engine::Color soloColor = game->GetSceneParts().headerPlayerColor->GetColor();
    PlaceInitialCard();
    EXPECT_EQ(Slots().GetNumCardSlots(), 1);

    const bool verdicts[] = { true, false, true };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        ASSERT_EQ(State(), Match::State::ShowingCard);
        EXPECT_FALSE(IsShown(CHANGE_PLAYER));
        EXPECT_EQ(HeaderName(), TextProvider::GetText("GameSoloMode"));
        EXPECT_EQ(game->GetSceneParts().headerPlayerColor->GetColor(), soloColor);
        EXPECT_EQ(TextAt(ROUND), "Round " + std::to_string(round + 1) + "/3");
        PlayTurn(verdicts[round]);
    }

    ASSERT_EQ(State(), Match::State::Finish);
    EXPECT_FALSE(IsShown(CHANGE_PLAYER));
    EXPECT_EQ(Slots().GetNumCardSlots(), 3);
    EXPECT_EQ(CurrentMatch().GetSinglePlayerScore(), 2);
    EXPECT_EQ(HalcyraApp::GetHiScore(GameMode::Id::SoloStandard), 2);
    // The final table: solo panel with the score and the record; the
    // timeline stays behind it without gaps or end labels.
    EXPECT_TRUE(game->IsScoreOverlayShown());
    EXPECT_TRUE(IsShown("Canvas/ScoreOverlay/Panel/PanelSinglePlayer"));
    EXPECT_FALSE(IsShown("Canvas/ScoreOverlay/Panel/PanelMultiplayer"));
    EXPECT_EQ(TextAt("Canvas/ScoreOverlay/Panel/PanelSinglePlayer/CurrentScore"), "2");
    // A new high score says so, with the best before it (none: 0) in the record's place.
    EXPECT_EQ(TextAt("Canvas/ScoreOverlay/Panel/PanelSinglePlayer/CurrentTitle"), "New high score!");
    EXPECT_EQ(TextAt("Canvas/ScoreOverlay/Panel/PanelSinglePlayer/MaxTitle"), "Previous best");
    EXPECT_EQ(TextAt("Canvas/ScoreOverlay/Panel/PanelSinglePlayer/MaxScore"), "0");
    EXPECT_FALSE(game->GetSceneParts().overlayCardController->GetNode().IsActiveSelf());
    EXPECT_FALSE(game->GetSceneParts().infoNew->IsActiveSelf());
    EXPECT_EQ(Slots().GetFirstSelector(), nullptr);
    EXPECT_EQ(Count(), 2 + 3);

    // OK closes the table; the finished timeline stays.
    ASSERT_TRUE(driver.Tap("Canvas/ScoreOverlay/Panel/Ok")) << driver.LastError();
    backend.Frame();
    EXPECT_FALSE(game->IsScoreOverlayShown());
}

TEST_F(GameScreenTest, TwoPlayersTakeTurnsWithHandOversAndTiedWinnersBothGetTrophies)
{
    SetUpMultiplayer({ "Ana", "Ben" }, 2);
    StartGame();
    EXPECT_EQ(CurrentMatch().GetDeck().size(), 4u);
    EXPECT_EQ(HeaderName(), TextProvider::GetText("GameInitialCard"));
    PlaceInitialCard();

    // After the initial card the first player starts; nobody has advanced.
    ASSERT_EQ(State(), Match::State::ChangePlayer);
    ASSERT_TRUE(IsShown(CHANGE_PLAYER));
    HandOver first = ShownHandOver();
    EXPECT_EQ(first.desc, TextProvider::GetText("GameFirstTurnDesc"));
    EXPECT_EQ(first.name, "Ana");
    EXPECT_EQ(first.descEnd, TextProvider::GetText("GameFirstTurnDescEnd"));
    EXPECT_EQ(CurrentMatch().GetCurrentPlayerIndex(), 0);
    EXPECT_EQ(CurrentMatch().GetCurrentRoundIndex(), 0);

    // Ana right, Ben right, Ana wrong, Ben wrong: one point each.
    struct Turn {
        const char* player;
        int round;
        bool correct;
    };
    const Turn turns[] = { { "Ana", 1, true }, { "Ben", 1, true }, { "Ana", 2, false }, { "Ben", 2, false } };
    bool firstTurn = true;
    for (const Turn& turn : turns) {
        SCOPED_TRACE(std::string(turn.player) + " round " + std::to_string(turn.round));
        ASSERT_EQ(State(), Match::State::ChangePlayer);
        HandOver shown = ShownHandOver();
        EXPECT_EQ(shown.name, turn.player);
        // The header already names whom the device is handed to.
        EXPECT_EQ(HeaderName(), turn.player);
        if (!firstTurn) {
            EXPECT_EQ(shown.desc, TextProvider::GetText("GameChangeTurnDesc"));
            EXPECT_EQ(shown.descEnd, "");
        }
        firstTurn = false;
        // During the match the table shows the current points and no trophy.
        ASSERT_TRUE(driver.Tap(SCORE_BUTTON)) << driver.LastError();
        backend.Frame();
        ASSERT_TRUE(game->IsScoreOverlayShown());
        EXPECT_TRUE(IsShown("Canvas/ScoreOverlay/Panel/TitleCurrentPoints"));
        EXPECT_FALSE(IsShown("Canvas/ScoreOverlay/Panel/TitleFinalPoints"));
        for (PlayerScoreController* line : game->GetOverlayScoreController()->GetPlayerScoreControllers())
            EXPECT_FALSE(line->trophy->IsActiveSelf());
        ASSERT_TRUE(driver.Tap("Canvas/ScoreOverlay/Panel/Ok")) << driver.LastError();
        backend.Frame();

        TouchOverlay();
        Settle();
        EXPECT_FALSE(IsShown(CHANGE_PLAYER));
        EXPECT_EQ(HeaderName(), turn.player);
        EXPECT_EQ(TextAt(ROUND), "Round " + std::to_string(turn.round) + "/2");
        PlayTurn(turn.correct);
    }

    ASSERT_EQ(State(), Match::State::Finish);
    EXPECT_EQ(Config().GetPlayers()[0].GetScore(), 1);
    EXPECT_EQ(Config().GetPlayers()[1].GetScore(), 1);
    EXPECT_EQ(Slots().GetNumCardSlots(), 3);
    ASSERT_TRUE(game->IsScoreOverlayShown());
    EXPECT_TRUE(IsShown("Canvas/ScoreOverlay/Panel/PanelMultiplayer"));
    EXPECT_TRUE(IsShown("Canvas/ScoreOverlay/Panel/TitleFinalPoints"));
    EXPECT_FALSE(IsShown("Canvas/ScoreOverlay/Panel/TitleCurrentPoints"));
    // One line per player in roster order, both tied on top.
    const auto& lines = game->GetOverlayScoreController()->GetPlayerScoreControllers();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->textName->GetText(), "Ana");
    EXPECT_EQ(lines[1]->textName->GetText(), "Ben");
    for (PlayerScoreController* line : lines) {
        EXPECT_EQ(line->textScore->GetText(), "1");
        EXPECT_TRUE(line->trophy->IsActiveSelf());
        // The name reads on the line, whatever the player's colour.
        EXPECT_GE(Contrast::Ratio(line->textName->GetColor(), Theme::Current().palette.surfaceLine), 4.5);
    }
    // A multiplayer match stores no record.
    EXPECT_EQ(HalcyraApp::GetHiScore(GameMode::Id::SoloStandard), 0);
}

// A player who left the name empty (or typed only spaces) is "Player N"
// on every screen of the match; the roster keeps the name as typed.
TEST_F(GameScreenTest, EmptyNamesShowAsNumberedPlayersEverywhere)
{
    SetUpMultiplayer({ "Ana", "", "  " }, 1);
    StartGame();
    PlaceInitialCard();
    const std::vector<std::string> shown = { "Ana", "Player 2", "Player 3" };
    for (const std::string& name : shown) {
        SCOPED_TRACE(name);
        ASSERT_EQ(State(), Match::State::ChangePlayer);
        EXPECT_EQ(ShownHandOver().name, name);
        EXPECT_EQ(HeaderName(), name);
        TouchOverlay();
        Settle();
        EXPECT_EQ(HeaderName(), name);
        PlayTurn(true);
    }
    ASSERT_EQ(State(), Match::State::Finish);
    std::vector<std::string> table;
    for (PlayerScoreController* line : game->GetOverlayScoreController()->GetPlayerScoreControllers())
        table.push_back(line->textName->GetText());
    EXPECT_EQ(table, shown);
    EXPECT_EQ(Config().GetPlayers()[1].GetName(), "");
    EXPECT_EQ(Config().GetPlayers()[2].GetName(), "  ");
}

struct WindowSize {
    int width, height;
};

class GameScreenWindowTest : public GameScreenFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    GameScreenWindowTest() : GameScreenFixture(GetParam().width, GetParam().height) { }
};

// In the smallest supported window, the desktop default and the reference, a
// two-player match of right and wrong turns keeps every card, year and gap in
// view clear of the end labels, the header and the minimised card (checked at
// every choice and after every turn).
TEST_P(GameScreenWindowTest, NothingOnTheTimelineIsCoveredDuringAMatch)
{
    SetUpMultiplayer({ "Ana", "Ben" }, 4);
    StartGame();
    PlaceInitialCard();
    const bool verdicts[] = { true, true, false, true, true, false, true, true };
    for (bool correct : verdicts) {
        ASSERT_EQ(State(), Match::State::ChangePlayer);
        TouchOverlay();
        Settle();
        PlayTurn(correct);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GameScreenWindowTest,
    ::testing::Values(WindowSize { 360, 640 }, WindowSize { 540, 960 }, WindowSize { 1080, 1920 }));

// The table is as tall as its lines: title, lines and button inside the
// panel, in that order, without a wide empty band between them.
TEST_F(GameScreenTest, ScoreTableFitsItsLinesBetweenTitleAndButton)
{
    for (int count : { 2, 5, 8 }) {
        SCOPED_TRACE(std::to_string(count) + " players");
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back("Player " + std::to_string(i + 1));
        SetUpMultiplayer(names, 2);
        StartGame();
        ASSERT_TRUE(driver.Tap(SCORE_BUTTON)) << driver.LastError();
        backend.Frame();
        const auto& lines = game->GetOverlayScoreController()->GetPlayerScoreControllers();
        ASSERT_EQ(int(lines.size()), count);
        engine::Rect panel = Find("Canvas/ScoreOverlay/Panel")->GetWorldRect();
        engine::Rect title = Find("Canvas/ScoreOverlay/Panel/TitleCurrentPoints")->GetWorldRect();
        engine::Rect ok = Find("Canvas/ScoreOverlay/Panel/Ok")->GetWorldRect();
        engine::Rect first = lines.front()->GetNode().GetWorldRect();
        engine::Rect last = lines.back()->GetNode().GetWorldRect();
        // The y axis points up.
        EXPECT_LE(title.YMax(), panel.YMax());
        EXPECT_GE(title.y, first.YMax());
        EXPECT_GE(last.y, ok.YMax());
        EXPECT_GE(ok.y, panel.y);
        EXPECT_LT(title.y - first.YMax(), 150);
        EXPECT_LT(last.y - ok.YMax(), 150);
    }
}

// Who gets a trophy at the end, by the turns' verdicts (Ana, Ben, Ana, Ben).
struct TrophyCase {
    const char* name;
    std::vector<bool> verdicts;
    std::vector<std::string> scores;
    std::vector<bool> trophies;
};

class GameScreenTrophyTest : public GameScreenFixture, public ::testing::WithParamInterface<TrophyCase> { };

TEST_P(GameScreenTrophyTest, EveryTopScorerGetsATrophy)
{
    const TrophyCase& c = GetParam();
    SetUpMultiplayer({ "Ana", "Ben" }, 2);
    StartGame();
    PlaceInitialCard();
    for (bool correct : c.verdicts) {
        ASSERT_EQ(State(), Match::State::ChangePlayer);
        TouchOverlay();
        Settle();
        PlayTurn(correct);
    }
    ASSERT_EQ(State(), Match::State::Finish);
    const auto& lines = game->GetOverlayScoreController()->GetPlayerScoreControllers();
    ASSERT_EQ(lines.size(), 2u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->textScore->GetText(), c.scores[i]) << i;
        EXPECT_EQ(lines[i]->trophy->IsActiveSelf(), c.trophies[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, GameScreenTrophyTest,
    ::testing::Values(TrophyCase { "AnaAhead", { true, false, true, true }, { "2", "1" }, { true, false } },
        TrophyCase { "BenAhead", { false, true, false, false }, { "0", "1" }, { false, true } },
        TrophyCase { "NobodyScored", { false, false, false, false }, { "0", "0" }, { true, true } }),
    [](const ::testing::TestParamInfo<TrophyCase>& info) { return std::string(info.param.name); });

}
