// Hints for the card editor: a description that gives its year away, an
// empty description, an event the game already has, a year no match deals.
// They never stop a card from being saved; the editor shows them as lines.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class UserCardHints {
public:
    enum class Hint {
        EmptyDescription,
        YearInDescription,
        SameEvent,
        YearNotDealt,
    };

    // A number in the description this close to the year gives it away.
    static constexpr int YEAR_NEAR = 5;

    // The texts of the events the game already has, normalised.
    using KnownEvents = std::unordered_set<std::string>;

    // The hints for a card, in the order above.
    static std::vector<Hint> GetHints(std::string_view description, int year, const KnownEvents& knownEvents);

    // Whether the description holds a number (ASCII or full-width digits)
    // within YEAR_NEAR of the year.
    static bool MentionsYear(std::string_view description, int year);
    // Whether a card of this year can be dealt (the bags' years).
    static bool IsDealtYear(int year);
    // The form two texts of one event share: letters in lower case,
    // punctuation dropped, runs of blanks as one space, no blanks at the ends.
    static std::string Normalize(std::string_view text);

    // The interface text key of a hint.
    static std::string_view GetTextKey(Hint hint);
};
