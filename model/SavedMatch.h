// A match in progress as the store keeps it, so a reload, a discarded tab, a
// closed window or a crash does not lose it: the configuration it was dealt
// with (mode, kind and seed, rounds, categories, roster), the deck still to
// come, the timeline with who placed each card, the misses, the scores and
// whose turn it is. Written whole after every placement in one transaction
// under "match/"; a finished or abandoned match leaves no key there.
//
// Cards are kept by year and place in that year's bag (BagList), which the
// same catalogue and user cards give again on the next start; a reference
// that no longer resolves makes the whole saved match unreadable.
#pragma once

#include "engine/Color.h"
#include "model/Card.h"
#include "model/Category.h"
#include "model/GameMode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BagList;

struct SavedMatch {
    static constexpr int FORMAT = 1;
    // Every key starts with this.
    static constexpr std::string_view KEY_PREFIX = "match/";
    // How the deck was made: "standard" (the least-dealt cards, shuffled);
    // another kind (one match a day from a date's deck) names its own, with
    // the seed it dealt from.
    static constexpr std::string_view KIND_STANDARD = "standard";
    static constexpr std::string_view KIND_DAILY = "daily";

    struct CardRef {
        int year = 0;
        int index = 0; // in that year's bag
        bool operator==(const CardRef&) const = default;
    };
    struct Placement {
        CardRef card;
        // Who placed it: a roster index, 0 for the single player, -1 for the
        // initial card (nobody's).
        int owner = -1;
        bool operator==(const Placement&) const = default;
    };
    struct RosterEntry {
        std::string name;
        engine::Color color;
        int score = 0;
        bool operator==(const RosterEntry&) const = default;
    };

    std::string kind { KIND_STANDARD };
    std::int64_t seed = 0;
    // The local date a daily match's deck comes from ("YYYY-MM-DD"); "" otherwise.
    std::string date;
    GameMode::Id mode = GameMode::Id::SoloStandard;
    int rounds = 0;
    std::vector<Category::Id> categories;
    std::vector<RosterEntry> roster;
    int singleScore = 0;
    // The cards still to come, the next one first.
    std::vector<CardRef> deck;
    // In the order they were placed (the initial card first).
    std::vector<Placement> timeline;
    std::vector<CardRef> misses;
    // Right or wrong, every placement after the initial card in turn order.
    std::vector<bool> verdicts;
    // The turn of the last placement; the next turn follows it as in play.
    int playerIndex = 0;
    int roundIndex = 0;
    // The last placement was the initial card (nobody's turn yet).
    bool lastWasInitial = true;

    bool operator==(const SavedMatch&) const = default;

    // A match is stored (readable or not).
    static bool Exists();
    // The stored match; nothing when none is stored. An unreadable one is
    // removed with one log line.
    static std::optional<SavedMatch> Load();
    // Replaces the stored match with this one in one transaction.
    void Store() const;
    // Removes every key of the stored match.
    static void Clear();
    // The deck, timeline, misses, turn and scores in their stored forms, on
    // one line ("deck=… timeline=… misses=… turn=… scores=…"): what a run
    // logs when it takes a match up, for the crash test to hold against the
    // store.
    std::string Summary() const;

    // The card a reference names in `bags`; nullptr when it names none.
    static std::shared_ptr<Card> Resolve(const BagList& bags, CardRef ref);
    // The reference of a card of `bags`; nothing when the card is not there.
    static std::optional<CardRef> Find(const BagList& bags, const Card& card);
};
