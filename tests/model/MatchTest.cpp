// The match state machine driven the way the match screen drives it.
#include "ModelTestSupport.h"

#include "model/DailyDeck.h"

namespace {

using State = Match::State;
using modeltest::RecordingListener;

// Steps a match through its states in the order the screen would and checks both its getters and
// the exact calls its listener receives. A test starts the application, adjusts the configuration,
// then builds the match, which deals and reports its first states at once. Setting ChangePlayer
// lays the initial card, and after that each PlayTurn plays one card. The configuration holds the
// players and scores, the application collects finished matches, and the listener's log ties the
// steps together.
class MatchTest : public modeltest::AppFixture {
protected:
    // The match must be in ChangePlayer on entry; afterwards it is there again with the next card,
    // or in Finish when the deck has run out.
    void PlayTurn(Match& match, bool correct) { modeltest::PlayTurn(match, correct); }

    // Adds to the roster without clearing it. The names P0, P1 and so on follow the player index,
    // which the expected listener lines rely on.
    void AddPlayers(int count)
    {
        Config().SetMultiplayerMode();
        for (int i = 0; i < count; ++i)
            Config().AddPlayer(Player("P" + std::to_string(i), Player::GetAvailableColor(i)));
    }

    // The log grows across a whole test, so tests that look at one step clear it first.
    RecordingListener screen;
};

TEST_F(MatchTest, StartShowsTheInitialCardAndTellsTheTutorialInnerStateFirst)
{
    StartApp();
    Config().SetNumRounds(3);
    Match match(Config(), screen);
    EXPECT_EQ(match.GetState(), State::InitialCard);
    ASSERT_NE(match.GetCurrentCard(), nullptr);
    EXPECT_EQ(match.GetDeck().size(), 3u); // 4 dealt, the initial one drawn
    std::string year = match.GetCurrentCard()->GetYearAsString();
    // Start moves on to InitialCard before its own notification goes out, so Start is heard last
    // although the state is already InitialCard. The initial card belongs to nobody, hence none in
    // both lines.
    EXPECT_EQ(screen.calls, (std::vector<std::string> { "header none", "card " + year + " none", "enter",
                                                        "state InitialCard", "state Start" }));
    EXPECT_TRUE(match.IsFirstPlayerAndRound());
}

TEST_F(MatchTest, TutorialInMultiplayerModeWithAnEmptyRosterHandsOverToTheSinglePlayer)
{
    // The tutorial button keeps the game mode: multiplayer with nobody added.
    StartApp();
    Config().SetMultiplayerMode();
    app->SetTutorial(true);
    Match match(Config(), screen);
    ASSERT_EQ(match.GetState(), State::InitialCard);
    match.SetState(State::ChangePlayer);
    EXPECT_EQ(screen.calls.back(), "state ChangePlayer");
    // Comparing addresses shows that it is the configuration's own single player and not an equal
    // copy.
    EXPECT_EQ(&match.GetCurrentPlayer(), &Config().GetSinglePlayer());
    // Every later turn too, whatever the placement.
    for (bool correct : { false, true }) {
        // PlayTurn needs a card to play, so the loop stops if the tutorial deck ends first.
        if (match.GetState() != State::ChangePlayer)
            break;
        PlayTurn(match, correct);
        EXPECT_EQ(&match.GetCurrentPlayer(), &Config().GetSinglePlayer());
    }
    app->SetTutorial(false);
}

TEST_F(MatchTest, TwoPlayersTwoRounds)
{
    StartApp();
    AddPlayers(2);
    Config().SetNumRounds(2);
    Config().GetPlayers()[0].SetScore(7); // a new match resets the scores
    prefs.reads.clear();
    Match match(Config(), screen);
    // Two players times two rounds; the initial card is already out.
    EXPECT_EQ(match.GetDeck().size(), 4u);
    EXPECT_EQ(Config().GetPlayers()[0].GetScore(), 0);

    // The initial card is laid; nobody's turn changes.
    match.SetState(State::ChangePlayer);
    EXPECT_EQ(match.GetCurrentPlayerIndex(), 0);
    EXPECT_EQ(match.GetCurrentRoundIndex(), 0);
    EXPECT_EQ(screen.calls.back(), "state ChangePlayer");

    // player 0 right, player 1 wrong, player 0 right, player 1 right.
    const std::pair<int, bool> turns[] = { { 0, true }, { 1, false }, { 0, true }, { 1, true } };
    int round = 0;
    for (const auto& [player, correct] : turns) {
        EXPECT_EQ(match.GetCurrentPlayerIndex(), player);
        EXPECT_EQ(match.GetCurrentRoundIndex(), round);
        EXPECT_EQ(&match.GetCurrentPlayer(), &Config().GetPlayers()[static_cast<size_t>(player)]);
        screen.calls.clear();
        // Taken before the turn, because PlayTurn ends with the next card drawn or none.
        std::string year = match.GetCurrentCard()->GetYearAsString();
        PlayTurn(match, correct);
        ASSERT_GE(screen.calls.size(), 3u);
        // The first three calls come from ShowingCard: the overlay stops catching touches before
        // the card is filled in and its entry animation starts.
        EXPECT_EQ(screen.calls[0], "touches off");
        EXPECT_EQ(screen.calls[1], "card " + year + " 'P" + std::to_string(player) + "'");
        EXPECT_EQ(screen.calls[2], "enter");
        // Adds 0 after player 0 and 1 after player 1, giving rounds 0, 0, 1, 1. This works for two
        // players only.
        round += player;
    }
    EXPECT_EQ(match.GetState(), State::Finish);
    EXPECT_EQ(match.GetCurrentRoundIndex(), 1);
    EXPECT_EQ(match.GetCurrentPlayerIndex(), 1);
    EXPECT_EQ(match.GetCurrentCard(), nullptr);
    EXPECT_EQ(Config().GetPlayers()[0].GetScore(), 2);
    EXPECT_EQ(Config().GetPlayers()[1].GetScore(), 1);
    EXPECT_EQ(Config().GetMaxScore(), 2);
    // The last ChangePlayer ends the match; the tutorial hears Finish first.
    std::vector<std::string> tail(screen.calls.end() - 5, screen.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string> { "scores final", "destroy selectors", "hide card", "state Finish",
                                                "state ChangePlayer" }));
    // The finished match goes to the application once (which keeps no record
    // of a multiplayer match: the game's own tests show that).
    EXPECT_EQ(app->finishedMatchScores.size(), 1u);
}

TEST_F(MatchTest, TurnsAndHandOversOfAThreePlayerMatch)
{
    StartApp();
    AddPlayers(3);
    Config().SetNumRounds(2);
    Match match(Config(), screen);
    match.SetState(State::ChangePlayer);
    std::vector<std::pair<int, int>> turns;
    while (match.GetState() != State::Finish) {
        // Noted before the turn is played, as PlayTurn advances both indices.
        turns.emplace_back(match.GetCurrentPlayerIndex(), match.GetCurrentRoundIndex());
        PlayTurn(match, false);
    }
    // The player index moves fastest and the round rises when it wraps. Wrong placements pass the
    // turn on just as right ones do.
    EXPECT_EQ(turns, (std::vector<std::pair<int, int>> { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 } }));
    // ChangePlayer is set seven times, once after the initial card and once after each of six
    // turns; the last finishes the match instead of handing over.
    EXPECT_EQ(std::count(screen.calls.begin(), screen.calls.end(), "handover"), 6);
}

TEST_F(MatchTest, StateEntryActions)
{
    StartApp();
    AddPlayers(2);
    Match match(Config(), screen);
    match.SetState(State::ChangePlayer);
    screen.calls.clear();
    // ShowingCard is skipped and both results are set in a row, since SetState accepts these jumps
    // and each state's entry calls can be seen alone.
    match.SetState(State::Select);
    EXPECT_EQ(screen.calls, (std::vector<std::string> { "selectors on", "state Select" }));
    screen.calls.clear();
    match.SetState(State::Correct);
    EXPECT_EQ(screen.calls, (std::vector<std::string> { "result correct", "state Correct" }));
    screen.calls.clear();
    match.SetState(State::Incorrect);
    EXPECT_EQ(screen.calls, (std::vector<std::string> { "result incorrect", "state Incorrect" }));
    screen.calls.clear();
    match.SetState(State::ChangePlayer);
    EXPECT_EQ(screen.calls, (std::vector<std::string> { "handover", "state ChangePlayer" }));
    EXPECT_EQ(match.GetCurrentPlayerIndex(), 1);
    // CheckCard was not called, so the point comes from entering Correct, and entering Incorrect
    // afterwards does not take it back.
    EXPECT_EQ(Config().GetPlayers()[0].GetScore(), 1);
}

TEST_F(MatchTest, CheckCardIsStrictOnBothSides)
{
    StartApp();
    Match match(Config(), screen);
    // Pins the year of the dealt card, which is otherwise a random draw, so the table below can be
    // written around 1969.
    match.GetCurrentCard()->SetYear(1969);
    auto at = [](int year) {
        auto card = std::make_shared<Card>("n", "adn", Category::Id::User, std::string(), true);
        card->SetYear(year);
        return card;
    };
    struct Case {
        int before; // 0: end of the timeline
        int after;
        bool correct;
    };
    // 1968 and 1970 enclose 1969, but an equal year on either side is wrong, as are neighbours in
    // reverse order. With no neighbours at all the card fits.
    const Case cases[] = {
        { 0, 0, true },        { 0, 1970, true },      { 0, 1969, false },    { 0, 1968, false },
        { 1968, 0, true },     { 1969, 0, false },     { 1970, 0, false },    { 1968, 1970, true },
        { 1969, 1970, false }, { 1968, 1969, false },  { 1970, 1968, false },
    };
    for (const Case& c : cases) {
        // Both cards are held in named pointers so the raw pointers stay valid during CheckCard.
        // For year 0 the card is made but null is passed.
        auto before = at(c.before);
        auto after = at(c.after);
        EXPECT_EQ(match.CheckCard(c.before ? before.get() : nullptr, c.after ? after.get() : nullptr), c.correct)
            << c.before << " | " << c.after;
    }
}

TEST_F(MatchTest, OneCardDeckFinishesAfterTheInitialCard)
{
    // Stored before StartApp, because the catalogue is built from the store during the start.
    StoreUserCard(0, "Only", 1950);
    StartApp();
    Config().SetCategories({ Category::Id::User });
    Config().SetNumRounds(3);
    Match match(Config(), screen);
    // The only card becomes the initial one, leaving none for a turn, so the 3 rounds asked for
    // drop to 0.
    EXPECT_EQ(Config().GetNumRounds(), 0);
    EXPECT_EQ(match.GetState(), State::InitialCard);
    EXPECT_EQ(match.GetCurrentCard()->GetDescription(), "Only");
    match.SetState(State::ChangePlayer);
    EXPECT_EQ(match.GetState(), State::Finish);
    EXPECT_EQ(match.GetSinglePlayerScore(), 0);
    // A match without a single turn is still handed over as finished, with score 0.
    EXPECT_EQ(app->finishedMatchScores, std::vector<int> { 0 });
}

TEST_F(MatchTest, EmptyDeckGoesStraightToFinish)
{
    StartApp();
    Config().SetCategories({ Category::Id::User }); // no user card at all
    Match match(Config(), screen);
    EXPECT_EQ(match.GetState(), State::Finish);
    EXPECT_EQ(match.GetCurrentCard(), nullptr);
    // Finish is reached inside the handling of Start, so no card line appears and Start is again
    // reported last.
    EXPECT_EQ(screen.calls, (std::vector<std::string> { "header none", "scores final", "destroy selectors", "hide card",
                                                        "state Finish", "state Start" }));
    // Two missing neighbours would accept a card, but here there is no current card to place.
    EXPECT_FALSE(match.CheckCard(nullptr, nullptr));
    EXPECT_EQ(app->finishedMatchScores, std::vector<int> { 0 });
    // A stray ChangePlayer from the screen stays in Finish.
    match.SetState(State::ChangePlayer);
    EXPECT_EQ(match.GetState(), State::Finish);
}

TEST_F(MatchTest, TutorialMatchDealsTheTutorialDeckAndRecordsNothing)
{
    StartApp();
    // Set before the match is built, since the deck is chosen at that point.
    app->SetTutorial(true);
    Config().SetNumRounds(5);
    Match match(Config(), screen);
    EXPECT_EQ(match.GetCurrentCard()->GetYear(), 1980);
    // The tutorial deck is fixed at three cards in year order, so the 5 rounds configured have no
    // effect on its size.
    ASSERT_EQ(match.GetDeck().size(), 2u);
    EXPECT_EQ(match.GetDeck()[0]->GetYear(), 2007);
    EXPECT_EQ(match.GetDeck()[1]->GetYear(), 2011);
    match.SetState(State::ChangePlayer);
    PlayTurn(match, true);
    PlayTurn(match, true);
    EXPECT_EQ(match.GetState(), State::Finish);
    EXPECT_EQ(match.GetSinglePlayerScore(), 2);
    // Unlike an ordinary match, even a completed tutorial is not handed to the application.
    EXPECT_TRUE(app->finishedMatchScores.empty());
    EXPECT_EQ(std::count(screen.calls.begin(), screen.calls.end(), "scores final"), 0);
    EXPECT_EQ(screen.calls.back(), "state ChangePlayer");
    EXPECT_EQ(Config().GetNumRounds(), 5); // the tutorial does not touch the rounds
}

TEST_F(MatchTest, ExtractNextCardTakesFromTheFront)
{
    StartApp();
    Config().SetNumRounds(3);
    Match match(Config(), screen);
    // A copy, because each extraction shortens the match's own deck.
    CardList deck = match.GetDeck();
    EXPECT_EQ(match.ExtractNextCard(), deck[0]);
    EXPECT_EQ(match.ExtractNextCard(), deck[1]);
    EXPECT_EQ(match.ExtractNextCard(), deck[2]);
    // An exhausted deck gives null rather than an error.
    EXPECT_EQ(match.ExtractNextCard(), nullptr);
}

}

namespace {

TEST_F(MatchTest, ADailyMatchDealsTheDaysDeckInEveryLanguageAndRecordsEveryCard)
{
    StartApp();
    // Own cards and the category choice play no part in the daily deck.
    Config().SetCategorySelected(Category::Id::Art, false);
    std::vector<std::pair<int, std::string>> firstLanguage;
    for (VestrelLanguage language : { VestrelLanguage::English, VestrelLanguage::Spanish, VestrelLanguage::French,
                                      VestrelLanguage::SimplifiedChinese }) {
        app->SetLanguage(language);
        Config().SetDailyMode("2027-01-03");
        Match match(Config(), screen);
        // Year and icon identify a card here, as its text may differ between languages. The
        // initial card goes first, then the deck in dealing order.
        std::vector<std::pair<int, std::string>> dealt = { { match.GetCurrentCard()->GetYear(),
                                                            match.GetCurrentCard()->GetIconName() } };
        for (const auto& card : match.GetDeck())
            dealt.push_back({ card->GetYear(), card->GetIconName() });
        ASSERT_EQ(dealt.size(), size_t(DailyDeck::DAILY_CARDS + 1));
        // The first pass sets the reference, so the comparison starts to matter with the second
        // language.
        if (firstLanguage.empty())
            firstLanguage = dealt;
        EXPECT_EQ(dealt, firstLanguage) << "the same cards in every language";

        match.SetState(State::ChangePlayer);
        // Turns 0, 3, 6 and so on are placed wrong. The 6 right answers expected below depend on
        // DAILY_CARDS.
        for (int turn = 0; turn < DailyDeck::DAILY_CARDS; ++turn)
            PlayTurn(match, turn % 3 != 0);
        EXPECT_EQ(match.GetState(), State::Finish);
        const MatchRecord record = match.MakeRecord("2027-01-03", true);
        EXPECT_EQ(record.mode, MatchRecord::Mode::Daily);
        // The record covers the placed cards only, one fewer than were dealt.
        ASSERT_EQ(record.cards.size(), size_t(DailyDeck::DAILY_CARDS));
        EXPECT_EQ(record.Right(), 6);
        EXPECT_EQ(record.scores, std::vector<int> { 6 });
        // Index 0 of the dealt list is the initial card, so the first recorded card matches index
        // 1.
        EXPECT_EQ(record.cards[0].year, firstLanguage[1].first);
    }
}

}
