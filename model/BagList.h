// One bag per year from 1 to 2030; index i holds year i + 1.
#pragma once

#include "model/Bag.h"

#include <vector>

class BagList {
public:
    static constexpr int FIRST_YEAR = 1;
    static constexpr int LAST_YEAR = 2030;

    BagList() { Clear(); }

    // Replaces every bag with a new, empty one (the old cards are let go).
    void Clear();

    // The bag at `index` (year index + 1); an index outside 0..2029 is a programming error.
    Bag& GetBagByIndex(int index);
    const Bag& GetBagByIndex(int index) const;
    int GetNumBags() const { return static_cast<int>(bags.size()); }
    int GetNumBagsWithCards() const;

    // Gives every card the year and appends it to that year's bag. A year
    // outside 1..2030 has no bag: the cards are left out silently.
    void AddCards(int year, const CardList& cards);

    // Every card, years ascending, bag order within a year.
    void AddAllCards(CardList& cardList) const;
    void FreeResources();

private:
    std::vector<Bag> bags;
};
