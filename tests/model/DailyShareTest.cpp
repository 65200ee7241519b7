// The daily timeline's share text and countdown in the four languages: the
// date, the score, a mark per card, nothing of the cards themselves.
#include "ModelTestSupport.h"

#include "model/DailyShare.h"

namespace {

class DailyShareTest : public modeltest::AppFixture { };

TEST_F(DailyShareTest, TheShareTextOfAKnownDayInEveryLanguage)
{
    StartApp();
    const DailyResult result { "2027-01-03", 7, "RRWRRRWRRW", true };
    struct Case {
        VestrelLanguage language;
        const char* text;
        const char* countdown; // at 21:48
    };
    const Case cases[] = {
        { VestrelLanguage::English, "Today’s timeline, 2027-01-03: 7/10\n🟩🟩🟥🟩🟩🟩🟥🟩🟩🟥", "2 h 12 min" },
        { VestrelLanguage::Spanish, "La línea del día, 2027-01-03: 7/10\n🟩🟩🟥🟩🟩🟩🟥🟩🟩🟥", "2 h 12 min" },
        { VestrelLanguage::French, "La frise du jour, 2027-01-03\u00A0: 7/10\n🟩🟩🟥🟩🟩🟩🟥🟩🟩🟥", "2\u00A0h 12\u00A0min" },
        { VestrelLanguage::SimplifiedChinese, "今日时间线2027-01-03：7/10\n🟩🟩🟥🟩🟩🟩🟥🟩🟩🟥", "2小时12分钟" },
    };
    for (const Case& c : cases) {
        app->SetLanguage(c.language);
        EXPECT_EQ(DailyShare::Text(result), c.text);
        EXPECT_EQ(DailyShare::TimeToNextDay({ 2027, 1, 3, 21, 48, 5 }), c.countdown);
    }
    // A minute before midnight there is still a minute to wait, never none.
    app->SetLanguage(VestrelLanguage::English);
    EXPECT_EQ(DailyShare::TimeToNextDay({ 2027, 1, 3, 23, 59, 59 }), "0 h 1 min");
    EXPECT_EQ(DailyShare::TimeToNextDay({ 2027, 1, 3, 0, 0, 0 }), "24 h 0 min");
}

}
