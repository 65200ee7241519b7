// A match in progress kept in the store: written after every placement, taken
// up again with the same deck, timeline, misses, scores and turn, gone once
// the match is over, never written for a tutorial, and an unreadable stored
// match dropped whole.
#include "ModelTestSupport.h"

#include "model/SavedMatch.h"

namespace {

using State = Match::State;
using modeltest::RecordingListener;

// Plays matches through Config() and a listener, lets them write themselves to prefs, then reads
// the stored match back with SavedMatch::Load and hands it to the three-argument Match
// constructor. The tests compare the resumed match with the one that was played. Both matches of a
// test share one Config, so the roster, mode and scores found there after a resume are those the
// later constructor put in place; a test that needs the earlier values has to copy them first.
class SavedMatchTest : public modeltest::AppFixture {
protected:
    void AddPlayers(int count)
    {
        Config().SetMultiplayerMode();
        for (int i = 0; i < count; ++i)
            Config().AddPlayer(Player("P" + std::to_string(i), Player::GetAvailableColor(i)));
    }
    // The initial card laid, as the screen lays it on the first touch.
    void LayInitialCard(Match& match)
    {
        match.PlaceInitialCard();
        match.SetState(State::ChangePlayer);
    }
    // Gives the timeline's cards in timeline order as plain pointers, so comparing two results
    // asks for the same card objects, not for cards that look alike. The pointers own nothing and
    // are good only while something else holds the cards.
    static std::vector<const Card*> Cards(const Match& match)
    {
        std::vector<const Card*> out;
        for (const Match::Placement& p : match.GetTimeline())
            out.push_back(p.card.get());
        return out;
    }
    // Looks for the key prefix instead of named keys, so a single key left behind is enough to
    // fail a test that expects the match to be gone.
    bool AnyMatchKey() { return !prefs.KeysWithPrefix(SavedMatch::KEY_PREFIX).empty(); }

    RecordingListener screen;
};

TEST_F(SavedMatchTest, AResumedMatchGoesOnExactlyAsTheInterruptedOneWould)
{
    StartApp();
    AddPlayers(3);
    Config().SetNumRounds(3);
    Match played(Config(), screen);
    LayInitialCard(played);
    // Three turns: right, wrong, right; each placement is stored at its verdict.
    for (bool correct : { true, false, true })
        modeltest::PlayTurn(played, correct);
    // The fourth turn is walked by hand to stop at its verdict, before the hand-over. That is the
    // moment the resume has to pick up: the verdict has fallen, but the next player is not yet up.
    played.SetState(State::ShowingCard);
    played.SetState(State::Select);
    played.SetState(State::Incorrect);
    // The store holds the match as it stands after that last verdict.
    std::vector<int> scores;
    // Copied as numbers because the players belong to the Config both matches share; after the
    // roster is replaced below, the played match's scores could no longer be read from it.
    for (const Player& p : Config().GetPlayers())
        scores.push_back(p.GetScore());
    std::vector<const Card*> timeline = Cards(played);
    CardList misses = played.GetMisses();
    CardList deck = played.GetDeck();
    // The initial card and the two right answers make 3 in the timeline; the wrong answer of the
    // second turn and the one just given make 2 misses.
    ASSERT_EQ(timeline.size(), 3u);
    ASSERT_EQ(misses.size(), 2u);

    std::optional<SavedMatch> saved = SavedMatch::Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->kind, SavedMatch::KIND_STANDARD);
    EXPECT_EQ(saved->mode, GameMode::Id::MultiStandard);
    EXPECT_EQ(saved->rounds, 3);
    ASSERT_EQ(saved->roster.size(), 3u);
    EXPECT_EQ(saved->timeline.front().owner, -1) << "the initial card is nobody's";
    EXPECT_EQ(saved->timeline[1].owner, 0);

    // The next start: the roster as the store has it is replaced by the match's own.
    Config().SetPlayers({});
    // With the roster emptied and another mode set, the three players, their scores and
    // MultiStandard can only come from the saved match.
    Config().SetSinglePlayerMode();
    // A listener of its own, so its list of calls starts empty and shows what the resumed match
    // alone reported.
    RecordingListener again;
    Match resumed(Config(), again, *saved);
    // The constructor restores the match but takes no step in it; the turn moves on when
    // ResumeTurn is called.
    EXPECT_TRUE(resumed.IsWaitingToResume());
    EXPECT_TRUE(again.calls.empty()) << "nothing shows before the screen laid the timeline out";
    EXPECT_EQ(Config().GetGameMode(), GameMode::Id::MultiStandard);
    EXPECT_EQ(Cards(resumed), timeline);
    EXPECT_EQ(resumed.GetMisses(), misses);
    EXPECT_EQ(resumed.GetDeck(), deck);
    for (size_t i = 0; i < scores.size(); ++i)
        EXPECT_EQ(Config().GetPlayers()[i].GetScore(), scores[i]) << i;

    // Both go on to the same next turn.
    played.SetState(State::ChangePlayer);
    // ResumeTurn takes the step the played match took one line earlier with SetState, so from here
    // the two can be compared directly.
    resumed.ResumeTurn();
    EXPECT_EQ(resumed.GetState(), State::ChangePlayer);
    EXPECT_EQ(resumed.GetCurrentCard(), played.GetCurrentCard());
    EXPECT_EQ(resumed.GetCurrentPlayerIndex(), played.GetCurrentPlayerIndex());
    EXPECT_EQ(resumed.GetCurrentRoundIndex(), played.GetCurrentRoundIndex());
    EXPECT_EQ(resumed.GetCurrentPlayerIndex(), 1) << "the fourth turn is the second player's, round two";
    // Four turns have their verdict and three players share a round: 4 / 3 gives round index 1,
    // and the remainder 1 is the player's index.
    EXPECT_EQ(resumed.GetCurrentRoundIndex(), 1);
}

TEST_F(SavedMatchTest, ADailyMatchIsTakenUpAsThatDaysMatchWithItsHistory)
{
    StartApp();
    Config().SetDailyMode("2027-01-03");
    Match played(Config(), screen);
    LayInitialCard(played);
    modeltest::PlayTurn(played, true);
    modeltest::PlayTurn(played, false);
    std::optional<SavedMatch> saved = SavedMatch::Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->kind, SavedMatch::KIND_DAILY);
    EXPECT_EQ(saved->date, "2027-01-03");
    // One verdict per turn in playing order; laying the initial card adds none, so two turns give
    // two entries.
    EXPECT_EQ(saved->verdicts, (std::vector<bool> { true, false }));

    // Leaves the daily mode, so the mode and the date checked below must have been set again by
    // the resumed match.
    Config().SetSinglePlayerMode();
    Match resumed(Config(), screen, *saved);
    EXPECT_TRUE(Config().IsDaily());
    EXPECT_EQ(Config().GetDailyDate(), "2027-01-03");
    EXPECT_EQ(resumed.GetOutcomes(), played.GetOutcomes()) << "the history gets the same cards in the same order";
    // The day's cards are dealt anew (no bag holds them): the same years, in the same order.
    resumed.ResumeTurn();
    auto years = [](const CardList& cards) {
        std::vector<int> out;
        for (const auto& card : cards)
            out.push_back(card->GetYear());
        return out;
    };
    // PlayTurn has already brought the played match to its next card, so only the resumed one
    // needed a step before the two are compared.
    EXPECT_EQ(resumed.GetCurrentCard()->GetYear(), played.GetCurrentCard()->GetYear());
    EXPECT_EQ(years(resumed.GetDeck()), years(played.GetDeck()));
}

TEST_F(SavedMatchTest, AMatchWithNothingPlacedStartsOverWithTheStoredDeck)
{
    StartApp();
    Config().SetNumRounds(2);
    Match first(Config(), screen);
    // The card to be laid first is already out of the deck when the constructor returns, so it is
    // remembered apart from the rest.
    const Card* initial = first.GetCurrentCard().get();
    CardList rest = first.GetDeck();
    // Nothing but the constructor has run so far, so a new match has to be stored as soon as it is
    // dealt, not at its first placement.
    std::optional<SavedMatch> saved = SavedMatch::Load();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->timeline.empty());
    // An empty timeline leaves nothing to lay out, so this match begins at InitialCard and needs
    // no ResumeTurn, yet with the stored cards in the stored order.
    Match again(Config(), screen, *saved);
    EXPECT_FALSE(again.IsWaitingToResume());
    EXPECT_EQ(again.GetState(), State::InitialCard);
    EXPECT_EQ(again.GetCurrentCard().get(), initial);
    EXPECT_EQ(again.GetDeck(), rest);
}

TEST_F(SavedMatchTest, NothingIsLeftOnceTheMatchIsOverOrLeftAndATutorialIsNeverStored)
{
    StartApp();
    Config().SetNumRounds(2);
    {
        Match match(Config(), screen);
        LayInitialCard(match);
        EXPECT_TRUE(AnyMatchKey());
        modeltest::PlayTurn(match, true);
        // The second turn of two rounds ends the match, and its verdict must remove the keys
        // instead of writing them once more.
        modeltest::PlayTurn(match, false);
        EXPECT_EQ(match.GetState(), State::Finish);
        EXPECT_FALSE(AnyMatchKey()) << "finished";
    }
    {
        Match match(Config(), screen);
        LayInitialCard(match);
        // Abandon is called on the class, not on the match: it clears the store and needs no Match
        // object to do so.
        Match::Abandon();
        EXPECT_FALSE(AnyMatchKey()) << "left";
    }
    // Set before the Match is built, since the constructor already stores an ordinary match. The
    // turn played below covers the write at a verdict as well.
    app->SetTutorial(true);
    Match tutorial(Config(), screen);
    LayInitialCard(tutorial);
    modeltest::PlayTurn(tutorial, true);
    EXPECT_FALSE(AnyMatchKey()) << "a tutorial";
}

TEST_F(SavedMatchTest, AnUnreadableStoredMatchIsDroppedWhole)
{
    StartApp();
    Config().SetNumRounds(2);
    Match match(Config(), screen);
    LayInitialCard(match);
    modeltest::PlayTurn(match, true);
    // A copy of the intact match to start each case from, because a refused Load removes the keys.
    std::map<std::string, std::string> good;
    for (const std::string& key : prefs.KeysWithPrefix(SavedMatch::KEY_PREFIX))
        good[key] = prefs.GetString(key);
    // Shows that the untouched match loads; without this, the cases below could be refused for
    // some other reason than the value they change.
    ASSERT_TRUE(SavedMatch::Load());

    struct Case {
        const char* key;
        const char* value; // nullptr: the key is missing
    };
    for (Case c : { Case { "match/format", "2" }, Case { "match/mode", "chess" }, Case { "match/seed", "x" },
                    Case { "match/rounds", nullptr }, Case { "match/categories", "0,99" },
                    Case { "match/deck", "12:" }, Case { "match/timeline", "1969:0" },
                    Case { "match/misses", "a:b" }, Case { "match/turn", "3,0,0" }, Case { "match/turn", "0,0" },
                    Case { "match/players", "1" }, Case { "match/verdicts", "1,x" },
                    Case { "match/mode", "solodaily" } }) {
        SCOPED_TRACE(std::string(c.key) + " = " + (c.value ? c.value : "(missing)"));
        for (const auto& [key, value] : good)
            prefs.SetString(key, value);
        // The copy holds strings, so these three are written again as numbers. The case's own
        // change has to come after them: put earlier, a deleted match/rounds would be back before
        // Load runs.
        prefs.SetInt("match/format", SavedMatch::FORMAT);
        prefs.SetInt("match/rounds", 2);
        prefs.SetInt("match/players", 0);
        if (c.value)
            prefs.SetString(c.key, c.value);
        else
            prefs.DeleteKey(c.key);
        EXPECT_FALSE(SavedMatch::Load());
        EXPECT_FALSE(AnyMatchKey()) << "every key of it went";
    }
}

TEST_F(SavedMatchTest, ACardTheCatalogueNoLongerHasDealsANewMatchInstead)
{
    StartApp();
    Config().SetNumRounds(2);
    Match match(Config(), screen);
    LayInitialCard(match);
    std::optional<SavedMatch> saved = SavedMatch::Load();
    ASSERT_TRUE(saved);
    // Points the first card of the deck at a place the catalogue does not have. The change is made
    // in the loaded copy; the store itself stays readable.
    saved->deck.front().index = 999;
    // The saved match has its initial card laid and would otherwise wait to resume, so an empty
    // timeline at InitialCard shows that none of it was taken over.
    Match fresh(Config(), screen, *saved);
    EXPECT_FALSE(fresh.IsWaitingToResume());
    EXPECT_EQ(fresh.GetState(), State::InitialCard);
    EXPECT_TRUE(fresh.GetTimeline().empty());
}

}
