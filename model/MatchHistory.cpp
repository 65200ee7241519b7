// The match history's stored form (see MatchHistory.h).
#include "model/MatchHistory.h"

#include "engine/Log.h"

#include <algorithm>
#include <charconv>

namespace {


// Keeps matches and daily results as text lines in a key-value store, bounding the single records
// by folding old ones into running totals. A finished match goes through Add, which writes its
// line, advances the counter, folds any surplus and, for a daily match, overwrites the entry
// BeginDaily made. Records and Summary read the two halves back, and together they cover the
// history without overlap, because a folded record is deleted. The writing methods group their
// changes in one transaction and end with Commit. All parsing rests on MatchRecord's Split and
// ToInt.
constexpr std::string_view RECORD_ROOT = "history/";
constexpr std::string_view NEXT_KEY = "history/next";
constexpr std::string_view SUMMARY_KEY = "history/summary";
constexpr std::string_view UNREADABLE_ROOT = "history/unreadable/";
constexpr std::string_view DAILY_ROOT = "daily/";
constexpr std::string_view DAILY_LAST_KEY = "daily/last";

// The sequence number of a record key ("history/17" -> 17); -1 for other keys.
int SequenceOf(std::string_view key) {
    if (key.substr(0, RECORD_ROOT.size()) != RECORD_ROOT) {
        return -1;
    }
    int n = -1;
    // Keys such as "history/next" and "history/unreadable/5" share the prefix but fail the
    // whole-text number test, so they give -1. The result of ToInt must be tested, as a partly
    // numeric text can still change n.
    return MatchRecord::ToInt(key.substr(RECORD_ROOT.size()), n) && n >= 0 ? n : -1;
}

// Plain integer division rounds towards zero and would put the years -50 and 50 in the same
// century 0. Here -50 gives -(149 / 100) = -1, -100 also gives -1, and -101 gives -2.
int CenturyOf(int year) { return year >= 0 ? year / 100 : -((-year + 99) / 100); }

}

void HistorySummary::Add(const MatchRecord& record) {
    ++matches;
    // Multiplayer and daily matches raise only the match count; the solo fields stay a matter of
    // solo matches, so sum divided by soloMatches is a true average. The cards below count for
    // every mode.
    if (record.mode == MatchRecord::Mode::Solo) {
        ++soloMatches;
        soloScoreSum += record.BestScore();
        soloBest = std::max(soloBest, record.BestScore());
    }
    for (const CardOutcome& card : record.cards) {
        // Indexing the map creates a missing entry as 0 right, 0 wrong, so a first card needs no
        // special case.
        auto& c = byCategory[card.category];
        auto& y = byCentury[CenturyOf(card.year)];
        (card.right ? c.first : c.second) += 1;
        (card.right ? y.first : y.second) += 1;
    }
}

// "1|MATCHES|SOLO|SUM|BEST|CAT:R:W;...|CENTURY:R:W;..."
std::string HistorySummary::Encode() const {
    std::string text = "1|" + std::to_string(matches) + "|" + std::to_string(soloMatches) + "|" +
                       std::to_string(soloScoreSum) + "|" + std::to_string(soloBest) + "|";
    // Separators go before each entry but the first, so no empty piece trails the list. A list
    // without entries leaves its field empty, and the line still has seven fields.
    bool first = true;
    for (const auto& [id, rw] : byCategory) {
        text += (first ? "" : ";") + std::string(Category::IdToName(id)) + ":" + std::to_string(rw.first) + ":" +
                std::to_string(rw.second);
        first = false;
    }
    text += "|";
    first = true;
    for (const auto& [century, rw] : byCentury) {
        text += (first ? "" : ";") + std::to_string(century) + ":" + std::to_string(rw.first) + ":" +
                std::to_string(rw.second);
        first = false;
    }
    return text;
}

std::optional<HistorySummary> HistorySummary::Decode(std::string_view text) {
    const auto f = MatchRecord::Split(text, '|');
    HistorySummary s;
    // The field count is checked first, since the later tests index into f. Any failure rejects
    // the whole summary instead of returning half-filled totals.
    if (f.size() != 7 || f[0] != "1" || !MatchRecord::ToInt(f[1], s.matches) || !MatchRecord::ToInt(f[2], s.soloMatches) ||
        !MatchRecord::ToInt(f[3], s.soloScoreSum) || !MatchRecord::ToInt(f[4], s.soloBest)) {
        return std::nullopt;
    }
    for (int part : {5, 6}) {
        // Splitting an empty text still gives one empty piece, which would fail the three-part
        // test below, so an empty list is skipped here.
        if (f[size_t(part)].empty()) {
            continue;
        }
        for (std::string_view entry : MatchRecord::Split(f[size_t(part)], ';')) {
            const auto e = MatchRecord::Split(entry, ':');
            std::pair<int, int> rw;
            if (e.size() != 3 || !MatchRecord::ToInt(e[1], rw.first) || !MatchRecord::ToInt(e[2], rw.second)) {
                return std::nullopt;
            }
            if (part == 5) {
                const auto id = Category::NameToId(e[0]);
                if (!id) {
                    return std::nullopt;
                }
                s.byCategory[*id] = rw;
            } else {
                int century = 0;
                if (!MatchRecord::ToInt(e[0], century)) {
                    return std::nullopt;
                }
                s.byCentury[century] = rw;
            }
        }
    }
    return s;
}

std::string MatchHistory::MarksOf(const MatchRecord& record) {
    std::string marks;
    for (const CardOutcome& card : record.cards) {
        marks += card.right ? 'R' : 'W';
    }
    return marks;
}

void MatchHistory::Add(const MatchRecord& record) {
    engine::PreferencesTransaction transaction(store);
    // A negative stored counter is raised to 0, because SequenceOf does not accept negative
    // numbers and would never find such a record again.
    const int next = std::max(0, store.GetInt(NEXT_KEY, 0));
    store.SetString(std::string(RECORD_ROOT) + std::to_string(next), record.Encode());
    store.SetInt(NEXT_KEY, next + 1);
    // Fold the oldest kept records beyond the bound into the summary.
    std::vector<int> kept;
    for (const std::string& key : store.KeysWithPrefix(RECORD_ROOT)) {
        if (const int n = SequenceOf(key); n >= 0) {
            kept.push_back(n);
        }
    }
    // The order must be numeric: as text, "history/10" comes before "history/2", and the wrong
    // records would be folded as the oldest.
    std::sort(kept.begin(), kept.end());
    if (int(kept.size()) > MAX_RECORDS) {
        HistorySummary summary = Summary();
        // Stops when MAX_RECORDS are left: with 1001 kept numbers only i = 0 passes, as 1 + 1000 <
        // 1001 is false. The bound is written as a sum so that no unsigned subtraction is needed.
        for (size_t i = 0; i + MAX_RECORDS < kept.size(); ++i) {
            const std::string key = std::string(RECORD_ROOT) + std::to_string(kept[i]);
            if (const auto old = MatchRecord::Decode(store.GetString(key))) {
                summary.Add(*old);
            }
            store.DeleteKey(key);
        }
        // Written once after the loop, in the same transaction as the deletions, so a match is not
        // counted both in the summary and as a kept record.
        store.SetString(SUMMARY_KEY, summary.Encode());
    }
    if (record.mode == MatchRecord::Mode::Daily) {
        store.SetString(std::string(DAILY_ROOT) + record.date,
                        std::to_string(record.BestScore()) + "|" + MarksOf(record) + "|" + (record.finished ? "1" : "0"));
        // Dates in year-month-day form with fixed widths compare as text in calendar order. The
        // key only moves forward, so recording an earlier day leaves it alone.
        if (record.date > store.GetString(DAILY_LAST_KEY)) {
            store.SetString(DAILY_LAST_KEY, record.date);
        }
    }
    transaction.Commit();
}

std::vector<MatchRecord> MatchHistory::Records() {
    std::vector<std::pair<int, MatchRecord>> records;
    for (const std::string& key : store.KeysWithPrefix(RECORD_ROOT)) {
        const int n = SequenceOf(key);
        if (n < 0) {
            continue;
        }
        const std::string line = store.GetString(key);
        if (auto record = MatchRecord::Decode(line)) {
            records.push_back({n, std::move(*record)});
        } else {
            // Kept aside, never silently dropped: a later version may read it.
            engine::Log("Match history: record " + key + " cannot be read; kept aside");
            // The copy and the deletion belong to one transaction, so the line is not lost between
            // them. The sequence number carries over into the new key.
            engine::PreferencesTransaction transaction(store);
            store.SetString(std::string(UNREADABLE_ROOT) + std::to_string(n), line);
            store.DeleteKey(key);
            transaction.Commit();
        }
    }
    // Puts the records in the order they were added, which key order does not give once numbers
    // differ in length. Only the numbers are compared, since MatchRecord defines no ordering.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MatchRecord> out;
    for (auto& [n, record] : records) {
        out.push_back(std::move(record));
    }
    return out;
}

HistorySummary MatchHistory::Summary() const {
    const std::string text = store.GetString(SUMMARY_KEY);
    if (text.empty()) {
        return {};
    }
    if (auto summary = HistorySummary::Decode(text)) {
        return *summary;
    }
    engine::Log("Match history: the summary of older matches cannot be read; counting from the kept ones");
    return {};
}

void MatchHistory::BeginDaily(const std::string& date) {
    engine::PreferencesTransaction transaction(store);
    // Reads back through Daily as score 0, no marks, not finished. Add later writes the real
    // result under the same key.
    store.SetString(std::string(DAILY_ROOT) + date, "0||0");
    if (date > store.GetString(DAILY_LAST_KEY)) {
        store.SetString(DAILY_LAST_KEY, date);
    }
    transaction.Commit();
}

std::optional<DailyResult> MatchHistory::Daily(const std::string& date) const {
    const std::string key = std::string(DAILY_ROOT) + date;
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    // The pieces in f are views into this string, so it has to stay alive as long as they are
    // used.
    const std::string line = store.GetString(key);
    const auto f = MatchRecord::Split(line, '|');
    DailyResult result;
    result.date = date;
    if (f.size() != 3 || !MatchRecord::ToInt(f[0], result.score) ||
        std::any_of(f[1].begin(), f[1].end(), [](char c) { return c != 'R' && c != 'W'; })) {
        // A day that was played stays played, whatever its line says.
        engine::Log("Match history: the daily result of " + date + " cannot be read");
        // ToInt may already have filled the score before the marks or the field count failed, so
        // it is set back to 0.
        result.score = 0;
        return result;
    }
    result.marks = std::string(f[1]);
    result.finished = f[2] != "0";
    return result;
}

std::vector<DailyResult> MatchHistory::DailyResults() const {
    std::vector<DailyResult> results;
    for (const std::string& key : store.KeysWithPrefix(DAILY_ROOT)) {
        const std::string date = key.substr(DAILY_ROOT.size());
        // The prefix also matches "daily/last"; the length and dash test lets only date-shaped
        // keys through.
        if (date.size() == 10 && date[4] == '-' && date[7] == '-') {
            if (auto result = Daily(date)) {
                results.push_back(*result);
            }
        }
    }
    return results; // keys come in byte order, which is date order
}

bool MatchHistory::CanPlayDaily(const std::string& date) const {
    // Both tests matter: the first refuses a day with an entry of its own, even an unreadable one,
    // and the second refuses skipped days before the latest one played.
    return !store.HasKey(std::string(DAILY_ROOT) + date) && date > store.GetString(DAILY_LAST_KEY);
}
