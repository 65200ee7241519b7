// Tick counts and calendar fields; see DateTicks.h.
#include "framework/util/DateTicks.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Floor division, so moments before an epoch fall into the day (or second)
// they belong to.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days between 0001-01-01 and 0000-03-01 (the start of the shifted year the
// era arithmetic uses).
constexpr std::int64_t DAYS_FROM_MARCH_ZERO = 306;
constexpr std::int64_t DAYS_PER_ERA = 146'097;

}

std::int64_t DateTicks::FromCivil(const Civil& civil)
{
    // 1. Count years from March so the leap day is the last day of a year.
    std::int64_t year = civil.year - (civil.month <= 2 ? 1 : 0);
    std::int64_t era = FloorDiv(year, 400);
    std::int64_t yearOfEra = year - era * 400;
    std::int64_t monthFromMarch = civil.month > 2 ? civil.month - 3 : civil.month + 9;
    std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + civil.day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 2. Days since 0001-01-01, then the time of day.
    std::int64_t days = era * DAYS_PER_ERA + dayOfEra - DAYS_FROM_MARCH_ZERO;
    std::int64_t seconds = std::int64_t(civil.hour) * 3600 + std::int64_t(civil.minute) * 60 + civil.second;
    return days * TICKS_PER_DAY + seconds * TICKS_PER_SECOND + civil.tick;
}

DateTicks::Civil DateTicks::ToCivil(std::int64_t ticks)
{
    Civil civil;
    std::int64_t days = FloorDiv(ticks, TICKS_PER_DAY);
    std::int64_t tickOfDay = ticks - days * TICKS_PER_DAY;
    std::int64_t secondOfDay = tickOfDay / TICKS_PER_SECOND;
    civil.tick = int(tickOfDay % TICKS_PER_SECOND);
    civil.hour = int(secondOfDay / 3600);
    civil.minute = int(secondOfDay / 60 % 60);
    civil.second = int(secondOfDay % 60);

    // Civil date of a day count: shift to days since 0000-03-01, split into
    // 400-year eras, then find the year, the day of the year and the month.
    std::int64_t z = days + DAYS_FROM_MARCH_ZERO;
    std::int64_t era = FloorDiv(z, DAYS_PER_ERA);
    std::int64_t dayOfEra = z - era * DAYS_PER_ERA;
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    civil.day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    civil.month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    civil.year = yearOfEra + era * 400 + (civil.month <= 2 ? 1 : 0);
    return civil;
}

std::string DateTicks::FormatMinute(std::int64_t ticks)
{
    Civil civil = ToCivil(ticks);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04lld/%02d/%02d %02d:%02d", static_cast<long long>(civil.year), civil.month,
                  civil.day, civil.hour, civil.minute);
    return buffer;
}

std::int64_t DateTicks::NowUtc()
{
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    auto sinceEpoch = std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
    return UNIX_EPOCH_TICKS + sinceEpoch.count();
}

std::int64_t DateTicks::LocalOffset(std::int64_t utcTicks)
{
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - UNIX_EPOCH_TICKS, TICKS_PER_SECOND));
    std::tm local {};
    if (!localtime_r(&seconds, &local))
        return 0;
    return std::int64_t(local.tm_gmtoff) * TICKS_PER_SECOND;
}
