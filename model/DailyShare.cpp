// The daily timeline's texts.
#include "model/DailyShare.h"

#include "model/DailyDeck.h"
#include "model/Tools.h"
#include "model/catalogue/AppTextProvider.h"

#include <algorithm>

namespace {

// The cards a day's result counts: the day's deck, or what was placed when
// more (a result stored by another version).
int CardsOf(const DailyResult& result) { return std::max(int(result.marks.size()), DailyDeck::DAILY_CARDS); }

}

// Any character other than 'R' counts as wrong, so "RWR" gives green, red, green. Empty marks give
// an empty string, and Text then ends in its line break.
std::string DailyShare::Marks(const std::string& marks)
{
    std::string squares;
    for (char m : marks)
        squares += m == 'R' ? "🟩" : "🟥";
    return squares;
}

std::string DailyShare::Text(const DailyResult& result)
{
    return Tools::Fill(AppTextProvider::GetAppSpecificText("ShareResultDaily"),
                       { result.date, std::to_string(result.score), std::to_string(CardsOf(result)) })
        + "\n" + Marks(result.marks);
}

std::string DailyShare::Score(const DailyResult& result)
{
    return Tools::Fill(AppTextProvider::GetAppSpecificText("DailyScore"),
                       { std::to_string(result.score), std::to_string(CardsOf(result)) });
}

std::string DailyShare::TimeToNextDay(const engine::LocalDateTime& now)
{
    // At 18:48 this is 1440 - 1128 = 312 minutes, shown as 5 and 12. Midnight itself gives 24 and
    // 0, and the last minute of the day gives 1. The lower bound of 1 keeps an hour and minute
    // past 23:59 from showing zero or a negative time.
    const int minutes = std::max(1, 24 * 60 - (now.hour * 60 + now.minute));
    return Tools::Fill(AppTextProvider::GetAppSpecificText("DailyHoursMinutes"),
                       { std::to_string(minutes / 60), std::to_string(minutes % 60) });
}
