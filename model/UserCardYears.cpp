// The kept lists of the user cards' years: reading, building and changing them.
#include "model/UserCardYears.h"

#include "engine/Services.h"
#include "model/BagList.h"
#include "model/Card.h"
#include "model/UserCardStore.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

namespace {

engine::Preferences& Prefs()
{
    return engine::Services::Prefs();
}

// Both end years count, so a year's slot in a Years vector is year - FIRST_YEAR, running from 0 to
// NUM_YEARS - 1.
constexpr int NUM_YEARS = BagList::LAST_YEAR - BagList::FIRST_YEAR + 1;

std::optional<int> ParseInt(std::string_view text)
{
    // The whole text must be one decimal int: "12x" fails because parsing stops before the end,
    // and an empty or overflowing text fails too. A leading minus is accepted, so callers check
    // the range themselves.
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The year a list's key names; nullopt for any other key under the prefix.
std::optional<int> YearOfKey(std::string_view key)
{
    if (!key.starts_with(UserCardYears::PREFIX))
        return std::nullopt;
    std::optional<int> year = ParseInt(key.substr(UserCardYears::PREFIX.size()));
    // Building the key again from the number and comparing rejects other spellings, such as a
    // leading zero, so two keys can't name the same year.
    if (!year || !UserCardYears::IsListedYear(*year) || UserCardYears::Key(*year) != key)
        return std::nullopt;
    return year;
}

// An empty list is stored as no key at all. AreKept relies on this for a store without cards,
// where it expects nothing under the prefix.
void WriteList(int year, const std::vector<UserCardYears::Entry>& entries)
{
    if (entries.empty())
        Prefs().DeleteKey(UserCardYears::Key(year));
    else
        Prefs().SetString(UserCardYears::Key(year), UserCardYears::Format(entries));
}

// A list as stored; nullopt (and the lists no longer kept) when it does not read.
std::optional<std::vector<UserCardYears::Entry>> ReadList(int year)
{
    // A missing key reads as "", which parses to an empty list and not to a failure. The card
    // count isn't known here, so the index limit is left wide open.
    std::optional<std::vector<UserCardYears::Entry>> entries
        = UserCardYears::Parse(Prefs().GetString(UserCardYears::Key(year), ""), std::numeric_limits<int>::max());
    if (!entries)
        UserCardYears::Forget();
    return entries;
}

// The switch is ignored, so a search can use a probe entry with any switch value.
bool ByIndex(const UserCardYears::Entry& a, const UserCardYears::Entry& b)
{
    return a.index < b.index;
}

}

std::string UserCardYears::Key(int year)
{
    return std::string(PREFIX) + std::to_string(year);
}

bool UserCardYears::IsListedYear(int year)
{
    return year >= BagList::FIRST_YEAR && year <= BagList::LAST_YEAR;
}

// Entries are joined by commas, with '~' before a card that is switched off: { 3, on }, { 5, off
// }, { 8, on } becomes "3,~5,8". Entries must be in ascending index order without repeats, or
// Parse will refuse the text.
std::string UserCardYears::Format(const std::vector<Entry>& entries)
{
    std::string text;
    text.reserve(entries.size() * 7);
    for (const Entry& entry : entries) {
        if (!text.empty())
            text += ',';
        if (!entry.selected)
            text += '~';
        text += std::to_string(entry.index);
    }
    return text;
}

std::optional<std::vector<UserCardYears::Entry>> UserCardYears::Parse(std::string_view text, int count)
{
    std::vector<Entry> entries;
    if (text.empty())
        return entries;
    int last = -1;
    for (std::size_t begin = 0;;) {
        std::size_t comma = text.find(',', begin);
        std::string_view token = text.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin);
        bool selected = !token.starts_with('~');
        if (!selected)
            token.remove_prefix(1);
        std::optional<int> index = ParseInt(token);
        // Starting from last = -1, this one test refuses negative, repeated and unordered indices
        // as well as those past the last card. With count 5, "3,~5" fails at 5. A trailing comma
        // fails too, since its empty token is no number.
        if (!index || *index <= last || *index >= count)
            return std::nullopt;
        entries.push_back({ *index, selected });
        last = *index;
        if (comma == std::string_view::npos)
            return entries;
        begin = comma + 1;
    }
}

bool UserCardYears::AreKept(int count)
{
    const engine::Preferences& prefs = Prefs();
    // No cards: no lists (a fresh store keeps them from its first card on).
    if (count == 0)
        return prefs.KeysWithPrefix(PREFIX).empty();
    // A missing number reads as -1 and matches no real count. Both kept numbers must agree with
    // the caller's, because GetNumCards may have counted card by card when its own number was
    // wrong.
    return prefs.GetInt(COVERS_KEY, -1) == count && prefs.GetInt(UserCardStore::COUNT_KEY, -1) == count;
}

namespace {

// Hands every stored list to `onList` (its year and text); a key that is no
// year's list, or a list `onList` refuses, leaves the lists not kept (they are
// listed again at the next start) and gives false.
template <typename OnList>
bool ReadEachList(OnList onList)
{
    bool readable = true;
    Prefs().ReadWithPrefix(UserCardYears::PREFIX, [&](std::string_view key, const std::string* text, const int*) {
        // Returning only skips this key, so after a failure the rest of the walk passes through
        // here without calling onList.
        if (!readable)
            return;
        std::optional<int> year = YearOfKey(key);
        // The tests run left to right, so neither the year nor the text is dereferenced when
        // absent. What onList gets is the slot counted from FIRST_YEAR, not the year itself.
        readable = year && text && onList(static_cast<std::size_t>(*year - BagList::FIRST_YEAR), *text);
    });
    // The marker is dropped after the walk has ended, so the store isn't changed while it is being
    // read.
    if (!readable) {
        engine::PreferencesTransaction transaction(Prefs());
        UserCardYears::Forget();
        transaction.Commit();
    }
    return readable;
}

}

std::optional<UserCardYears::Years> UserCardYears::Read()
{
    int count = UserCardStore::GetNumCards();
    if (!AreKept(count))
        return std::nullopt;
    Years years(static_cast<std::size_t>(NUM_YEARS));
    bool readable = ReadEachList([&](std::size_t at, const std::string& text) {
        // Passing count makes a list that names a card beyond the last one unreadable, and then
        // the whole read gives nullopt. Years without a key keep their empty vector.
        std::optional<std::vector<Entry>> entries = Parse(text, count);
        if (entries)
            years[at] = std::move(*entries);
        return entries.has_value();
    });
    if (!readable)
        return std::nullopt;
    return years;
}

std::optional<std::vector<std::string>> UserCardYears::ReadTexts(int& count)
{
    // The count is set even when nullopt is returned, so the caller can use it either way. The
    // texts are handed on unparsed.
    count = UserCardStore::GetNumCards();
    if (!AreKept(count))
        return std::nullopt;
    std::vector<std::string> texts(static_cast<std::size_t>(NUM_YEARS));
    bool readable = ReadEachList([&](std::size_t at, const std::string& text) {
        texts[at] = text;
        return true;
    });
    if (!readable)
        return std::nullopt;
    return texts;
}

// Only the first character of each entry is examined. In "3,~5,8" it looks at '3', '~' and '8' and
// returns 2.
int UserCardYears::CountPlaying(std::string_view text)
{
    int playing = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '~')
            ++playing;
        at = text.find(',', at);
        // Without this break, the loop's ++at would wrap npos round to 0 and start over without
        // end.
        if (at == std::string_view::npos)
            break;
    }
    return playing;
}

int UserCardYears::CountEntries(std::string_view text)
{
    // One more than the commas: "3,~5,8" has two commas and three entries. Empty text needs its
    // own case, or it would count as 1.
    return text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), ','));
}

bool UserCardYears::HasPlayingCard(int year)
{
    return IsListedYear(year) && CountPlaying(Prefs().GetString(Key(year), "")) > 0;
}

// Rebuilds all lists from the cards themselves, dropping every old key under the prefix first. The
// deletions, the new lists and the covered count share one transaction.
void UserCardYears::Build(int count)
{
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    for (const std::string& key : prefs.KeysWithPrefix(PREFIX))
        prefs.DeleteKey(key);
    // One pass over the cards' keys: the year and the switch of each.
    std::vector<int> yearOf(static_cast<std::size_t>(count), 0);
    // A card's year and switch arrive as separate keys, so they are gathered by index and joined
    // afterwards. A card whose switch is missing or is not "yes" stays off.
    std::vector<char> selectedOf(static_cast<std::size_t>(count), 0);
    const std::string root = std::string(Card::USERCARD_KEY_ROOT) + "/";
    prefs.ReadWithPrefix(root, [&](std::string_view key, const std::string* text, const int* number) {
        std::string_view rest = key.substr(root.size());
        std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos)
            return;
        std::optional<int> index = ParseInt(rest.substr(0, slash));
        // Keeps the writes below inside the two arrays, which have exactly count slots.
        if (!index || *index < 0 || *index >= count)
            return;
        std::string_view field = rest.substr(slash + 1);
        if (field == Card::USERCARD_KEY_YEAR && number && IsListedYear(*number))
            yearOf[static_cast<std::size_t>(*index)] = *number;
        else if (field == Card::USERCARD_KEY_SELECTEDFORPLAY && text)
            selectedOf[static_cast<std::size_t>(*index)] = *text == "yes";
    });
    Years years(static_cast<std::size_t>(NUM_YEARS));
    // Going up by index leaves every list already in the order Parse demands. Year 0 marks a card
    // without a listed year, which enters no list.
    for (int i = 0; i < count; ++i) {
        int year = yearOf[static_cast<std::size_t>(i)];
        if (year != 0)
            years[static_cast<std::size_t>(year - BagList::FIRST_YEAR)].push_back({ i, selectedOf[static_cast<std::size_t>(i)] != 0 });
    }
    for (int y = 0; y < NUM_YEARS; ++y) {
        if (!years[static_cast<std::size_t>(y)].empty())
            WriteList(y + BagList::FIRST_YEAR, years[static_cast<std::size_t>(y)]);
    }
    Cover(count);
    transaction.Commit();
}

// Only the covered count goes; the lists stay stored until Build replaces them. AreKept then fails
// for any count above 0.
void UserCardYears::Forget()
{
    if (Prefs().HasKey(COVERS_KEY))
        Prefs().DeleteKey(COVERS_KEY);
}

void UserCardYears::Cover(int count)
{
    // AreKept also compares UserCardStore::COUNT_KEY, so that number has to be brought to the same
    // value for the lists to be used.
    Prefs().SetInt(COVERS_KEY, count);
}

bool UserCardYears::Insert(int year, Entry entry)
{
    // A year outside the listed range has no list, so there is nothing to do and that counts as
    // success. False is returned only when the stored list can't be read, and ReadList has then
    // already called Forget.
    if (!IsListedYear(year))
        return true;
    std::optional<std::vector<Entry>> entries = ReadList(year);
    if (!entries)
        return false;
    auto at = std::lower_bound(entries->begin(), entries->end(), entry, ByIndex);
    // An index already listed is overwritten, since a second entry for it would make the list
    // unreadable. Otherwise the entry goes in at its sorted place: 5 lands between 3 and 8.
    if (at != entries->end() && at->index == entry.index)
        *at = entry;
    else
        entries->insert(at, entry);
    WriteList(year, *entries);
    return true;
}

// Takes out this one entry and leaves the later indices as they are; closing the gap in the
// numbering is Renumber's work. An index that isn't listed counts as success.
bool UserCardYears::Erase(int year, int index)
{
    if (!IsListedYear(year))
        return true;
    std::optional<std::vector<Entry>> entries = ReadList(year);
    if (!entries)
        return false;
    auto at = std::lower_bound(entries->begin(), entries->end(), Entry { index, false }, ByIndex);
    if (at == entries->end() || at->index != index)
        return true;
    entries->erase(at);
    WriteList(year, *entries);
    return true;
}

bool UserCardYears::SetSelected(int year, int index, bool selected)
{
    if (!IsListedYear(year))
        return true;
    std::optional<std::vector<Entry>> entries = ReadList(year);
    if (!entries)
        return false;
    auto at = std::lower_bound(entries->begin(), entries->end(), Entry { index, false }, ByIndex);
    // A switch that already has the wanted value causes no write.
    if (at == entries->end() || at->index != index || at->selected == selected)
        return true;
    at->selected = selected;
    WriteList(year, *entries);
    return true;
}

bool UserCardYears::Append(const std::vector<std::pair<int, Entry>>& yearsAndEntries)
{
    // Grouping by year first means each list is read and written once, however many cards are
    // added to it.
    std::map<int, std::vector<Entry>> byYear;
    for (const auto& [year, entry] : yearsAndEntries) {
        if (IsListedYear(year))
            byYear[year].push_back(entry);
    }
    for (auto& [year, added] : byYear) {
        std::optional<std::vector<Entry>> entries = ReadList(year);
        // Years earlier in the map may already be rewritten at this point, so the caller must
        // treat false as the lists no longer being kept.
        if (!entries)
            return false;
        entries->insert(entries->end(), added.begin(), added.end());
        // Cards added after the last one are already in order, so the sort runs only for lower
        // indices. Repeats are not merged here: the caller must pass indices the list doesn't hold
        // yet.
        if (!std::is_sorted(entries->begin(), entries->end(), ByIndex))
            std::stable_sort(entries->begin(), entries->end(), ByIndex);
        WriteList(year, *entries);
    }
    return true;
}

// Each old index goes through `to`, and nullopt drops the entry. If card 5 is deleted and 8
// becomes 7, "3,~5,8" turns into "3,7". The entries in `added` carry their new indices already and
// skip `to`. The covered count is left to the caller.
bool UserCardYears::Renumber(const std::function<std::optional<int>(int)>& to,
                             const std::vector<std::pair<int, Entry>>& added)
{
    engine::Preferences& prefs = Prefs();
    // 1. Every list as stored (a few thousand keys at most).
    std::map<int, std::string> stored;
    bool readable = true;
    prefs.ReadWithPrefix(PREFIX, [&](std::string_view key, const std::string* text, const int*) {
        std::optional<int> year = YearOfKey(key);
        if (!year || !text) {
            readable = false;
            return;
        }
        stored[*year] = *text;
    });
    std::map<int, std::vector<Entry>> lists;
    for (const auto& [year, text] : stored) {
        std::optional<std::vector<Entry>> entries = Parse(text, std::numeric_limits<int>::max());
        if (!entries)
            readable = false;
        else
            lists[year] = std::move(*entries);
    }
    // All lists are parsed before any is written, so a failure here leaves every list as it was
    // and drops only the covered count.
    if (!readable) {
        Forget();
        return false;
    }
    // 2. The new numbers; the cards put in.
    for (auto& [year, entries] : lists) {
        std::vector<Entry> renumbered;
        renumbered.reserve(entries.size());
        for (const Entry& entry : entries) {
            if (std::optional<int> index = to(entry.index))
                renumbered.push_back({ *index, entry.selected });
        }
        entries = std::move(renumbered);
    }
    for (const auto& [year, entry] : added) {
        if (IsListedYear(year))
            lists[year].push_back(entry);
    }
    // 3. Written where they changed.
    for (auto& [year, entries] : lists) {
        // Added entries were put at the end, and `to` need not keep the order, so the lists are
        // sorted again before formatting.
        std::sort(entries.begin(), entries.end(), ByIndex);
        auto was = stored.find(year);
        std::string text = Format(entries);
        // Comparing texts spares the years the change didn't touch. A list that lost its last
        // entry formats as "", differs from its stored text, and has its key deleted by WriteList.
        if (was == stored.end() || was->second != text)
            WriteList(year, entries);
    }
    return true;
}
