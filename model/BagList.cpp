// The year-indexed bags of a catalogue.
#include "model/BagList.h"

#include <cassert>

// Keeps a bag for each year of a fixed range in one vector, so a year is found by subtraction:
// 1990 sits at index 1989. Clear, which the constructor also runs, builds the whole range, and the
// other methods rely on it being complete.
void BagList::Clear()
{
    bags.clear();
    bags.reserve(static_cast<size_t>(LAST_YEAR - FIRST_YEAR + 1));
    for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year)
        bags.emplace_back(year);
}

Bag& BagList::GetBagByIndex(int index)
{
    assert(index >= 0 && index < GetNumBags() && "BagList::GetBagByIndex: index outside 0..2029");
    return bags[static_cast<size_t>(index)];
}

const Bag& BagList::GetBagByIndex(int index) const
{
    assert(index >= 0 && index < GetNumBags() && "BagList::GetBagByIndex: index outside 0..2029");
    return bags[static_cast<size_t>(index)];
}

int BagList::GetNumBagsWithCards() const
{
    int count = 0;
    for (const Bag& bag : bags) {
        if (bag.HasCards())
            ++count;
    }
    return count;
}

void BagList::AddCards(int year, const CardList& cards)
{
    if (year < FIRST_YEAR || year > LAST_YEAR)
        return;
    // The range check above keeps this subtraction from going negative or past the last bag.
    Bag& bag = bags[static_cast<size_t>(year - FIRST_YEAR)];
    for (const std::shared_ptr<Card>& card : cards) {
        // Written to the shared card itself, so every holder of it sees the new year.
        card->SetYear(year);
        bag.AddCard(card);
    }
}

void BagList::AddAllCards(CardList& cardList) const
{
    for (const Bag& bag : bags)
        bag.AddAllCards(cardList);
}

void BagList::FreeResources()
{
    for (Bag& bag : bags)
        bag.FreeResources();
}
