// Working out the statistics from the history.
#include "model/MatchStatistics.h"

#include "model/DailyDeck.h"

#include <algorithm>
#include <charconv>

namespace {

// Combines the summary of folded matches with the kept records and the daily results into the
// figures to display. Totals come from adding each record to a copy of the summary, while the
// recent scores come from the kept records alone and rely on their being passed oldest first.
// Streaks are found by turning dates into day numbers, so neighbouring days differ by 1 across
// month ends. The conversion reads fixed positions and needs a date of ten characters, which the
// caller checks.
std::int64_t DayOf(const std::string& date) {
    int y = 0, m = 0, d = 0;
    std::from_chars(date.data(), date.data() + 4, y);
    std::from_chars(date.data() + 5, date.data() + 7, m);
    std::from_chars(date.data() + 8, date.data() + 10, d);
    return DailyDeck::DayNumber(y, m, d);
}

}

MatchStatistics MatchStatistics::Of(const std::vector<MatchRecord>& records, const HistorySummary& older,
                                    const std::vector<DailyResult>& daily, std::int64_t today) {
    MatchStatistics s;
    // 1. Everything counted: the summary of older matches plus the kept ones.
    HistorySummary all = older;
    for (const MatchRecord& r : records) {
        all.Add(r);
        if (r.mode != MatchRecord::Mode::Multi) {
            s.lastScores.push_back(r.BestScore());
        }
    }
    s.matchesPlayed = all.matches;
    s.soloMatches = all.soloMatches;
    s.soloBest = all.soloBest;
    s.soloAverage = all.soloMatches > 0 ? double(all.soloScoreSum) / all.soloMatches : 0.0;
    // With 35 scores the first 5 are erased. Without the size test, a shorter list would put the
    // end of the erased range before its beginning.
    if (s.lastScores.size() > size_t(CHART_SCORES)) {
        s.lastScores.erase(s.lastScores.begin(), s.lastScores.end() - CHART_SCORES);
    }
    for (Category::Id id : Category::REGISTRATION_ORDER) {
        if (const auto it = all.byCategory.find(id); it != all.byCategory.end()) {
            s.byCategory.push_back({int(id), it->second.first, it->second.second});
        }
    }
    for (const auto& [century, rw] : all.byCentury) {
        s.byCentury.push_back({century, rw.first, rw.second});
    }
    // 2. Streaks: runs of days in a row with a daily played.
    std::vector<std::int64_t> days;
    for (const DailyResult& d : daily) {
        if (d.date.size() == 10) {
            days.push_back(DayOf(d.date));
        }
    }
    std::sort(days.begin(), days.end());
    // A repeated day would have a difference of 0 and break a run, so duplicates go before
    // counting.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    s.dailyPlayed = int(days.size());
    int run = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        // Days 5, 6, 7 and 10 give runs of 1, 2, 3 and 1. After the loop, run belongs to the
        // latest day, which is what the current streak needs.
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        s.longestStreak = std::max(s.longestStreak, run);
    }
    // The current run must reach today, or yesterday while today is unplayed.
    if (!days.empty() && (days.back() == today || days.back() == today - 1)) {
        s.currentStreak = run;
    }
    return s;
}
