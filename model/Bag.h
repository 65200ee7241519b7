// All cards of one year, and the choice of the one card that year deals into a match.
#pragma once

#include "model/Card.h"
#include "model/Category.h"

#include <vector>

class Bag {
public:
    explicit Bag(int year) : year(year) { }

    void AddCard(std::shared_ptr<Card> card);
    // The card at `index`; an index outside the bag is a programming error.
    const std::shared_ptr<Card>& GetCardAtIndex(int index) const;

    // The card this year contributes to a match over `categories` (nullptr
    // admits every category): among the playable cards, a random one of those
    // dealt least often. nullptr when no card qualifies.
    std::shared_ptr<Card> GetCandidate(const std::vector<Category::Id>* categories) const;

    int GetNumCards() const { return static_cast<int>(cards.size()); }
    bool HasCards() const { return !cards.empty(); }
    int GetNumCards(Category::Id categoryId, bool onlySelectedForPlay) const;
    int GetNumCards(const std::vector<Category::Id>& categories, bool onlySelectedForPlay) const;

    void AddAllCards(CardList& cardList) const;
    void AddCardsInCategory(CardList& cardList, Category::Id categoryId, bool onlySelectedForPlay) const;

    void FreeResources();

    int GetYear() const { return year; }
    void SetYear(int value) { year = value; }

private:
    CardList cards;
    int year;
};
