// The users' own cards in the preferences store: five keys per card
// ("usercards/<index>/<field>"), numbered densely from 0. Writing, the
// selected switch and deletion with the shift-down; reading is on Card.
#pragma once

#include <string>

class UserCardStore {
public:
    // The years a user card can have: no year 0, no years before the common
    // era, and a ceiling so holding the year button never overflows.
    static constexpr int MIN_YEAR = 1;
    static constexpr int MAX_YEAR = 9999;

    // Writes the five keys of card `index` (one transaction).
    static void SetCardInPreferences(int index, const std::string& description, int year, const std::string& iconName,
                                     const std::string& subcategory, bool selectedForPlay);

    // What the editor saves: a new card (lastSelectedIndex == countAtOpen) goes
    // to index countAtOpen switched on; an existing one keeps its stored switch.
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
    // Deletes the five keys of card `index`.
    static void ClearCard(int index);
};
