// The record of every match in the store, and of every day's daily timeline.
//
// Matches: "history/<n>" holds one MatchRecord line, n counting up from 0
// ("history/next" is the next n). At most MAX_RECORDS are kept; adding one
// more folds the oldest into "history/summary" (counts and sums only), so the
// statistics still count every match ever played. Daily results:
// "daily/<YYYY-MM-DD>" is "SCORE|MARKS|FINISHED" (marks: one R or W per card
// in turn order), never pruned (a few bytes a day), and "daily/last" the
// latest date ever played, so a clock moved back never reopens a day.
// Every change is one transaction; a line that cannot be read is moved
// aside under "history/unreadable/" with one log line and the rest is kept.
#pragma once

#include "engine/Preferences.h"
#include "model/MatchRecord.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the statistics need of matches no longer kept one by one.
struct HistorySummary {
    int matches = 0;
    int soloMatches = 0;
    int soloScoreSum = 0;
    int soloBest = 0;
    std::map<Category::Id, std::pair<int, int>> byCategory; // right, wrong
    std::map<int, std::pair<int, int>> byCentury;           // century (year / 100, floored) -> right, wrong

    void Add(const MatchRecord& record);
    std::string Encode() const;
    static std::optional<HistorySummary> Decode(std::string_view text);
    bool operator==(const HistorySummary&) const = default;
};

struct DailyResult {
    std::string date;
    int score = 0;
    std::string marks; // "RWRR…"
    bool finished = true;
};

class MatchHistory {
public:
    static constexpr int MAX_RECORDS = 1000;

    explicit MatchHistory(engine::Preferences& store) : store(store) {}

    // Stores the record (and, for a daily match, the day's result) in one transaction.
    void Add(const MatchRecord& record);
    // The kept records, oldest first (an unreadable one is moved aside).
    std::vector<MatchRecord> Records();
    HistorySummary Summary() const;

    // The day's try is taken: the day reads as played (score 0, not finished)
    // until its match is recorded, so leaving or a crash does not reopen it.
    void BeginDaily(const std::string& date);
    std::optional<DailyResult> Daily(const std::string& date) const;
    // Every stored daily result, dates ascending.
    std::vector<DailyResult> DailyResults() const;
    // A daily match can be started on that date: none was played that day,
    // and no later day was played either (a clock moved back).
    bool CanPlayDaily(const std::string& date) const;

    static std::string MarksOf(const MatchRecord& record);

private:
    engine::Preferences& store;
};
