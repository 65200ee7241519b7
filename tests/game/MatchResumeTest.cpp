// A match the run was stopped in (a reload, a crash, a closed window) taken
// up on the next start, on the match screen itself: the timeline laid out
// again in year order with each card in its placer's colour, the scores and
// the turn as they were, the rest of the match played on to its record; and
// a match finished or left from the menu leaves nothing to take up.
#include "WholeGameFixture.h"

#include "framework/util/VestrelColorTools.h"
#include "model/SavedMatch.h"

using namespace wholegame;

namespace {

class MatchResumeTest : public WholeGameFixture {
protected:
    void SetUp() override
    {
        prefs.SetString("misc/tutorialdone", "yes");
        prefs.SetInt("misc/numappstarts", 3);
        prefs.SetString("misc/version", "1.0.0");
        prefs.SetInt("settings/numrounds", 4);
    }

    // The run ends without any leave-taking (the store is all that stays),
    // and a new one starts as the executable does: on a stored match, its
    // match screen first.
    void Restart()
    {
        game = nullptr;
        // Away from the game's screens (to one that needs no application
        // object), then the application object goes.
        backend.LoadScene("Gallery");
        Settle();
        backend.Scenes().GetPersistentRoot().Find("App")->Destroy();
        Settle();
        ASSERT_TRUE(SavedMatch::Load()) << "a match to take up";
        HalcyraApp::SetMatchToResume(true);
        auto owned = std::make_unique<HalcyraApp>();
        app = owned.get();
        backend.Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::move(owned));
        backend.LoadScene(Scenes::GAME);
        Settle();
        FindGame();
    }

    // The years down the timeline and the score the header shows.
    std::vector<int> TimelineYears()
    {
        std::vector<int> years;
        engine::Node& container = *game->GetSlotContainer();
        for (int i = 0; i < container.GetChildCount(); ++i)
            if (SlotCardController* slot = game->GetSlotManager()->GetCardSlot(i); slot && slot->GetCard())
                years.push_back(slot->GetCard()->GetYear());
        return years;
    }
    // Who placed each card, by colour ("-" for the initial card, nobody's).
    std::vector<std::string> TimelineColours()
    {
        std::vector<std::string> colours;
        engine::Node& container = *game->GetSlotContainer();
        for (int i = 0; i < container.GetChildCount(); ++i)
            if (SlotCardController* slot = game->GetSlotManager()->GetCardSlot(i); slot && slot->GetCard())
                colours.push_back(slot->GetPlayer() ? VestrelColorTools::ColorToString(slot->GetPlayer()->GetColor()) : "-");
        return colours;
    }
    bool AnyMatchKey() { return !prefs.KeysWithPrefix(SavedMatch::KEY_PREFIX).empty(); }
};

TEST_F(MatchResumeTest, ASoloMatchGoesOnAfterARestartWithTheSameTimelineScoreAndDeck)
{
    Launch();
    Tap(SINGLE);
    Tap(NEXT);
    FindGame();
    TouchCard(); // the initial card
    PlayTurn(true);
    PlayTurn(false);
    PlayTurn(true);
    std::vector<int> years = TimelineYears();
    ASSERT_EQ(years.size(), 3u);
    int score = Config().GetSinglePlayer().GetScore();
    ASSERT_EQ(score, 2);
    int nextYear = CurrentMatch().GetCurrentCard()->GetYear();
    std::vector<int> deck;
    for (const auto& card : CurrentMatch().GetDeck())
        deck.push_back(card->GetYear());
    std::vector<std::string> colours = TimelineColours();

    Restart();
    EXPECT_EQ(State(), Match::State::ShowingCard) << "the next card comes as it would have";
    EXPECT_EQ(TimelineYears(), years);
    EXPECT_TRUE(std::is_sorted(years.begin(), years.end()));
    EXPECT_EQ(TimelineColours(), colours) << "each card in its placer's colour";
    EXPECT_EQ(Config().GetSinglePlayer().GetScore(), score);
    EXPECT_EQ(CurrentMatch().GetCurrentCard()->GetYear(), nextYear);
    std::vector<int> resumedDeck;
    for (const auto& card : CurrentMatch().GetDeck())
        resumedDeck.push_back(card->GetYear());
    EXPECT_EQ(resumedDeck, deck);
    EXPECT_EQ(game->GetMisses().size(), 1u);

    // Played on to the end: the record is kept and nothing is left to take up.
    PlayTurn(true);
    ASSERT_TRUE(IsShown(SCORE_OK));
    EXPECT_EQ(TextAt(SOLO_SCORE), "3");
    EXPECT_EQ(prefs.GetInt("hiscores/solostandard", 0), 3);
    EXPECT_FALSE(AnyMatchKey());
}

TEST_F(MatchResumeTest, AMultiplayerMatchHandsOverToTheNextPlayerAfterARestart)
{
    prefs.SetInt("settings/numrounds", 2);
    Launch();
    Tap(MULTI);
    AddPlayer("Ana");
    AddPlayer("Ben");
    Tap(NEXT);
    Tap(NEXT);
    FindGame();
    TouchCard(); // the initial card
    TouchCard(); // the hand-over to Ana
    PlayTurn(true);
    Restart();
    // Ben's turn: the hand-over names him, Ana keeps her point.
    EXPECT_EQ(State(), Match::State::ChangePlayer);
    EXPECT_EQ(TextAt(HANDOVER_NAME), "Ben");
    ASSERT_EQ(Config().GetPlayers().size(), 2u);
    EXPECT_EQ(Config().GetPlayers()[0].GetScore(), 1);
    EXPECT_EQ(Config().GetPlayers()[1].GetScore(), 0);
    EXPECT_EQ(TimelineYears().size(), 2u);
}

TEST_F(MatchResumeTest, AMatchLeftFromTheMenuIsNotTakenUp)
{
    Launch();
    Tap(SINGLE);
    Tap(NEXT);
    FindGame();
    TouchCard();
    PlayTurn(true);
    EXPECT_TRUE(AnyMatchKey());
    FromMenu(MENU_QUIT);
    EXPECT_EQ(ActiveScene(), Scenes::START);
    EXPECT_FALSE(AnyMatchKey());
}

}
