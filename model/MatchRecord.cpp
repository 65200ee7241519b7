// The text form of a match record:
//   1|DATE|MODE|ROUNDS|FINISHED|CAT,CAT,...|SCORE,SCORE,...|CAT:YEAR:R;CAT:YEAR:R;...
// (R is 1 for a right placement, 0 for a wrong one; categories by their names).
#include "model/MatchRecord.h"

#include <algorithm>
#include <charconv>

namespace {

// Turns a match record into one line of text and back, and supplies the small parsing helpers the
// history uses too. Encode joins eight fields with "|", using "," and ";" inside lists and ":"
// inside a card. Decode cuts the line with the same separators and gives nothing at the first
// field that does not fit, so a caller never sees a partly read record. The date test looks at
// length, dash positions and permitted characters, not at whether the day exists in the calendar.
bool IsDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

}

int MatchRecord::Right() const {
    return int(std::count_if(cards.begin(), cards.end(), [](const CardOutcome& c) { return c.right; }));
}

int MatchRecord::Wrong() const { return int(cards.size()) - Right(); }

// max_element returns the end iterator for an empty range, which must not be dereferenced, hence
// the test first.
int MatchRecord::BestScore() const { return scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end()); }

std::string_view MatchRecord::ModeName(Mode mode) {
    switch (mode) {
    case Mode::Multi:
        return "multi";
    case Mode::Daily:
        return "daily";
    case Mode::Solo:
        break;
    }
    // Solo leaves the switch to end here, so a value outside the enum also gets a name and the
    // function returns on every path.
    return "solo";
}

std::optional<MatchRecord::Mode> MatchRecord::ModeFromName(std::string_view name) {
    // Searches through ModeName, so the names are spelled in one place. A new mode has to be added
    // to this list as well, or its stored records will not decode.
    for (Mode mode : {Mode::Solo, Mode::Multi, Mode::Daily}) {
        if (ModeName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string MatchRecord::Encode() const {
    std::string line = "1|" + date + "|" + std::string(ModeName(mode)) + "|" + std::to_string(rounds) + "|" +
                       (finished ? "1" : "0") + "|";
    for (size_t i = 0; i < categories.size(); ++i) {
        // Names are written without escaping, so a category name must not contain any of the
        // separators, or Decode would cut it apart.
        line += (i ? "," : "") + std::string(Category::IdToName(categories[i]));
    }
    line += "|";
    for (size_t i = 0; i < scores.size(); ++i) {
        line += (i ? "," : "") + std::to_string(scores[i]);
    }
    line += "|";
    for (size_t i = 0; i < cards.size(); ++i) {
        line += (i ? ";" : "") + std::string(Category::IdToName(cards[i].category)) + ":" +
                std::to_string(cards[i].year) + ":" + (cards[i].right ? "1" : "0");
    }
    return line;
}

std::optional<MatchRecord> MatchRecord::Decode(std::string_view line) {
    const std::vector<std::string_view> f = Split(line, '|');
    if (f.size() != 8 || f[0] != "1" || !IsDate(f[1])) {
        return std::nullopt;
    }
    MatchRecord r;
    r.date = std::string(f[1]);
    const auto mode = ModeFromName(f[2]);
    if (!mode || !ToInt(f[3], r.rounds) || r.rounds < 0 || (f[4] != "0" && f[4] != "1")) {
        return std::nullopt;
    }
    r.mode = *mode;
    r.finished = f[4] == "1";
    // An empty field stands for an empty list. Split would still return one empty piece for it, so
    // the three lists are each tested before splitting.
    if (!f[5].empty()) {
        for (std::string_view name : Split(f[5], ',')) {
            const auto id = Category::NameToId(name);
            if (!id) {
                return std::nullopt;
            }
            r.categories.push_back(*id);
        }
    }
    if (!f[6].empty()) {
        for (std::string_view text : Split(f[6], ',')) {
            int score = 0;
            if (!ToInt(text, score) || score < 0) {
                return std::nullopt;
            }
            r.scores.push_back(score);
        }
    }
    if (!f[7].empty()) {
        for (std::string_view card : Split(f[7], ';')) {
            const std::vector<std::string_view> c = Split(card, ':');
            CardOutcome outcome;
            // The size is tested before c[0] is touched, and a missing id ends the next condition
            // before it reaches c[1] and c[2].
            const auto id = c.size() == 3 ? Category::NameToId(c[0]) : std::nullopt;
            if (!id || !ToInt(c[1], outcome.year) || (c[2] != "0" && c[2] != "1")) {
                return std::nullopt;
            }
            outcome.category = *id;
            outcome.right = c[2] == "1";
            r.cards.push_back(outcome);
        }
    }
    return r;
}

std::vector<std::string_view> MatchRecord::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        // The pieces point into the caller's text and are valid only while it lives. Empty pieces
        // are kept: "0||0" gives "0", "" and "0", which is what lets callers check exact field
        // counts.
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

bool MatchRecord::ToInt(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Parsing must end exactly at the end of the text, so "12x" is refused, though out then
    // already holds 12. Use out only after a true result.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}
