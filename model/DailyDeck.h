// The daily timeline's deck: one match a day, the same on every device and in
// every language on that calendar date, dealt from the built-in catalogue
// alone (never the player's own cards, whatever categories are chosen).
//
// How a day's deck is derived (keep it so: players compare their days):
//   1. The local date as text, "YYYY-MM-DD", is hashed with 64-bit FNV-1a.
//   2. The hash seeds a SplitMix64 generator.
//   3. The catalogue's records (in catalogue order: years ascending, then as
//      written) are grouped by year. DAILY_CARDS + 1 distinct years are drawn
//      by the first steps of a Fisher-Yates shuffle of the groups, each draw
//      `next() % remaining`; then, for each drawn year in draw order, one of
//      its records by `next() % records-of-that-year`.
//   4. The deck is the drawn records in draw order; the first is the
//      timeline's initial card.
// The deck depends only on the date and on the catalogue compiled into the
// game, so two builds with the same catalogue deal the same days.
#pragma once

#include "engine/Device.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct CatalogueRecord;

class DailyDeck {
public:
    // Cards to place in a daily match, besides the initial card.
    static constexpr int DAILY_CARDS = 10;

    // "YYYY-MM-DD" of a local date.
    static std::string DateKey(const engine::LocalDateTime& date);
    // The same date as a day number (days since 1970-01-01, proleptic
    // Gregorian), so days can be counted and compared.
    static std::int64_t DayNumber(int year, int month, int day);
    static std::int64_t DayNumber(const engine::LocalDateTime& date) {
        return DayNumber(date.year, date.month, date.day);
    }
    // The date of a day number.
    static engine::LocalDateTime FromDayNumber(std::int64_t day);

    // Indices into `catalogue` of that date's deck (initial card first):
    // DAILY_CARDS + 1 of distinct years, or fewer when the catalogue holds fewer years.
    static std::vector<int> Indices(const std::string& dateKey, std::span<const CatalogueRecord> catalogue);
    // The same over the game's built-in catalogue.
    static std::vector<int> Indices(const std::string& dateKey);

    // The generator of step 2, exposed for its tests.
    class SplitMix64 {
    public:
        explicit SplitMix64(std::uint64_t seed) : state(seed) {}
        std::uint64_t Next();

    private:
        std::uint64_t state;
    };
    static std::uint64_t Fnv1a64(const std::string& text);
};
