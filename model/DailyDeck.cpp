// The daily deck's derivation from the date (see DailyDeck.h for its steps).
#include "model/DailyDeck.h"

#include "model/catalogue/CatalogueData.h"

#include <cstdio>
#include <utility>

// Turns a calendar date into text, a day number and a repeatable deck of catalogue indices. The
// date text seeds the generator and each draw takes its next number, so the text's exact form and
// the order of draws both decide the deck. The day number functions are a separate pair, inverse
// to each other, and play no part in the drawing.
std::string DailyDeck::DateKey(const engine::LocalDateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::int64_t DailyDeck::DayNumber(int year, int month, int day) {
    // Days from civil (the well-known era algorithm), exact for any year.
    const std::int64_t y = std::int64_t(year) - (month <= 2 ? 1 : 0);
    // Integer division truncates toward zero, so a negative year is shifted down first: y = -1
    // gives era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Months count from March (0) to February (11), which puts the leap day last in the year.
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

engine::LocalDateTime DailyDeck::FromDayNumber(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The last correction keeps an era's final day, doe 146096, in year 399 instead of 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    engine::LocalDateTime date;
    date.day = int(doy - (153 * mp + 2) / 5 + 1);
    date.month = int(mp < 10 ? mp + 3 : mp - 9);
    date.year = int(yoe + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

std::uint64_t DailyDeck::Fnv1a64(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::uint64_t DailyDeck::SplitMix64::Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::vector<int> DailyDeck::Indices(const std::string& dateKey, std::span<const CatalogueRecord> catalogue) {
    // 1-2. The generator, seeded by the date.
    SplitMix64 random(Fnv1a64(dateKey));
    // 3. The catalogue's year groups, as ranges of indices.
    std::vector<std::pair<int, int>> groups; // first index, count
    for (int i = 0; i < int(catalogue.size()); ++i) {
        // Only the latest group is compared, so records of one year must be adjacent; otherwise
        // that year would form two groups and could be drawn twice.
        if (groups.empty() || catalogue[size_t(i)].year != catalogue[size_t(groups.back().first)].year) {
            groups.push_back({i, 0});
        }
        ++groups.back().second;
    }
    const int wanted = std::min<int>(DAILY_CARDS + 1, int(groups.size()));
    for (int i = 0; i < wanted; ++i) {
        // With 200 groups and i = 3, the remainder 0..196 gives a pick of 3..199, past the groups
        // already drawn.
        const int pick = i + int(random.Next() % std::uint64_t(groups.size() - size_t(i)));
        std::swap(groups[size_t(i)], groups[size_t(pick)]);
    }
    // 4. One record of each drawn year, in draw order.
    std::vector<int> deck;
    for (int i = 0; i < wanted; ++i) {
        const auto [first, count] = groups[size_t(i)];
        // A number is drawn even for a group of one; skipping it would shift the later picks.
        // First 40, count 3 and remainder 2 give index 42.
        deck.push_back(first + int(random.Next() % std::uint64_t(count)));
    }
    return deck;
}

std::vector<int> DailyDeck::Indices(const std::string& dateKey) {
    return Indices(dateKey, GetBuiltInCatalogue());
}
