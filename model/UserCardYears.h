// The years of the stored user cards, kept beside them so a match deals from
// them, and the rounds slider counts their years, without reading every
// card: for each year a match can deal (BagList::FIRST_YEAR … LAST_YEAR), one
// key "usercardyears/<year>" lists the indices of the cards of that year,
// ascending, each marked when it does not play ("3,~17,2004"). A card whose
// stored year is no number, or a year no bag holds, is in no list: it is never
// dealt. Kept true in the same transaction as every card change, like the kept
// numbers; COVERS_KEY holds the number of cards the lists were kept for, and
// they count only while that is the number of stored cards (a store written
// before them, or changed by an older game, is listed again once at start).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UserCardYears {
public:
    static constexpr std::string_view PREFIX = "usercardyears/";
    static constexpr std::string_view COVERS_KEY = "misc/usercardyearsfor";

    struct Entry {
        int index = 0;
        bool selected = false;
        bool operator==(const Entry&) const = default;
    };
    // Index 0 is BagList::FIRST_YEAR.
    using Years = std::vector<std::vector<Entry>>;

    // Whether the lists hold for the `count` stored cards (for none, when
    // there is no list).
    static bool AreKept(int count);
    // Every year's list; nullopt when they are not kept or a list does not
    // read (then the cards are read one by one, the old way).
    static std::optional<Years> Read();
    // Every year's list as stored, not parsed (a deal parses only the lists
    // of the years it deals from; index 0 is BagList::FIRST_YEAR), and the
    // number of cards they hold for; nullopt when they are not kept or a key
    // is no list's.
    static std::optional<std::vector<std::string>> ReadTexts(int& count);
    // The entries of a list's text that play, and all of them, counted
    // without reading the numbers.
    static int CountPlaying(std::string_view text);
    static int CountEntries(std::string_view text);
    // Whether `year` holds a card that plays (one key read).
    static bool HasPlayingCard(int year);

    // Lists the `count` stored cards afresh (one pass over them) and marks the
    // lists kept. Inside the caller's transaction.
    static void Build(int count);
    // Marks the lists as not kept (a change made without them).
    static void Forget();
    // Marks them kept for `count` cards.
    static void Cover(int count);

    // The changes, inside the caller's transaction, for lists that are kept.
    // A year no bag holds is no list: nothing happens. Each returns false
    // (and the lists are no longer kept) when a list it changes does not read.
    static bool Insert(int year, Entry entry);
    static bool Erase(int year, int index);
    static bool SetSelected(int year, int index, bool selected);
    // Appends entries of indices above every listed one, each list read and
    // written once.
    static bool Append(const std::vector<std::pair<int, Entry>>& yearsAndEntries);
    // Renumbers every list: `to` gives an entry's new index, or nullopt to
    // drop it; then `added` (year and entry) go in.
    static bool Renumber(const std::function<std::optional<int>(int)>& to,
                         const std::vector<std::pair<int, Entry>>& added = {});

    // The text of a list and back; nullopt for a text that is no list
    // (indices not ascending, not below `count`, not numbers).
    static std::string Format(const std::vector<Entry>& entries);
    static std::optional<std::vector<Entry>> Parse(std::string_view text, int count);
    static std::string Key(int year);
    static bool IsListedYear(int year);
};
