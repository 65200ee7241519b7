// Many random matches over the real catalogue: random sizes, categories and
// placements, with the match's invariants checked after every placement.
#include "ModelTestSupport.h"

#include <map>
#include <set>

namespace {

using State = Match::State;

// Plays 300 seeded random matches against a real started catalogue and compares the match with a
// small model kept beside it. Each pass draws players, categories and a round count, builds the
// match from that configuration, then steps it through its states until it finishes. The model
// holds its own sorted timeline, the set of dealt cards, and turns and right placements per
// player. Configuration has to be complete before the match is built, because building it deals
// the deck and sets the first state.
class MatchPropertyTest : public modeltest::AppFixture { };

TEST_F(MatchPropertyTest, RandomMatchesKeepTheirInvariants)
{
    StartApp();
    // A fixed seed repeats the same draws on each run, so the match number in a failure message
    // can be replayed.
    std::mt19937 rng(20261222);
    // Draws 0 to 99, so chance(40) holds for 0 to 39.
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
    // Both bounds can be drawn.
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };

    const int MATCHES = 300;
    int reducedMatches = 0;
    int emptyMatches = 0;
    // The application outlives the passes, so up to 50 matches in a row deal from one catalogue
    // with use counts carried over.
    for (int m = 0; m < MATCHES; ++m) {
        // A random configuration; now and then the catalogue is rebuilt so use
        // counts start again from 0.
        if (m % 50 == 0)
            Bags().Initialize();
        // A fresh roster, in the store too: players are added to the roster
        // the store holds.
        while (!Config().GetPlayers().empty())
            Config().RemovePlayer(0);
        // Stays 1 in single-player mode, where the one player has index 0.
        int players = 1;
        if (chance(70)) {
            Config().SetMultiplayerMode();
            players = between(2, MatchConfig::MAX_ALLOWED_PLAYERS);
            for (int i = 0; i < players; ++i)
                Config().AddPlayer(Player("P" + std::to_string(i), Player::GetAvailableColor(i)));
        } else {
            Config().SetSinglePlayerMode();
        }
        std::vector<Category::Id> categories;
        for (Category::Id id : Category::REGISTRATION_ORDER) {
            if (chance(40))
                categories.push_back(id);
        }
        if (categories.empty())
            categories.push_back(Category::Id::Sports);
        Config().SetCategories(categories);
        int askedRounds = between(1, MatchConfig::MAX_ROUNDS + 6);
        Config().SetNumRounds(askedRounds);

        modeltest::RecordingListener screen;
        Match match(Config(), screen);
        // Read after the match is built, since a short deck lowers the configured rounds.
        const int rounds = Config().GetNumRounds();
        ASSERT_LE(rounds, askedRounds);
        if (rounds < askedRounds)
            ++reducedMatches;
        if (!match.GetCurrentCard()) {
            // The selected categories offered no card at all (only User, say).
            ++emptyMatches;
            EXPECT_EQ(match.GetState(), State::Finish);
            EXPECT_EQ(rounds, 0);
            EXPECT_TRUE(match.GetDeck().empty());
            continue;
        }
        // The initial card has already left the deck, so 3 players and 4 rounds leave 12 cards.
        ASSERT_EQ(match.GetDeck().size() + 1, static_cast<size_t>(players * rounds + 1)) << "match " << m;
        ASSERT_EQ(match.GetState(), State::InitialCard);

        std::set<const Card*> dealt { match.GetCurrentCard().get() };
        std::vector<const Card*> timeline { match.GetCurrentCard().get() };
        std::map<int, int> turns;
        std::map<int, int> correctPlacements;
        // Lays the initial card and draws the first turn's card; with nothing left to draw, the
        // loop below is skipped.
        match.SetState(State::ChangePlayer);

        while (match.GetState() != State::Finish) {
            ASSERT_EQ(match.GetState(), State::ChangePlayer);
            const Card* card = match.GetCurrentCard().get();
            ASSERT_NE(card, nullptr);
            ASSERT_TRUE(dealt.insert(card).second) << "card dealt twice: " << card->ToString();
            int player = match.GetCurrentPlayerIndex();
            ++turns[player];

            match.SetState(State::ShowingCard);
            match.SetState(State::Select);
            // Half the time the right gap, otherwise any gap.
            size_t rightGap = static_cast<size_t>(
                std::lower_bound(timeline.begin(), timeline.end(), card,
                                 [](const Card* a, const Card* b) { return a->GetYear() < b->GetYear(); })
                - timeline.begin());
            // A timeline of n cards has n + 1 gaps, so its size is a valid choice. The free draw
            // can also hit the right gap.
            size_t gap = chance(50) ? rightGap : static_cast<size_t>(between(0, static_cast<int>(timeline.size())));
            const Card* before = gap > 0 ? timeline[gap - 1] : nullptr;
            const Card* after = gap < timeline.size() ? timeline[gap] : nullptr;
            bool correct = match.CheckCard(before, after);
            // For 1950 and 1970, a 1960 card fits only gap 1. A card sharing a year with the
            // timeline would fail here at the right gap.
            ASSERT_EQ(correct, gap == rightGap) << card->ToString();
            match.SetState(correct ? State::Correct : State::Incorrect);
            if (correct) {
                timeline.insert(timeline.begin() + static_cast<std::ptrdiff_t>(gap), card);
                ++correctPlacements[player];
            }
            match.SetState(State::ChangePlayer);

            // After every placement.
            for (size_t i = 1; i < timeline.size(); ++i)
                ASSERT_LT(timeline[i - 1]->GetYear(), timeline[i]->GetYear());
            for (int p = 0; p < players; ++p) {
                const Player& who = Config().IsSinglePlayer() ? Config().GetSinglePlayer() : Config().GetPlayers()[static_cast<size_t>(p)];
                ASSERT_EQ(who.GetScore(), correctPlacements[p]) << "player " << p;
            }
        }

        for (int p = 0; p < players; ++p)
            EXPECT_EQ(turns[p], rounds) << "match " << m << " player " << p;
        EXPECT_EQ(turns.size(), static_cast<size_t>(rounds > 0 ? players : 0));
        if (rounds > 0) {
            // The indices stay on the last turn instead of wrapping to 0.
            EXPECT_EQ(match.GetCurrentRoundIndex(), rounds - 1);
            EXPECT_EQ(match.GetCurrentPlayerIndex(), players - 1);
        }
        // Finish is entered while ChangePlayer is being handled, so the listener hears it first.
        EXPECT_EQ(screen.states.back(), State::ChangePlayer);
        EXPECT_EQ(screen.states[screen.states.size() - 2], State::Finish);
    }
    // The sizes drawn do reach the rounds reduction.
    EXPECT_GT(reducedMatches, 0);
    EXPECT_LT(emptyMatches, MATCHES / 10);
}

}
