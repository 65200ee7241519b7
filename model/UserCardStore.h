// The users' own cards in the preferences store: five keys per card
// ("usercards/<index>/<field>"), numbered densely from 0, and two numbers
// kept true in the same transaction as every change (how many cards, how
// many of them play), so nothing needs to read every card to count them.
// Every change is made to what the store holds now: a card is found again by
// its stored fields (another game on the same store may have moved it), the
// new index is the count inside the change's transaction.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UserCardStore {
public:
    // The years a user card can have: no year 0, no years before the common
    // era, and a ceiling so holding the year button never overflows.
    static constexpr int MIN_YEAR = 1;
    static constexpr int MAX_YEAR = 9999;

    // The kept numbers. Under misc/, so every key under usercards/ is a card's.
    static constexpr std::string_view COUNT_KEY = "misc/usercardcount";
    static constexpr std::string_view SELECTED_COUNT_KEY = "misc/usercardselected";

    // One card as the store holds it: the texts as stored (not cut for
    // display), the year as stored (nullopt when it is no number).
    struct Stored {
        std::string description;
        std::optional<int> year;
        std::string icon;
        std::string subcategory;
        bool selected = false;
        // The same card: every field but the switch, which the list flips.
        bool SameCard(const Stored& other) const
        {
            return description == other.description && year == other.year && icon == other.icon
                && subcategory == other.subcategory;
        }
    };
    // What the editor changed; a field left empty is kept as stored.
    struct Edit {
        std::optional<std::string> description;
        std::optional<int> year;
        std::optional<std::string> icon;
        std::optional<std::string> subcategory;
    };

    // --- Counting (a few reads, whatever the number of cards) ---

    // The number of stored cards. A store whose kept number is missing or
    // wrong (written by an older game) is counted card by card, the old
    // way: up to the first index with a missing key.
    static int GetNumCards();
    // How many of them play.
    static int GetNumSelectedCards();
    // Writes the kept numbers when they are missing or wrong (one
    // transaction); the game does it once at start.
    static void StoreCounts();

    // --- Reading ---

    // Card `index` as stored; nullopt when any of its five keys is missing
    // and it is not among the counted cards (then a missing key reads as
    // its default).
    static std::optional<Stored> Read(int index);
    // Where `card` is now: `index` when it still holds it, else the nearest
    // index that does; nullopt when no stored card is it.
    static std::optional<int> Find(const Stored& card, int index);

    // --- Changes, each one transaction on what the store holds now ---

    // Adds a card after the last one; returns its index.
    static int Add(const Stored& card);
    // Adds every card that is not stored yet (the same fields), after the
    // last one; returns how many were added.
    static int AddMissing(const std::vector<Stored>& cards);
    // The same for `count` cards handed one at a time (none kept twice).
    static int AddMissing(std::size_t count, const std::function<Stored(std::size_t)>& card);
    // Writes the edited fields of the card the editor opened (`original`
    // read at `index`), and no other key. A card that is gone (deleted
    // elsewhere) comes back with the edit. Returns the index written.
    static int Update(int index, const Stored& original, const Edit& edit);
    // Deletes the cards (each as read at its index) that are still stored;
    // later cards move down. Returns what was deleted with the index each
    // had, lowest first, for an undo.
    static std::vector<std::pair<int, Stored>> Remove(const std::vector<std::pair<int, Stored>>& cards);
    // Puts deleted cards back at their indices (lowest first), later cards
    // moving up.
    static void Restore(const std::vector<std::pair<int, Stored>>& removed);
    static void SetSelectedForPlay(int index, const Stored& original, bool selected);

    // --- The single keys, for tools and tests ---

    // Writes the five keys of card `index` (one transaction) and nothing
    // else: the kept numbers are left to the caller, the kept years are
    // dropped (listed again at the next start).
    static void SetCardInPreferences(int index, const std::string& description, int year, const std::string& iconName,
                                     const std::string& subcategory, bool selectedForPlay);

    // What the editor saves: a new card (lastSelectedIndex == countAtOpen) goes
    // after the last one switched on; an existing one keeps its stored switch.
    // The year text is read as a decimal integer, the current calendar year when
    // it is not one, and never below 1. Returns the index written.
    static int SaveFromEditor(int lastSelectedIndex, int countAtOpen, const std::string& description,
                              const std::string& yearText, const std::string& iconName, const std::string& subcategory);

    // The year the editor stores for a typed text, within MIN_YEAR … MAX_YEAR.
    static int ParseYear(const std::string& yearText);

    // The card's "selected" switch, "no" when absent.
    static bool GetSelectedForPlay(int index);
    static void SetSelectedForPlay(int index, bool selected);

    // Deletes card `index` of `numCards`: every later card moves down one index
    // and the keys of the last index are removed, all in one transaction, so the
    // numbering stays dense even if the game is killed half-way.
    static void RemoveCard(int index, int numCards);
    // Deletes the five keys of card `index` (the kept years are dropped).
    static void ClearCard(int index);

private:
    static void Write(int index, const Stored& card);
    // The five keys, nothing else (the kept numbers and years are the caller's).
    static void WriteKeys(int index, const std::string& description, int year, const std::string& iconName,
                          const std::string& subcategory, bool selectedForPlay);
    static void ClearKeys(int index);
    static void MoveCard(int from, int to);
    static void SetCounts(int count, int selected);
};
