// The stored form of a match in progress: one key a field under "match/",
// lists as text ("year:index,year:index"), read back strictly.
#include "model/SavedMatch.h"

#include "engine/Preferences.h"
#include "engine/Services.h"
#include "framework/util/VestrelColorTools.h"
#include "model/BagList.h"
#include "model/Tools.h"

#include <charconv>

namespace {

// Turns a match in progress into preference keys and back. Store writes all fields in one
// transaction; Load passes the preferences to Parse, which either rebuilds the whole struct or
// gives a reason, and on a reason Load logs it and calls Clear. The text builders and the parsers
// mirror each other, so a change to a stored form has to be made on both sides. The format key
// doubles as the sign that a match is stored. Resolve and Find translate between cards and their
// year and index references.
const std::string PREFIX(SavedMatch::KEY_PREFIX);
// Strings at namespace scope are initialised from top to bottom within a file, so PREFIX has to
// stay above the keys built from it.
const std::string FORMAT_KEY = PREFIX + "format";
const std::string KIND_KEY = PREFIX + "kind";
const std::string SEED_KEY = PREFIX + "seed";
const std::string MODE_KEY = PREFIX + "mode";
const std::string ROUNDS_KEY = PREFIX + "rounds";
const std::string CATEGORIES_KEY = PREFIX + "categories";
const std::string PLAYERS_KEY = PREFIX + "players";
const std::string SINGLE_SCORE_KEY = PREFIX + "singlescore";
const std::string DECK_KEY = PREFIX + "deck";
const std::string TIMELINE_KEY = PREFIX + "timeline";
const std::string MISSES_KEY = PREFIX + "misses";
const std::string TURN_KEY = PREFIX + "turn";
const std::string DATE_KEY = PREFIX + "date";
const std::string VERDICTS_KEY = PREFIX + "verdicts";

// Index 2 with field "name" gives "match/player/2/name". The slash after "player" keeps the roster
// count, "match/players", out of a search for the entries.
std::string PlayerKey(std::size_t index, const char* field)
{
    return PREFIX + "player/" + std::to_string(index) + "/" + field;
}

// A whole text as one integer; nothing for anything else.
template <typename T>
std::optional<T> Number(std::string_view text)
{
    T value {};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit and still reports success, so
    // "12x" is refused only because the end is compared. A value too large for T comes back as an
    // error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The parts are views into `text`, which must outlive them. An empty text has no parts, but "1,"
// has two, "1" and an empty one, which Number then refuses.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    if (text.empty())
        return parts;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// "a:b:c" as exactly `count` integers.
std::optional<std::vector<int>> Numbers(std::string_view text, char separator, std::size_t count)
{
    std::vector<int> out;
    for (std::string_view part : Split(text, separator)) {
        std::optional<int> n = Number<int>(part);
        if (!n)
            return std::nullopt;
        out.push_back(*n);
    }
    // With a count of 2, "1969:3" gives 1969 and 3, while "1969" and "1969:3:0" are both refused.
    if (out.size() != count)
        return std::nullopt;
    return out;
}

std::string TurnText(const SavedMatch& m)
{
    // Player 1 in round 4 after an ordinary placement gives "1,4,0"; Parse reads the three numbers
    // back in this order.
    return std::to_string(m.playerIndex) + "," + std::to_string(m.roundIndex) + "," + (m.lastWasInitial ? "1" : "0");
}

std::string TimelineText(const std::vector<SavedMatch::Placement>& timeline);

std::string RefText(SavedMatch::CardRef ref) { return std::to_string(ref.year) + ":" + std::to_string(ref.index); }

std::string RefsText(const std::vector<SavedMatch::CardRef>& refs)
{
    std::string out;
    for (const SavedMatch::CardRef& ref : refs)
        out += (out.empty() ? "" : ",") + RefText(ref);
    return out;
}

// An initial card followed by one from roster index 1 reads "1969:2:-1,1984:0:1": year, index,
// owner.
std::string TimelineText(const std::vector<SavedMatch::Placement>& timeline)
{
    std::string placed;
    for (const SavedMatch::Placement& p : timeline)
        placed += (placed.empty() ? "" : ",") + RefText(p.card) + ":" + std::to_string(p.owner);
    return placed;
}

// An empty text is a valid empty list, so a match without misses reads back; one malformed
// reference refuses the whole list.
std::optional<std::vector<SavedMatch::CardRef>> ParseRefs(std::string_view text)
{
    std::vector<SavedMatch::CardRef> refs;
    for (std::string_view part : Split(text, ',')) {
        std::optional<std::vector<int>> n = Numbers(part, ':', 2);
        if (!n)
            return std::nullopt;
        refs.push_back({ (*n)[0], (*n)[1] });
    }
    return refs;
}

// The stored match read whole, or the reason it cannot be.
std::optional<SavedMatch> Parse(const engine::Preferences& prefs, std::string& why)
{
    SavedMatch m;
    if (prefs.GetInt(FORMAT_KEY, 0) != SavedMatch::FORMAT) {
        why = "unknown format";
        return std::nullopt;
    }
    m.kind = prefs.GetString(KIND_KEY);
    // Kept as text, the seed has its full 64-bit range. A missing key counts as 0, but a text that
    // is not a number refuses the match.
    std::optional<std::int64_t> seed = Number<std::int64_t>(prefs.GetString(SEED_KEY, "0"));
    std::string mode = prefs.GetString(MODE_KEY);
    // The mode is compared as text first, so StringToId below only meets one of these three names.
    if (m.kind.empty() || !seed
        || (mode != GameMode::SOLO_STANDARD && mode != GameMode::MULTI_STANDARD && mode != GameMode::SOLO_DAILY)) {
        why = "no kind, seed or mode";
        return std::nullopt;
    }
    m.seed = *seed;
    m.mode = GameMode::StringToId(mode);
    m.date = prefs.GetString(DATE_KEY);
    if (m.mode == GameMode::Id::SoloDaily && m.date.size() != 10) {
        why = "a daily match without its date";
        return std::nullopt;
    }
    // Split returns views into this text, so it is held in a local that outlives the loop; the
    // categories and the timeline do the same.
    std::string verdicts = prefs.GetString(VERDICTS_KEY);
    for (std::string_view part : Split(verdicts, ',')) {
        if (part != "0" && part != "1") {
            why = "verdicts that do not read";
            return std::nullopt;
        }
        m.verdicts.push_back(part == "1");
    }
    m.rounds = prefs.GetInt(ROUNDS_KEY, -1);
    if (m.rounds < 0) {
        why = "no rounds";
        return std::nullopt;
    }
    std::string categories = prefs.GetString(CATEGORIES_KEY);
    for (std::string_view part : Split(categories, ',')) {
        std::optional<int> id = Number<int>(part);
        // The range is checked before the cast, so no number outside 0..COUNT - 1 becomes a
        // Category::Id.
        if (!id || *id < 0 || *id >= Category::COUNT) {
            why = "a category out of range";
            return std::nullopt;
        }
        m.categories.push_back(Category::Id(*id));
    }
    int players = prefs.GetInt(PLAYERS_KEY, -1);
    // A missing count reads as -1 and is refused, while 0 is a valid empty roster. The upper bound
    // keeps a damaged count from driving the loop below.
    if (players < 0 || players > 64) {
        why = "no roster";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < std::size_t(players); ++i) {
        // The score is parsed from text, so an unreadable one differs from a score of 0. The name
        // is tested by its key instead, because an empty name is a legal value.
        std::optional<int> score = Number<int>(prefs.GetString(PlayerKey(i, "score")));
        if (!prefs.HasKey(PlayerKey(i, "name")) || !score) {
            why = "a roster entry missing";
            return std::nullopt;
        }
        m.roster.push_back({ prefs.GetString(PlayerKey(i, "name")),
                             VestrelColorTools::StringToColor(prefs.GetString(PlayerKey(i, "color"))), *score });
    }
    m.singleScore = prefs.GetInt(SINGLE_SCORE_KEY, 0);
    // Only the form of the references is checked here; whether a year and index name a card is for
    // Resolve, which needs the bags.
    std::optional<std::vector<SavedMatch::CardRef>> deck = ParseRefs(prefs.GetString(DECK_KEY));
    std::optional<std::vector<SavedMatch::CardRef>> misses = ParseRefs(prefs.GetString(MISSES_KEY));
    std::optional<std::vector<int>> turn = Numbers(prefs.GetString(TURN_KEY), ',', 3);
    if (!deck || !misses || !turn) {
        why = "a list that does not read";
        return std::nullopt;
    }
    m.deck = *deck;
    m.misses = *misses;
    m.playerIndex = (*turn)[0];
    m.roundIndex = (*turn)[1];
    m.lastWasInitial = (*turn)[2] != 0;
    std::string timeline = prefs.GetString(TIMELINE_KEY);
    for (std::string_view part : Split(timeline, ',')) {
        std::optional<std::vector<int>> n = Numbers(part, ':', 3);
        if (!n) {
            why = "a timeline that does not read";
            return std::nullopt;
        }
        m.timeline.push_back({ { (*n)[0], (*n)[1] }, (*n)[2] });
    }
    // Only the multiplayer mode takes turns through the roster: three entries allow player indexes
    // 0 to 2, and the other modes allow only 0.
    int rosterSize = m.mode == GameMode::Id::MultiStandard ? int(m.roster.size()) : 1;
    if (m.playerIndex < 0 || m.playerIndex >= std::max(1, rosterSize) || m.roundIndex < 0) {
        why = "a turn outside the roster";
        return std::nullopt;
    }
    return m;
}

}

bool SavedMatch::Exists() { return engine::Services::Prefs().HasKey(FORMAT_KEY); }

std::optional<SavedMatch> SavedMatch::Load()
{
    if (!Exists())
        return std::nullopt;
    std::string why;
    // Parse sets `why` on each path that returns nothing, so the log line below has a reason to
    // show.
    std::optional<SavedMatch> m = Parse(engine::Services::Prefs(), why);
    if (!m) {
        Tools::Log("[SavedMatch] The stored match is unreadable (" + why + "): dropped");
        Clear();
    }
    return m;
}

void SavedMatch::Store() const
{
    engine::Preferences& prefs = engine::Services::Prefs();
    // Opened before the first deletion, so that removing the old roster and writing the new values
    // belong to the same transaction. The keys outside the roster are fixed and simply
    // overwritten; going from four players to two would otherwise leave entries 2 and 3 behind.
    engine::PreferencesTransaction transaction(prefs);
    // Roster entries of an earlier, larger roster go.
    for (const std::string& key : prefs.KeysWithPrefix(PREFIX + "player/"))
        prefs.DeleteKey(key);
    prefs.SetInt(FORMAT_KEY, FORMAT);
    prefs.SetString(KIND_KEY, kind);
    prefs.SetString(SEED_KEY, std::to_string(seed));
    prefs.SetString(DATE_KEY, date);
    std::string said;
    // Right, wrong, right becomes "1,0,1", the only two digits Parse accepts.
    for (bool right : verdicts)
        said += std::string(said.empty() ? "" : ",") + (right ? "1" : "0");
    prefs.SetString(VERDICTS_KEY, said);
    prefs.SetString(MODE_KEY, GameMode::IdToString(mode));
    prefs.SetInt(ROUNDS_KEY, rounds);
    std::string ids;
    for (Category::Id id : categories)
        ids += (ids.empty() ? "" : ",") + std::to_string(int(id));
    prefs.SetString(CATEGORIES_KEY, ids);
    prefs.SetInt(PLAYERS_KEY, int(roster.size()));
    for (std::size_t i = 0; i < roster.size(); ++i) {
        prefs.SetString(PlayerKey(i, "name"), roster[i].name);
        prefs.SetString(PlayerKey(i, "color"), VestrelColorTools::ColorToString(roster[i].color));
        // Written as text because Parse reads it with GetString and Number.
        prefs.SetString(PlayerKey(i, "score"), std::to_string(roster[i].score));
    }
    prefs.SetInt(SINGLE_SCORE_KEY, singleScore);
    prefs.SetString(DECK_KEY, RefsText(deck));
    prefs.SetString(TIMELINE_KEY, TimelineText(timeline));
    prefs.SetString(MISSES_KEY, RefsText(misses));
    prefs.SetString(TURN_KEY, TurnText(*this));
    transaction.Commit();
}

std::string SavedMatch::Summary() const
{
    // The single score comes first even in a multiplayer match: 0 with roster scores 3 and 5 gives
    // "0,3,5".
    std::string scores = std::to_string(singleScore);
    for (const RosterEntry& entry : roster)
        scores += "," + std::to_string(entry.score);
    return "deck=" + RefsText(deck) + " timeline=" + TimelineText(timeline) + " misses=" + RefsText(misses)
        + " turn=" + TurnText(*this) + " scores=" + scores;
}

void SavedMatch::Clear()
{
    engine::Preferences& prefs = engine::Services::Prefs();
    // The keys are collected before any is deleted, and with none stored no transaction is opened.
    // The format key goes with the rest, so Exists is false afterwards.
    std::vector<std::string> keys = prefs.KeysWithPrefix(PREFIX);
    if (keys.empty())
        return;
    engine::PreferencesTransaction transaction(prefs);
    for (const std::string& key : keys)
        prefs.DeleteKey(key);
    transaction.Commit();
}

std::shared_ptr<Card> SavedMatch::Resolve(const BagList& bags, CardRef ref)
{
    // Bags are numbered from FIRST_YEAR, so that year is bag 0. Both the year and the index are
    // checked before they are used for a lookup.
    if (ref.year < BagList::FIRST_YEAR || ref.year > BagList::LAST_YEAR)
        return nullptr;
    const Bag& bag = bags.GetBagByIndex(ref.year - BagList::FIRST_YEAR);
    if (ref.index < 0 || ref.index >= bag.GetNumCards())
        return nullptr;
    return bag.GetCardAtIndex(ref.index);
}

std::optional<SavedMatch::CardRef> SavedMatch::Find(const BagList& bags, const Card& card)
{
    int year = card.GetYear();
    if (year < BagList::FIRST_YEAR || year > BagList::LAST_YEAR)
        return std::nullopt;
    const Bag& bag = bags.GetBagByIndex(year - BagList::FIRST_YEAR);
    // Cards are matched by address, not by content: an equal copy is not found, and two cards with
    // the same text keep separate references.
    for (int i = 0; i < bag.GetNumCards(); ++i)
        if (bag.GetCardAtIndex(i).get() == &card)
            return CardRef { year, i };
    return std::nullopt;
}
