// What the statistics screen shows, worked out from the match history: how
// many matches, the best and average solo score, the daily streaks, the last
// scores for the chart, and how often cards of each category and century were
// placed right.
#pragma once

#include "model/MatchHistory.h"

#include <cstdint>
#include <vector>

struct Accuracy {
    int key = 0; // a Category::Id value, or a century (year / 100, floored)
    int right = 0;
    int wrong = 0;
    double Share() const { return right + wrong > 0 ? double(right) / (right + wrong) : 0.0; }
};

struct MatchStatistics {
    static constexpr int CHART_SCORES = 30;

    int matchesPlayed = 0;
    int soloMatches = 0;
    int soloBest = 0;
    double soloAverage = 0;
    int dailyPlayed = 0;
    int currentStreak = 0; // days in a row up to today (or yesterday, while today is still open)
    int longestStreak = 0;
    std::vector<int> lastScores; // the last CHART_SCORES solo or daily scores, oldest first
    std::vector<Accuracy> byCategory; // categories with cards placed, in registration order
    std::vector<Accuracy> byCentury;  // centuries ascending

    static MatchStatistics Of(const std::vector<MatchRecord>& records, const HistorySummary& older,
                              const std::vector<DailyResult>& daily, std::int64_t today);
};
