// The daily deck's derivation, the match history's stored form and bound, the
// one-try-a-day rule, and the statistics worked out from a seeded history.
#include "engine/MemoryPreferences.h"
#include "model/DailyDeck.h"
#include "model/MatchHistory.h"
#include "model/MatchStatistics.h"
#include "model/catalogue/CatalogueData.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DailyDeckTest, DatesAndDayNumbersRoundTrip) {
    struct Case {
        int y, m, d;
        std::int64_t day;
    };
    // Days count from 1 January 1970, so the day before is -1. The other rows cover a leap day and
    // the year 2100, which is not a leap year: its 1 March comes right after 28 February.
    for (const Case& c : {Case{1970, 1, 1, 0}, Case{2000, 2, 29, 11016}, Case{2027, 1, 3, 20821},
                          Case{1969, 12, 31, -1}, Case{2100, 3, 1, 47541}}) {
        EXPECT_EQ(DailyDeck::DayNumber(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
        const engine::LocalDateTime back = DailyDeck::FromDayNumber(c.day);
        // The two are compared as date keys, so only year, month and day matter and not the time
        // of day.
        EXPECT_EQ(DailyDeck::DateKey(back), DailyDeck::DateKey({c.y, c.m, c.d, 0, 0, 0}));
    }
    EXPECT_EQ(DailyDeck::DateKey({2027, 1, 3, 23, 59, 59}), "2027-01-03");
    // The derivation's hash is the published FNV-1a.
    EXPECT_EQ(DailyDeck::Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(DailyDeck::Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
}

TEST(DailyDeckTest, EachDayDealsItsOwnDeckOfDistinctYears) {
    const auto catalogue = GetBuiltInCatalogue();
    std::vector<std::vector<int>> days;
    // The end date is left out, so this runs from 25 December to 24 January: 31 decks, across a
    // change of year.
    for (std::int64_t day = DailyDeck::DayNumber(2026, 12, 25); day < DailyDeck::DayNumber(2027, 1, 25); ++day) {
        const std::string date = DailyDeck::DateKey(DailyDeck::FromDayNumber(day));
        const std::vector<int> deck = DailyDeck::Indices(date);
        // The same every time it is asked (any device, any store).
        EXPECT_EQ(DailyDeck::Indices(date), deck) << date;
        ASSERT_EQ(deck.size(), size_t(DailyDeck::DAILY_CARDS + 1)) << date;
        std::set<int> years;
        for (int i : deck) {
            // The range is checked before the index is used, since indexing the catalogue does no
            // check of its own.
            ASSERT_GE(i, 0);
            ASSERT_LT(i, int(catalogue.size()));
            years.insert(catalogue[size_t(i)].year);
        }
        // The set drops a repeated year, so the sizes agree only when all the cards have different
        // years.
        EXPECT_EQ(years.size(), deck.size()) << date << ": one card per year";
        if (!days.empty()) {
            EXPECT_NE(deck, days.back()) << date << " deals yesterday's deck";
        }
        days.push_back(deck);
    }
    // A catalogue of fewer years than a deck needs gives one card per year.
    const std::vector<CatalogueRecord> small(catalogue.begin(), catalogue.begin() + 5);
    // The years are counted, not taken to be five, because two of the five records may share one.
    std::set<int> smallYears;
    for (const auto& r : small) {
        smallYears.insert(r.year);
    }
    EXPECT_EQ(DailyDeck::Indices("2027-01-03", small).size(), smallYears.size());
}

// Builds a finished or unfinished record for the tests below; categories are the same in all of
// them and there is one score unless a test replaces it.
MatchRecord Record(const std::string& date, MatchRecord::Mode mode, int score, std::vector<CardOutcome> cards = {}) {
    MatchRecord r;
    r.date = date;
    r.mode = mode;
    // The size is read before the cards are moved into the record; after the move the parameter
    // may be empty.
    r.rounds = int(cards.size());
    r.categories = {Category::Id::Art, Category::Id::Sports};
    r.scores = {score};
    r.cards = std::move(cards);
    return r;
}

TEST(MatchRecordTest, LinesRoundTripAndBadLinesReadAsNothing) {
    // This record holds what the simpler ones lack: a year before Christ with its minus sign,
    // several scores and an unfinished match. Each has to come back from the stored line
    // unchanged.
    MatchRecord r = Record("2027-01-03", MatchRecord::Mode::Multi, 3,
                           {{Category::Id::Art, 1173, true}, {Category::Id::Sports, -500, false}});
    r.scores = {3, 1, 0};
    r.finished = false;
    EXPECT_EQ(MatchRecord::Decode(r.Encode()), r);
    // After the empty line, each row spoils one thing: the leading number, a date without its
    // zeros, the mode, a number that is no number, a category name, a negative score, and a card
    // whose last part is missing or is 2. Decode gives nothing for any of them.
    for (const char* bad : {"", "2|2027-01-03|solo|3|1|||", "1|2027-1-3|solo|3|1|||", "1|2027-01-03|duel|3|1|||",
                            "1|2027-01-03|solo|x|1|||", "1|2027-01-03|solo|3|1|Nope||", "1|2027-01-03|solo|3|1||-1|",
                            "1|2027-01-03|solo|3|1|||Art:1900", "1|2027-01-03|solo|3|1|||Art:1900:2"}) {
        EXPECT_FALSE(MatchRecord::Decode(bad)) << bad;
    }
}

TEST(MatchHistoryTest, KeepsTheLastThousandAndCountsTheOlderOnes) {
    engine::MemoryPreferences store;
    MatchHistory history(store);
    // Five matches more than the limit. Scores run 0 to 6 and start over, so the five oldest have
    // 0, 1, 2, 3 and 4 and the first one kept has 5.
    for (int i = 0; i < MatchHistory::MAX_RECORDS + 5; ++i) {
        history.Add(Record("2027-01-03", MatchRecord::Mode::Solo, i % 7, {{Category::Id::Art, 1900 + i % 3, i % 2 == 0}}));
    }
    const std::vector<MatchRecord> kept = history.Records();
    ASSERT_EQ(kept.size(), size_t(MatchHistory::MAX_RECORDS));
    EXPECT_EQ(kept.front().scores[0], 5 % 7) << "the oldest five were folded";
    const HistorySummary older = history.Summary();
    // The summary covers only the records that were dropped: their sum is 10 and their best is 4,
    // although 6 occurs among those kept.
    EXPECT_EQ(older.matches, 5);
    EXPECT_EQ(older.soloScoreSum, 0 + 1 + 2 + 3 + 4);
    EXPECT_EQ(older.soloBest, 4);
    EXPECT_EQ(HistorySummary::Decode(older.Encode()), older);
    const MatchStatistics stats = MatchStatistics::Of(kept, older, {}, 0);
    // The statistics join both parts: the count includes the five folded matches, while the best
    // score, 6, comes from the kept records.
    EXPECT_EQ(stats.matchesPlayed, MatchHistory::MAX_RECORDS + 5);
    EXPECT_EQ(stats.soloBest, 6);
    EXPECT_EQ(stats.lastScores.size(), size_t(MatchStatistics::CHART_SCORES));
}

TEST(MatchHistoryTest, AnUnreadableRecordIsSetAsideAndTheRestKept) {
    engine::MemoryPreferences store;
    MatchHistory history(store);
    history.Add(Record("2027-01-01", MatchRecord::Mode::Solo, 2));
    // Plants a broken record where the second would stand and moves the next number past it, so
    // the following Add writes behind it and not over it.
    store.SetString("history/1", "garbage");
    store.SetInt("history/next", 2);
    history.Add(Record("2027-01-02", MatchRecord::Mode::Solo, 4));
    const auto kept = history.Records();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].scores[0], 4);
    // The broken text is moved to a key of its own, so it is not lost, and its old key is gone, so
    // later reads do not meet it again.
    EXPECT_EQ(store.GetString("history/unreadable/1"), "garbage");
    EXPECT_FALSE(store.HasKey("history/1"));
}

TEST(MatchHistoryTest, OneDailyTryADayAlsoWhenTheClockGoesBack) {
    engine::MemoryPreferences store;
    MatchHistory history(store);
    EXPECT_TRUE(history.CanPlayDaily("2027-01-03"));
    // Begun: the day is taken at once, before any card is placed.
    history.BeginDaily("2027-01-03");
    EXPECT_FALSE(history.CanPlayDaily("2027-01-03"));
    ASSERT_TRUE(history.Daily("2027-01-03"));
    // The day has a result before any card is placed, with no marks yet. That entry alone is
    // enough to refuse a second try.
    EXPECT_EQ(history.Daily("2027-01-03")->marks, "");
    MatchRecord daily = Record("2027-01-03", MatchRecord::Mode::Daily, 2,
                               {{Category::Id::Art, 1900, true}, {Category::Id::Art, 1950, false}, {Category::Id::Art, 2000, true}});
    daily.finished = false; // left half way: the day is used all the same
    // Adding the daily record fills in the entry that BeginDaily made: its score, one mark per
    // card and whether it was finished.
    history.Add(daily);
    struct Case {
        const char* date;
        bool canPlay;
    };
    // 2 January and 31 December were not played, yet they are refused because they lie before the
    // last day played. Otherwise setting the clock back would open another day; only a later date
    // is free.
    for (const Case& c : {Case{"2027-01-03", false}, Case{"2027-01-02", false}, Case{"2026-12-31", false},
                          Case{"2027-01-04", true}}) {
        EXPECT_EQ(history.CanPlayDaily(c.date), c.canPlay) << c.date;
    }
    const auto result = history.Daily("2027-01-03");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, 2);
    // One letter per card in the order played: right, wrong, right gives "RWR".
    EXPECT_EQ(result->marks, "RWR");
    EXPECT_FALSE(result->finished);
    // An unreadable day still counts as played.
    store.SetString("daily/2027-01-05", "??");
    EXPECT_FALSE(history.CanPlayDaily("2027-01-05"));
    EXPECT_TRUE(history.Daily("2027-01-05"));
}

TEST(MatchStatisticsTest, StreaksAcrossAMonthWithGaps) {
    // Score and marks are the same for each day, so only the dates tell the cases apart.
    auto days = [](std::initializer_list<int> januaryDays) {
        std::vector<DailyResult> results;
        for (int d : januaryDays) {
            results.push_back({DailyDeck::DateKey({2027, 1, d, 0, 0, 0}), 1, "R", true});
        }
        return results;
    };
    const std::int64_t jan = DailyDeck::DayNumber(2027, 1, 1) - 1; // jan + d is January d
    struct Case {
        std::vector<DailyResult> played;
        int today;
        int current, longest;
    };
    // A streak is a run of days without a gap. In the last row days 1 to 10 give the longest, 10;
    // 20 and 21 make a run of two, and 31 stands alone, so the current one is 1.
    const Case cases[] = {
        {{}, 10, 0, 0},
        {days({1, 2, 3, 5, 6}), 6, 2, 3},             // played today: the run ends today
        {days({1, 2, 3, 5, 6}), 7, 2, 3},             // today still open: yesterday's run holds
        {days({1, 2, 3, 5, 6}), 8, 0, 3},             // a day missed: the run is over
        {days({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21, 31}), 31, 1, 10},
    };
    for (const Case& c : cases) {
        const MatchStatistics s = MatchStatistics::Of({}, {}, c.played, jan + c.today);
        EXPECT_EQ(s.currentStreak, c.current) << "today " << c.today;
        EXPECT_EQ(s.longestStreak, c.longest) << "today " << c.today;
        EXPECT_EQ(s.dailyPlayed, int(c.played.size()));
    }
}

TEST(MatchStatisticsTest, FiguresOfASeededHistory) {
    // The four records cover all three modes, so a figure that mixes in the wrong mode comes out
    // wrong: the multi-player 9 is higher than any solo or daily score.
    const std::vector<MatchRecord> records = {
        Record("2027-01-01", MatchRecord::Mode::Solo, 4, {{Category::Id::Art, 1850, true}, {Category::Id::Sports, 1920, false}}),
        Record("2027-01-02", MatchRecord::Mode::Multi, 9, {{Category::Id::Sports, 1990, true}}),
        Record("2027-01-02", MatchRecord::Mode::Daily, 7, {{Category::Id::Art, 1899, true}, {Category::Id::Art, -44, false}}),
        Record("2027-01-03", MatchRecord::Mode::Solo, 2, {}),
    };
    const MatchStatistics s = MatchStatistics::Of(records, {}, {}, 0);
    EXPECT_EQ(s.matchesPlayed, 4);
    EXPECT_EQ(s.soloMatches, 2);
    EXPECT_EQ(s.soloBest, 4);
    // Only the two solo matches count: (4 + 2) / 2 = 3. The daily 7 is left out here and in the
    // best solo score, but it does appear among the last scores.
    EXPECT_DOUBLE_EQ(s.soloAverage, 3.0);
    EXPECT_EQ(s.lastScores, (std::vector<int>{4, 7, 2})) << "solo and daily scores, oldest first";
    ASSERT_EQ(s.byCategory.size(), 2u);
    EXPECT_EQ(s.byCategory[0].key, int(Category::Id::Art));
    // Art was right for 1850 and 1899 and wrong for -44, added up over a solo and a daily match.
    EXPECT_EQ(s.byCategory[0].right, 2);
    EXPECT_EQ(s.byCategory[0].wrong, 1);
    ASSERT_EQ(s.byCentury.size(), 3u);
    // The key is the year divided by 100, so 1850 and 1899 fall under 18 and 1920 and 1990 under
    // 19. For -44 that division would give 0, so years before Christ are counted from -1
    // downwards.
    EXPECT_EQ(s.byCentury[0].key, -1) << "44 BC is in the first century BC";
    EXPECT_EQ(s.byCentury[1].key, 18);
    EXPECT_EQ(s.byCentury[1].right, 2);
    EXPECT_EQ(s.byCentury[2].key, 19);
    EXPECT_EQ(s.byCentury[2].right, 1);
    EXPECT_EQ(s.byCentury[2].wrong, 1);
}

}
