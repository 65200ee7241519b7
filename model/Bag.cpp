// Counting and choosing the cards of one year.
#include "model/Bag.h"

#include "engine/Services.h"

#include <algorithm>
#include <cassert>

namespace {

// With the flag off, the category alone decides. With it on, the card must be switched on whatever
// its category, whereas GetCandidate tests that switch on user cards only.
bool Counts(const Card& card, Category::Id categoryId, bool onlySelectedForPlay)
{
    return card.GetCategoryId() == categoryId && (!onlySelectedForPlay || card.GetSelectedForPlay());
}

bool Contains(const std::vector<Category::Id>& categories, Category::Id id)
{
    return std::find(categories.begin(), categories.end(), id) != categories.end();
}

}

void Bag::AddCard(std::shared_ptr<Card> card)
{
    // The counting and choosing below dereference every entry unchecked, so a null must never get
    // in.
    assert(card && "Bag::AddCard: no card");
    cards.push_back(std::move(card));
}

const std::shared_ptr<Card>& Bag::GetCardAtIndex(int index) const
{
    assert(index >= 0 && index < GetNumCards() && "Bag::GetCardAtIndex: index outside the bag");
    return cards[static_cast<size_t>(index)];
}

std::shared_ptr<Card> Bag::GetCandidate(const std::vector<Category::Id>* categories) const
{
    // 1. Candidates: cards of an admitted category; a user card only when the
    //    user switched it on (built-in cards always play).
    std::vector<const std::shared_ptr<Card>*> candidates;
    // This zero is never compared: the empty test comes first, so the first admitted card sets the
    // real minimum.
    int minUses = 0;
    for (const std::shared_ptr<Card>& card : cards) {
        if (categories && !Contains(*categories, card->GetCategoryId()))
            continue;
        if (card->GetCategoryId() == Category::Id::User && !card->GetSelectedForPlay())
            continue;
        // 3. Keep only the least-dealt ones while walking.
        if (candidates.empty() || card->GetTimesUsed() < minUses) {
            // A lower count makes the cards gathered so far useless. With use counts 2, 1, 1, 3
            // the first card is dropped at the second, the third joins it and the fourth is
            // skipped, leaving two to draw from.
            candidates.clear();
            minUses = card->GetTimesUsed();
        } else if (card->GetTimesUsed() != minUses) {
            continue;
        }
        // Points into the bag's own list, which stays unchanged during this const call.
        candidates.push_back(&card);
    }
    // 2. Nothing playable this year.
    if (candidates.empty())
        return nullptr;
    // 4. A random one among equals.
    int pick = engine::Services::Random().Range(0, static_cast<int>(candidates.size()));
    // Keeps the index valid even if the draw returned its upper bound; the list is not empty here,
    // so the limit is at least 0.
    pick = std::clamp(pick, 0, static_cast<int>(candidates.size()) - 1);
    return *candidates[static_cast<size_t>(pick)];
}

int Bag::GetNumCards(Category::Id categoryId, bool onlySelectedForPlay) const
{
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](const std::shared_ptr<Card>& card) {
        return Counts(*card, categoryId, onlySelectedForPlay);
    }));
}

int Bag::GetNumCards(const std::vector<Category::Id>& categories, bool onlySelectedForPlay) const
{
    // Each card is tested once, so a category listed twice does not count it twice, and an empty
    // list counts nothing.
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](const std::shared_ptr<Card>& card) {
        return Contains(categories, card->GetCategoryId()) && (!onlySelectedForPlay || card->GetSelectedForPlay());
    }));
}

void Bag::AddAllCards(CardList& cardList) const
{
    // Appends shared pointers, leaving what the caller's list already holds in place.
    cardList.insert(cardList.end(), cards.begin(), cards.end());
}

void Bag::AddCardsInCategory(CardList& cardList, Category::Id categoryId, bool onlySelectedForPlay) const
{
    for (const std::shared_ptr<Card>& card : cards) {
        if (Counts(*card, categoryId, onlySelectedForPlay))
            cardList.push_back(card);
    }
}

void Bag::FreeResources()
{
    // The cards themselves stay in the bag.
    for (const std::shared_ptr<Card>& card : cards)
        card->UnloadIcon();
}
