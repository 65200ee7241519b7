// One finished (or abandoned) match as the history keeps it: when, how it was
// played, its scores and every card's outcome in turn order. Stored as one
// line of text per match; a line that cannot be read gives nothing.
#pragma once

#include "model/Category.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CardOutcome {
    Category::Id category = Category::Id::Art;
    int year = 0;
    bool right = false;
    bool operator==(const CardOutcome&) const = default;
};

struct MatchRecord {
    enum class Mode { Solo, Multi, Daily };

    std::string date;  // local date, "YYYY-MM-DD"
    Mode mode = Mode::Solo;
    int rounds = 0;
    bool finished = true; // false: left before the last card
    std::vector<Category::Id> categories;
    std::vector<int> scores; // one per player, roster order
    std::vector<CardOutcome> cards;

    int Right() const;
    int Wrong() const;
    // The best score of the match; 0 without players.
    int BestScore() const;

    std::string Encode() const;
    static std::optional<MatchRecord> Decode(std::string_view line);

    static std::string_view ModeName(Mode mode);
    static std::optional<Mode> ModeFromName(std::string_view name);

    bool operator==(const MatchRecord&) const = default;

    // The pieces of the stored lines: a text cut at every separator (views
    // into it), and a whole text read as an integer.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static bool ToInt(std::string_view text, int& out);
};
