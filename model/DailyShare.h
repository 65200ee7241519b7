// What the daily timeline says of a day's result, in the player's language:
// the share text (the date, the score and a mark per card in turn order, no
// card text and no year, so it spoils nothing) and the time left until the
// next day's timeline.
#pragma once

#include "engine/Device.h"
#include "model/MatchHistory.h"

#include <string>

class DailyShare {
public:
    // "🟩🟥🟩…": one square per card, green right, red wrong.
    static std::string Marks(const std::string& marks);
    // "Today's timeline, 2027-01-03: 7/10" and the marks on the next line.
    static std::string Text(const DailyResult& result);
    // "7 of 10 right".
    static std::string Score(const DailyResult& result);
    // "5 h 12 min" until the local midnight after `now`.
    static std::string TimeToNextDay(const engine::LocalDateTime& now);
};
