// Moments as counts of 100-nanosecond ticks since 0001-01-01 00:00:00 of the
// proleptic Gregorian calendar, the form the consent record stores, with the
// calendar fields of a tick count and the local offset from universal time
// as the C library knows it.
#pragma once

#include <cstdint>
#include <string>

class DateTicks {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;
    // 1970-01-01 00:00:00, where the system clock counts from.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    // 10000-01-01 00:00:00: the first moment past the last one the form holds.
    static constexpr std::int64_t MAX_TICKS = 3'155'378'976'000'000'000;

    struct Civil {
        std::int64_t year = 1;
        int month = 1, day = 1, hour = 0, minute = 0, second = 0;
        // Ticks past the whole second, 0 to 9,999,999.
        int tick = 0;
        friend bool operator==(const Civil&, const Civil&) = default;
    };

    // The tick count of a calendar moment (the fields are not checked; a day
    // 0 or a month 13 roll over as the arithmetic goes).
    static std::int64_t FromCivil(const Civil& civil);
    // The calendar fields of a tick count; counts before year 1 give years 0
    // and below.
    static Civil ToCivil(std::int64_t ticks);

    // "yyyy/MM/dd HH:mm".
    static std::string FormatMinute(std::int64_t ticks);

    // The system clock now, in universal time.
    static std::int64_t NowUtc();
    // Local time minus universal time at the universal moment `utcTicks`, in
    // ticks, from the C library's time zone rules (TZ, /etc/localtime); 0 when
    // the library cannot tell.
    static std::int64_t LocalOffset(std::int64_t utcTicks);
};
