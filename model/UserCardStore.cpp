// Counting, reading, writing and deleting the stored user cards.
#include "model/UserCardStore.h"

#include "engine/Services.h"
#include "model/Card.h"
#include "model/UserCardYears.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <limits>
#include <set>
#include <unordered_map>
#include <variant>

namespace {

// Keeps user cards as five preference keys per index and keeps the indices free of gaps.
// SaveFromEditor chooses the index, the year and the switch, then hands them to
// SetCardInPreferences; RemoveCard copies the later cards down and lets ClearCard delete the last
// slot. Writes of a whole card run inside a PreferencesTransaction that ends with Commit. The
// number of cards is not stored here, so callers pass it in and must keep it right. The switch is
// stored as the word "yes" or "no".
std::string_view YesNo(bool value)
{
    return value ? "yes" : "no";
}

engine::Preferences& Prefs()
{
    return engine::Services::Prefs();
}

// The old way, for a store without a kept number: up to the first index with
// a missing key.
int CountOneByOne()
{
    int count = 0;
    while (Card::IsUserCardInPreferences(count))
        ++count;
    return count;
}

int SelectedOneByOne(int count)
{
    int selected = 0;
    for (int i = 0; i < count; ++i)
        selected += UserCardStore::GetSelectedForPlay(i) ? 1 : 0;
    return selected;
}

// A stored card's fields as one text, to find equal cards among many.
std::string Identity(const UserCardStore::Stored& card)
{
    std::string text = card.description;
    text += '\x1f';
    text += card.year ? std::to_string(*card.year) : std::string("?");
    text += '\x1f';
    text += card.icon;
    text += '\x1f';
    text += card.subcategory;
    return text;
}

// The index nearest to `index` holding `card` among `count`, skipping `taken`.
// The five keys of a card as stored: a text, a number, a value that does not
// read, or no key (nullopt).
using RawValue = std::variant<std::string, int, std::monostate>;
struct RawCard {
    std::optional<RawValue> description, year, icon, subcategory, selected;
};

// Moving more cards than this reads them all in one pass over the store (a
// delete near the start of a long list), fewer one key at a time.
constexpr int BULK_MOVE_MIN = 256;

// Cards first … count - 1 as stored, in one pass.
std::vector<RawCard> ReadRaw(int first, int count)
{
    std::vector<RawCard> cards(static_cast<std::size_t>(std::max(count - first, 0)));
    const std::string root = std::string(Card::USERCARD_KEY_ROOT) + "/";
    Prefs().ReadWithPrefix(root, [&](std::string_view key, const std::string* text, const int* number) {
        std::string_view rest = key.substr(root.size());
        std::size_t slash = rest.find('/');
        int index = -1;
        auto [end, error] = std::from_chars(rest.data(), rest.data() + std::min(slash, rest.size()), index);
        if (slash == std::string_view::npos || error != std::errc() || end != rest.data() + slash || index < first
            || index >= count)
            return;
        RawCard& card = cards[static_cast<std::size_t>(index - first)];
        RawValue value = text ? RawValue(*text) : number ? RawValue(*number) : RawValue(std::monostate {});
        std::string_view field = rest.substr(slash + 1);
        if (field == Card::USERCARD_KEY_DESCRIPTION)
            card.description = std::move(value);
        else if (field == Card::USERCARD_KEY_YEAR)
            card.year = std::move(value);
        else if (field == Card::USERCARD_KEY_ICON)
            card.icon = std::move(value);
        else if (field == Card::USERCARD_KEY_SUBCATEGORY)
            card.subcategory = std::move(value);
        else if (field == Card::USERCARD_KEY_SELECTEDFORPLAY)
            card.selected = std::move(value);
    });
    return cards;
}

// The card as UserCardStore::Read makes it of those keys.
UserCardStore::Stored Normalized(const RawCard& raw)
{
    auto text = [](const std::optional<RawValue>& value) {
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : std::string();
    };
    UserCardStore::Stored card;
    card.description = text(raw.description);
    if (raw.year && std::holds_alternative<int>(*raw.year))
        card.year = std::get<int>(*raw.year);
    card.icon = text(raw.icon);
    card.subcategory = text(raw.subcategory);
    card.selected = text(raw.selected) == "yes";
    return card;
}

// Writes `card` at `index` as UserCardStore's own write does, leaving the
// keys that hold the same value already (`current`: what the index holds;
// nullptr for nothing).
void WriteChanged(int index, const UserCardStore::Stored& card, const RawCard* current)
{
    engine::Preferences& prefs = Prefs();
    auto same = [](const RawCard* raw, std::optional<RawValue> RawCard::*field, const RawValue& value) {
        return raw && (raw->*field) && *(raw->*field) == value;
    };
    if (!same(current, &RawCard::description, RawValue(card.description)))
        prefs.SetString(Card::GetUserCardKeyDescription(index), card.description);
    if (!same(current, &RawCard::year, RawValue(card.year.value_or(0))))
        prefs.SetInt(Card::GetUserCardKeyYear(index), card.year.value_or(0));
    if (!same(current, &RawCard::icon, RawValue(card.icon)))
        prefs.SetString(Card::GetUserCardKeyIcon(index), card.icon);
    if (!same(current, &RawCard::subcategory, RawValue(card.subcategory)))
        prefs.SetString(Card::GetUserCardKeySubcategory(index), card.subcategory);
    std::string selected(YesNo(card.selected));
    if (!same(current, &RawCard::selected, RawValue(selected)))
        prefs.SetString(Card::GetUserCardKeySelectedForPlay(index), selected);
}

// The kept years after a change: changed with it (by `change`, false when a
// list did not read) when they were kept for the cards before it, and then
// kept for the `count` after it; otherwise no longer kept.
template <typename Change>
void KeepYears(bool kept, int count, Change change)
{
    if (!kept) {
        UserCardYears::Forget();
        return;
    }
    // A list that did not read has dropped them.
    if (change())
        UserCardYears::Cover(count);
}

std::optional<int> FindFree(const UserCardStore::Stored& card, int index, int count, const std::set<int>& taken)
{
    auto holds = [&](int i) {
        if (i < 0 || i >= count || taken.count(i) > 0)
            return false;
        std::optional<UserCardStore::Stored> stored = UserCardStore::Read(i);
        return stored && stored->SameCard(card);
    };
    if (holds(index))
        return index;
    // Moved by another writer: most likely by a few places, so look near first.
    int start = std::clamp(index, 0, std::max(count - 1, 0));
    for (int distance = 0; distance <= count; ++distance) {
        if (holds(start - distance))
            return start - distance;
        if (distance > 0 && holds(start + distance))
            return start + distance;
        if (start - distance < 0 && start + distance >= count)
            break;
    }
    return std::nullopt;
}

}

int UserCardStore::GetNumCards()
{
    const engine::Preferences& prefs = Prefs();
    int stored = prefs.GetInt(COUNT_KEY, -1);
    // A kept number another game's older build did not keep up is caught at
    // its ends: the last card must be there, the next one not.
    if (stored >= 0 && (stored == 0 || Card::IsUserCardInPreferences(stored - 1))
        && !Card::IsUserCardInPreferences(stored))
        return stored;
    return CountOneByOne();
}

int UserCardStore::GetNumSelectedCards()
{
    int count = GetNumCards();
    const engine::Preferences& prefs = Prefs();
    int selected = prefs.GetInt(SELECTED_COUNT_KEY, -1);
    if (prefs.GetInt(COUNT_KEY, -1) == count && selected >= 0 && selected <= count)
        return selected;
    return SelectedOneByOne(count);
}

void UserCardStore::StoreCounts()
{
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    int count = GetNumCards();
    int selected = GetNumSelectedCards();
    if (prefs.GetInt(COUNT_KEY, -1) != count || prefs.GetInt(SELECTED_COUNT_KEY, -1) != selected)
        SetCounts(count, selected);
    if (!UserCardYears::AreKept(count))
        UserCardYears::Build(count);
    transaction.Commit();
}

void UserCardStore::SetCounts(int count, int selected)
{
    engine::Preferences& prefs = Prefs();
    prefs.SetInt(COUNT_KEY, count);
    prefs.SetInt(SELECTED_COUNT_KEY, std::clamp(selected, 0, count));
}

std::optional<UserCardStore::Stored> UserCardStore::Read(int index)
{
    // A card counted but missing a key (written by hand) reads with defaults.
    if (index < 0 || (!Card::IsUserCardInPreferences(index) && index >= GetNumCards()))
        return std::nullopt;
    const engine::Preferences& prefs = Prefs();
    Stored card;
    card.description = prefs.GetString(Card::GetUserCardKeyDescription(index), "");
    if (Card::IsUserCardYearReadable(index))
        card.year = prefs.GetInt(Card::GetUserCardKeyYear(index), 0);
    card.icon = prefs.GetString(Card::GetUserCardKeyIcon(index), "");
    card.subcategory = prefs.GetString(Card::GetUserCardKeySubcategory(index), "");
    card.selected = GetSelectedForPlay(index);
    return card;
}

std::optional<int> UserCardStore::Find(const Stored& card, int index)
{
    return FindFree(card, index, GetNumCards(), {});
}

void UserCardStore::Write(int index, const Stored& card)
{
    // A year that is no number cannot be written back as it was; it moves
    // as 0, which is dealt nowhere, as it always has.
    WriteKeys(index, card.description, card.year.value_or(0), card.icon, card.subcategory, card.selected);
}

void UserCardStore::MoveCard(int from, int to)
{
    std::optional<Stored> card = Read(from);
    if (card)
        Write(to, *card);
}

int UserCardStore::Add(const Stored& card)
{
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    int count = GetNumCards();
    int selected = GetNumSelectedCards();
    bool kept = UserCardYears::AreKept(count);
    Write(count, card);
    SetCounts(count + 1, selected + (card.selected ? 1 : 0));
    KeepYears(kept, count + 1, [&] { return !card.year || UserCardYears::Insert(*card.year, { count, card.selected }); });
    transaction.Commit();
    return count;
}

int UserCardStore::AddMissing(const std::vector<Stored>& cards)
{
    return AddMissing(cards.size(), [&cards](std::size_t i) { return cards[i]; });
}

int UserCardStore::AddMissing(std::size_t numCards, const std::function<Stored(std::size_t)>& cardAt)
{
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    int count = GetNumCards();
    int selected = GetNumSelectedCards();
    bool kept = UserCardYears::AreKept(count);
    std::vector<std::pair<int, UserCardYears::Entry>> years;
    // 1. What is stored now (another game may have added cards since the
    // file was chosen), by a hash of each card's fields: a hit is compared
    // with the stored card itself, so only equal cards count as there.
    std::unordered_multimap<std::size_t, int> present;
    present.reserve(numCards);
    auto hash = [](const Stored& card) { return std::hash<std::string> {}(Identity(card)); };
    // A card can only be there already among the stored cards of its year:
    // when the kept years list every year the new cards have, only those
    // years' cards are read (a few cards into a long list), else all.
    std::set<int> newYears;
    bool byYears = kept;
    for (std::size_t i = 0; i < numCards && byYears; ++i) {
        std::optional<int> year = cardAt(i).year;
        byYears = year && UserCardYears::IsListedYear(*year);
        if (byYears)
            newYears.insert(*year);
    }
    std::vector<int> candidates;
    for (auto year = newYears.begin(); byYears && year != newYears.end(); ++year) {
        std::optional<std::vector<UserCardYears::Entry>> entries
            = UserCardYears::Parse(prefs.GetString(UserCardYears::Key(*year), ""), count);
        if (!entries)
            byYears = false;
        else
            for (const UserCardYears::Entry& entry : *entries)
                candidates.push_back(entry.index);
    }
    if (!byYears) {
        candidates.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            candidates[static_cast<std::size_t>(i)] = i;
    }
    for (int i : candidates) {
        if (std::optional<Stored> stored = Read(i))
            present.emplace(hash(*stored), i);
    }
    auto isPresent = [&](const Stored& card, std::size_t key) {
        auto [first, last] = present.equal_range(key);
        for (auto it = first; it != last; ++it) {
            std::optional<Stored> stored = Read(it->second);
            if (stored && stored->SameCard(card))
                return true;
        }
        return false;
    };
    // 2. The new ones after the last card; a card twice in the file is added once.
    int added = 0;
    for (std::size_t i = 0; i < numCards; ++i) {
        Stored card = cardAt(i);
        std::size_t key = hash(card);
        if (isPresent(card, key))
            continue;
        Write(count + added, card);
        if (card.year)
            years.push_back({ *card.year, { count + added, card.selected } });
        present.emplace(key, count + added);
        ++added;
        selected += card.selected ? 1 : 0;
    }
    if (added > 0) {
        SetCounts(count + added, selected);
        KeepYears(kept, count + added, [&] { return UserCardYears::Append(years); });
    }
    transaction.Commit();
    return added;
}

int UserCardStore::Update(int index, const Stored& original, const Edit& edit)
{
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    int count = GetNumCards();
    std::optional<int> found = FindFree(original, index, count, {});
    if (!found) {
        // Deleted elsewhere while the editor was open: the player's edit is kept.
        Stored card = original;
        if (edit.description)
            card.description = *edit.description;
        if (edit.year)
            card.year = *edit.year;
        if (edit.icon)
            card.icon = *edit.icon;
        if (edit.subcategory)
            card.subcategory = *edit.subcategory;
        int added = Add(card);
        transaction.Commit();
        return added;
    }
    bool kept = UserCardYears::AreKept(count);
    std::optional<Stored> stored = Read(*found);
    if (edit.description)
        prefs.SetString(Card::GetUserCardKeyDescription(*found), *edit.description);
    if (edit.year)
        prefs.SetInt(Card::GetUserCardKeyYear(*found), *edit.year);
    if (edit.year && stored && stored->year != edit.year) {
        KeepYears(kept, count, [&] {
            return (!stored->year || UserCardYears::Erase(*stored->year, *found))
                && UserCardYears::Insert(*edit.year, { *found, stored->selected });
        });
    }
    if (edit.icon)
        prefs.SetString(Card::GetUserCardKeyIcon(*found), *edit.icon);
    if (edit.subcategory)
        prefs.SetString(Card::GetUserCardKeySubcategory(*found), *edit.subcategory);
    transaction.Commit();
    return *found;
}

std::vector<std::pair<int, UserCardStore::Stored>> UserCardStore::Remove(const std::vector<std::pair<int, Stored>>& cards)
{
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    int count = GetNumCards();
    int selected = GetNumSelectedCards();
    bool kept = UserCardYears::AreKept(count);
    // 1. Where each card is now; one that is gone already is left out.
    std::set<int> indices;
    std::vector<std::pair<int, Stored>> removed;
    for (const auto& [index, card] : cards) {
        if (std::optional<int> found = FindFree(card, index, count, indices)) {
            indices.insert(*found);
            removed.emplace_back(*found, *Read(*found));
        }
    }
    if (removed.empty()) {
        transaction.Commit();
        return removed;
    }
    std::sort(removed.begin(), removed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // 2. One pass moves every later card down over the gaps, then the last
    // indices go: the numbering stays dense. Many cards are read in one pass
    // and only the keys that change are written.
    int first = *indices.begin();
    int to = first;
    if (count - first >= BULK_MOVE_MIN) {
        std::vector<RawCard> raw = ReadRaw(first, count);
        for (int from = first; from < count; ++from) {
            if (indices.count(from) > 0)
                continue;
            WriteChanged(to, Normalized(raw[static_cast<std::size_t>(from - first)]),
                         &raw[static_cast<std::size_t>(to - first)]);
            ++to;
        }
    } else {
        for (int from = first; from < count; ++from) {
            if (indices.count(from) > 0)
                continue;
            MoveCard(from, to++);
        }
    }
    for (int i = to; i < count; ++i)
        ClearKeys(i);
    for (const auto& [index, card] : removed)
        selected -= card.selected ? 1 : 0;
    SetCounts(to, selected);
    // Every later card is numbered down past the deleted ones.
    std::vector<int> gone(indices.begin(), indices.end());
    KeepYears(kept, to, [&] {
        return UserCardYears::Renumber([&](int i) -> std::optional<int> {
            auto at = std::lower_bound(gone.begin(), gone.end(), i);
            if (at != gone.end() && *at == i)
                return std::nullopt;
            return i - static_cast<int>(at - gone.begin());
        });
    });
    transaction.Commit();
    return removed;
}

void UserCardStore::Restore(const std::vector<std::pair<int, Stored>>& removed)
{
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    int count = GetNumCards();
    int selected = GetNumSelectedCards();
    bool kept = UserCardYears::AreKept(count);
    // Where each card went back (ascending when the cards come lowest first,
    // as Remove gives them), minus the cards put back before it: how many of
    // the cards already stored are before it.
    std::vector<int> before;
    std::vector<int> places;
    std::vector<std::pair<int, UserCardYears::Entry>> years;
    const int stored = count;
    for (const auto& [index, card] : removed) {
        int at = std::clamp(index, 0, count);
        int put = static_cast<int>(before.size());
        if (!before.empty() && at - put < before.back())
            kept = false;
        before.push_back(at - put);
        places.push_back(at);
        if (card.year)
            years.push_back({ *card.year, { at, card.selected } });
        ++count;
        selected += card.selected ? 1 : 0;
    }
    bool ascending = std::is_sorted(before.begin(), before.end());
    if (!places.empty() && ascending && stored - places.front() >= BULK_MOVE_MIN) {
        // In one pass: every index from the first place on gets the card it
        // ends with, the stored ones read at once, only changed keys written.
        const int first = places.front();
        std::vector<RawCard> raw = ReadRaw(first, stored);
        std::size_t next = 0;
        int old = first;
        for (int at = first; at < count; ++at) {
            const RawCard* current = at < stored ? &raw[static_cast<std::size_t>(at - first)] : nullptr;
            if (next < places.size() && places[next] == at)
                WriteChanged(at, removed[next++].second, current);
            else
                WriteChanged(at, Normalized(raw[static_cast<std::size_t>(old++ - first)]), current);
        }
    } else {
        int now = stored;
        for (std::size_t k = 0; k < removed.size(); ++k) {
            for (int from = now - 1; from >= places[k]; --from)
                MoveCard(from, from + 1);
            Write(places[k], removed[k].second);
            ++now;
        }
    }
    SetCounts(count, selected);
    KeepYears(kept && ascending, count, [&] {
        return UserCardYears::Renumber(
            [&](int i) -> std::optional<int> {
                return i + static_cast<int>(std::upper_bound(before.begin(), before.end(), i) - before.begin());
            },
            years);
    });
    transaction.Commit();
}

void UserCardStore::SetSelectedForPlay(int index, const Stored& original, bool selected)
{
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    int count = GetNumCards();
    int numSelected = GetNumSelectedCards();
    bool kept = UserCardYears::AreKept(count);
    if (std::optional<int> found = FindFree(original, index, count, {})) {
        std::optional<Stored> stored = Read(*found);
        bool was = GetSelectedForPlay(*found);
        prefs.SetString(Card::GetUserCardKeySelectedForPlay(*found), YesNo(selected));
        if (was != selected) {
            SetCounts(count, numSelected + (selected ? 1 : -1));
            KeepYears(kept, count, [&] {
                return !stored || !stored->year || UserCardYears::SetSelected(*stored->year, *found, selected);
            });
        }
    }
    transaction.Commit();
}

void UserCardStore::SetCardInPreferences(int index, const std::string& description, int year,
                                         const std::string& iconName, const std::string& subcategory,
                                         bool selectedForPlay)
{
    engine::PreferencesTransaction transaction(Prefs());
    // Written past the kept numbers and years: the years are listed again
    // at the next start.
    UserCardYears::Forget();
    WriteKeys(index, description, year, iconName, subcategory, selectedForPlay);
    transaction.Commit();
}

void UserCardStore::WriteKeys(int index, const std::string& description, int year, const std::string& iconName,
                              const std::string& subcategory, bool selectedForPlay)
{
    assert(index >= 0 && "UserCardStore::SetCardInPreferences: negative index");
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    prefs.SetString(Card::GetUserCardKeyDescription(index), description);
    prefs.SetInt(Card::GetUserCardKeyYear(index), year);
    prefs.SetString(Card::GetUserCardKeyIcon(index), iconName);
    prefs.SetString(Card::GetUserCardKeySubcategory(index), subcategory);
    prefs.SetString(Card::GetUserCardKeySelectedForPlay(index), YesNo(selectedForPlay));
    transaction.Commit();
}

int UserCardStore::SaveFromEditor(int lastSelectedIndex, int countAtOpen, const std::string& description,
                                  const std::string& yearText, const std::string& iconName,
                                  const std::string& subcategory)
{
    Stored card { description, ParseYear(yearText), iconName, subcategory, true };
    std::optional<Stored> original = lastSelectedIndex == countAtOpen ? std::nullopt : Read(lastSelectedIndex);
    if (!original)
        return Add(card);
    return Update(lastSelectedIndex, *original, Edit { card.description, card.year, card.icon, card.subcategory });
}

// Reads the whole trimmed text as one integer, falls back to the device's year, then clamps. "
// 1969 " gives 1969, "0" and "-44" give 1, "99999999999" gives 9999, and "19x", "+1969" or a blank
// text give the current year.
int UserCardStore::ParseYear(const std::string& yearText)
{
    // Surrounding blanks are forgiven (a typed "1969 " is still a year); a
    // leading "+" or any other character is not a number.
    size_t begin = yearText.find_first_not_of(" \t");
    // This is npos exactly when begin is, so testing begin covers both. The + 1 below turns the
    // index of the last character into an end pointer.
    size_t end = yearText.find_last_not_of(" \t");
    int year = 0;
    bool parsed = false;
    if (begin != std::string::npos) {
        const char* first = yearText.data() + begin;
        const char* last = yearText.data() + end + 1;
        auto [ptr, error] = std::from_chars(first, last, year);
        // Requiring ptr == last rejects trailing characters: "19x" stops at the x. On overflow
        // from_chars still moves past all the digits but leaves year at 0, which is why the sign
        // then has to choose the limit.
        parsed = ptr == last && (error == std::errc() || error == std::errc::result_out_of_range);
        // A number too long for an int is still a number: the largest year.
        if (error == std::errc::result_out_of_range)
            year = *first == '-' ? MIN_YEAR : MAX_YEAR;
    }
    if (!parsed)
        year = engine::Services::Device().Now().year;
    // The clamp covers every path, the device's year included.
    return std::clamp(year, MIN_YEAR, MAX_YEAR);
}

bool UserCardStore::GetSelectedForPlay(int index)
{
    return Prefs().GetString(Card::GetUserCardKeySelectedForPlay(index), "no") == "yes";
}

void UserCardStore::SetSelectedForPlay(int index, bool selected)
{
    if (std::optional<Stored> card = Read(index)) {
        SetSelectedForPlay(index, *card, selected);
        return;
    }
    engine::PreferencesTransaction transaction(Prefs());
    UserCardYears::Forget();
    Prefs().SetString(Card::GetUserCardKeySelectedForPlay(index), YesNo(selected));
    transaction.Commit();
}

void UserCardStore::RemoveCard(int index, int numCards)
{
    assert(index >= 0 && index < numCards && "UserCardStore::RemoveCard: index outside the stored cards");
    (void)numCards;
    if (std::optional<Stored> card = Read(index))
        Remove({ { index, *card } });
}

void UserCardStore::ClearCard(int index)
{
    engine::PreferencesTransaction transaction(Prefs());
    UserCardYears::Forget();
    ClearKeys(index);
    transaction.Commit();
}

void UserCardStore::ClearKeys(int index)
{
    engine::Preferences& prefs = Prefs();
    engine::PreferencesTransaction transaction(prefs);
    prefs.DeleteKey(Card::GetUserCardKeyDescription(index));
    prefs.DeleteKey(Card::GetUserCardKeyYear(index));
    prefs.DeleteKey(Card::GetUserCardKeyIcon(index));
    prefs.DeleteKey(Card::GetUserCardKeySubcategory(index));
    prefs.DeleteKey(Card::GetUserCardKeySelectedForPlay(index));
    transaction.Commit();
}
