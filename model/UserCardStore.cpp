// Writing and deleting the stored user cards.
#include "model/UserCardStore.h"

#include "engine/Services.h"
#include "model/Card.h"

#include <algorithm>
#include <cassert>
#include <charconv>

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

}

void UserCardStore::SetCardInPreferences(int index, const std::string& description, int year,
                                         const std::string& iconName, const std::string& subcategory,
                                         bool selectedForPlay)
{
    assert(index >= 0 && "UserCardStore::SetCardInPreferences: negative index");
    engine::Preferences& prefs = engine::Services::Prefs();
    // The five keys make one record, so Commit comes after the last of them and a new description
    // is not stored with the old year.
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
    // Stored cards have the indices 0 to countAtOpen - 1, so the count itself is the first free
    // one. With 3 cards, index 3 adds a fourth card and index 1 rewrites the second.
    bool isNew = lastSelectedIndex == countAtOpen;
    int index = isNew ? countAtOpen : lastSelectedIndex;
    // The stored switch has to be read before the write below, which replaces all five keys.
    bool selected = isNew ? true : GetSelectedForPlay(index);
    SetCardInPreferences(index, description, ParseYear(yearText), iconName, subcategory, selected);
    return index;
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
    // Anything but the exact word "yes" reads as off.
    return engine::Services::Prefs().GetString(Card::GetUserCardKeySelectedForPlay(index), "no") == "yes";
}

void UserCardStore::SetSelectedForPlay(int index, bool selected)
{
    engine::Services::Prefs().SetString(Card::GetUserCardKeySelectedForPlay(index), YesNo(selected));
}

void UserCardStore::RemoveCard(int index, int numCards)
{
    // numCards is the count before the deletion; the caller's own count drops by one afterwards.
    assert(index >= 0 && index < numCards && "UserCardStore::RemoveCard: index outside the stored cards");
    engine::Preferences& prefs = engine::Services::Prefs();
    // Opened before the first copy and committed after ClearCard. ClearCard opens a transaction of
    // its own on the same preferences, so the two nest here.
    engine::PreferencesTransaction transaction(prefs);
    // The copy must run upwards, since each slot is overwritten only after it has been copied
    // down; running downwards would spread the last card over the others. With 4 cards and index
    // 1, card 2 goes to 1, card 3 goes to 2, then slot 3 is cleared. For the last card the loop
    // does not run.
    for (int i = index; i <= numCards - 2; ++i) {
        int from = i + 1;
        // A key missing from the source is written as its default, so the slot never keeps a value
        // of the card it held before.
        prefs.SetString(Card::GetUserCardKeyDescription(i), prefs.GetString(Card::GetUserCardKeyDescription(from), ""));
        prefs.SetInt(Card::GetUserCardKeyYear(i), prefs.GetInt(Card::GetUserCardKeyYear(from), 0));
        prefs.SetString(Card::GetUserCardKeyIcon(i), prefs.GetString(Card::GetUserCardKeyIcon(from), ""));
        prefs.SetString(Card::GetUserCardKeySubcategory(i), prefs.GetString(Card::GetUserCardKeySubcategory(from), ""));
        prefs.SetString(Card::GetUserCardKeySelectedForPlay(i),
                        prefs.GetString(Card::GetUserCardKeySelectedForPlay(from), "no"));
    }
    // After the shift the last slot still holds a copy of the card now below it, which would
    // otherwise remain as a duplicate.
    ClearCard(numCards - 1);
    transaction.Commit();
}

// Leaves the other indices alone, so used on a card in the middle it opens a gap; RemoveCard
// closes the gap first and calls this for the last index.
void UserCardStore::ClearCard(int index)
{
    engine::Preferences& prefs = engine::Services::Prefs();
    engine::PreferencesTransaction transaction(prefs);
    prefs.DeleteKey(Card::GetUserCardKeyDescription(index));
    prefs.DeleteKey(Card::GetUserCardKeyYear(index));
    prefs.DeleteKey(Card::GetUserCardKeyIcon(index));
    prefs.DeleteKey(Card::GetUserCardKeySubcategory(index));
    prefs.DeleteKey(Card::GetUserCardKeySelectedForPlay(index));
    transaction.Commit();
}
