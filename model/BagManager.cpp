// Catalogue rebuild, counting and deck building.
#include "model/BagManager.h"

#include "framework/util/VestrelColorTools.h"
#include "framework/util/VestrelTools.h"
#include "model/MatchConfig.h"
#include "model/ModelHost.h"
#include "model/Tools.h"
#include "model/UserCardStore.h"
#include "engine/Services.h"
#include "model/catalogue/AppTextProvider.h"
#include "model/DailyDeck.h"
#include "model/catalogue/CatalogueData.h"
#include "model/catalogue/GameLanguages.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace {

// The description column of the catalogue for the current language; a
// language the game does not offer reads English.
int CatalogueColumnForCurrentLanguage()
{
    ModelHost* host = ModelHost::Instance();
    return CatalogueColumnOf(host ? host->GetCatalogueLanguage() : VestrelLanguage::English);
}

}

void BagManager::Initialize()
{
    // 1. Everything goes: old cards and categories are released (decks still
    //    holding cards keep them alive).
    bagListGame.Clear();
    bagListTutorial.Clear();
    categories.clear();

    // 2. The seven categories, in the order the categories screen shows them.
    for (Category::Id id : Category::REGISTRATION_ORDER)
        AddCategory(id, VestrelColorTools::StringToColor(Category::GetColorString(id)));

    // 3. The tutorial and match catalogues of the current language.
    int column = CatalogueColumnForCurrentLanguage();
    AddCatalogueRecords(bagListTutorial, GetTutorialCatalogue(), column);
    AddCatalogueRecords(bagListGame, GetBuiltInCatalogue(), column);

    // 4. The user cards as stored now, once something needs them as cards.
    userCardsLoaded = false;
}

void BagManager::LoadUserCards() const
{
    if (userCardsLoaded)
        return;
    userCardsLoaded = true;
    AddCards_user(bagListGame);
}

void BagManager::AddCategory(Category::Id id, engine::Color color)
{
    categories.push_back(std::make_shared<Category>(id, AppTextProvider::GetCategoryName(id),
                                                    AppTextProvider::GetCategoryDescription(id), color));
}

std::shared_ptr<Category> BagManager::GetCategory(Category::Id id) const
{
    for (const std::shared_ptr<Category>& category : categories) {
        if (category->GetId() == id)
            return category;
    }
    return nullptr;
}

void BagManager::AddCatalogueRecords(BagList& bagList, std::span<const CatalogueRecord> records, int languageColumn)
{
    assert(languageColumn >= 0 && languageColumn < CATALOGUE_LANGUAGE_COUNT && "BagManager: no such catalogue language");
    size_t index = 0;
    while (index < records.size()) {
        // One year group: consecutive records of the same year.
        int year = records[index].year;
        CardList group;
        for (; index < records.size() && records[index].year == year; ++index) {
            const CatalogueRecord& record = records[index];
            std::optional<Category::Id> category = Category::NameToId(record.category);
            std::optional<Subcategory::Id> subcategory = Subcategory::NameToId(record.subcategory);
            if (!category || !subcategory) {
                Tools::Log("[BagManager] Catalogue record of " + std::to_string(record.year)
                           + " skipped: unknown category or subcategory \"" + std::string(record.category) + "\" / \""
                           + std::string(record.subcategory) + "\"");
                continue;
            }
            group.push_back(std::make_shared<Card>(std::string(record.In(languageColumn)),
                                                   std::string(record.icon), *category, *subcategory, true));
        }
        bagList.AddCards(year, group);
    }
}

CardList BagManager::CreateDailyDeck(const std::string& date) const
{
    const auto catalogue = GetBuiltInCatalogue();
    const int column = CatalogueColumnForCurrentLanguage();
    CardList deck;
    for (int index : DailyDeck::Indices(date, catalogue)) {
        const CatalogueRecord& record = catalogue[static_cast<size_t>(index)];
        std::optional<Category::Id> category = Category::NameToId(record.category);
        std::optional<Subcategory::Id> subcategory = Subcategory::NameToId(record.subcategory);
        if (!category || !subcategory)
            continue; // logged when the catalogue was read
        auto card = std::make_shared<Card>(std::string(record.In(column)), std::string(record.icon), *category,
                                           *subcategory, true);
        card->SetYear(record.year);
        deck.push_back(std::move(card));
    }
    return deck;
}

void BagManager::AddCards_user(BagList& bagList)
{
    std::vector<bool> yearReadable;
    std::vector<std::shared_ptr<Card>> cards = Tools::ReadAllUserCardsFromPreferences(&yearReadable);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // A card whose stored year is no number has no place on the timeline.
        if (!yearReadable[index]) {
            Tools::Log("User card " + std::to_string(index) + " has no readable year and is not dealt");
            continue;
        }
        bagList.AddCards(cards[index]->GetYear(), { cards[index] });
    }
}

int BagManager::GetNumCards(Category::Id id, bool onlySelectedForPlay) const
{
    if (id == Category::Id::User)
        LoadUserCards();
    int count = 0;
    for (int i = 0; i < bagListGame.GetNumBags(); ++i)
        count += bagListGame.GetBagByIndex(i).GetNumCards(id, onlySelectedForPlay);
    return count;
}

CardList BagManager::GetAllCardsInCategory(Category::Id id, bool onlySelectedForPlay) const
{
    if (id == Category::Id::User)
        LoadUserCards();
    CardList cards;
    for (int i = 0; i < bagListGame.GetNumBags(); ++i)
        bagListGame.GetBagByIndex(i).AddCardsInCategory(cards, id, onlySelectedForPlay);
    return cards;
}

CardList BagManager::GetUserCards() const
{
    return GetAllCardsInCategory(Category::Id::User, false);
}

int BagManager::GetNumberOfUserCards() const
{
    return GetNumCards(Category::Id::User, false);
}

std::shared_ptr<Card> BagManager::GetUserCardAt(int index) const
{
    CardList cards = GetUserCards();
    assert(index >= 0 && index < static_cast<int>(cards.size()) && "BagManager::GetUserCardAt: index outside the list");
    return cards[static_cast<size_t>(index)];
}

int BagManager::GetNumBags(const std::vector<Category::Id>& selected) const
{
    if (std::find(selected.begin(), selected.end(), Category::Id::User) != selected.end())
        LoadUserCards();
    int count = 0;
    for (int i = 0; i < bagListGame.GetNumBags(); ++i) {
        if (bagListGame.GetBagByIndex(i).GetNumCards(selected, true) > 0)
            ++count;
    }
    return count;
}

int BagManager::GetNumBags(const std::vector<Category::Id>& selected, int atMost) const
{
    bool withUser = std::find(selected.begin(), selected.end(), Category::Id::User) != selected.end();
    if (!withUser || userCardsLoaded)
        return std::min(GetNumBags(selected), atMost);
    // 1. The years of the other categories, from the bags.
    std::vector<bool> taken(static_cast<size_t>(bagListGame.GetNumBags()), false);
    int count = 0;
    for (int i = 0; i < bagListGame.GetNumBags(); ++i) {
        if (bagListGame.GetBagByIndex(i).GetNumCards(selected, true) > 0) {
            taken[static_cast<size_t>(i)] = true;
            ++count;
        }
    }
    // 2. The user cards' years, read one card at a time until enough.
    const engine::Preferences& prefs = engine::Services::Prefs();
    int numUserCards = UserCardStore::GetNumCards();
    for (int i = 0; i < numUserCards && count < atMost; ++i) {
        if (!UserCardStore::GetSelectedForPlay(i) || !Card::IsUserCardYearReadable(i))
            continue;
        int year = prefs.GetInt(Card::GetUserCardKeyYear(i), 0);
        if (year < BagList::FIRST_YEAR || year > BagList::LAST_YEAR || taken[static_cast<size_t>(year - 1)])
            continue;
        taken[static_cast<size_t>(year - 1)] = true;
        ++count;
    }
    return std::min(count, atMost);
}

int BagManager::GetNumBags(Category::Id id) const
{
    if (id == Category::Id::User)
        LoadUserCards();
    int count = 0;
    for (int i = 0; i < bagListGame.GetNumBags(); ++i) {
        if (bagListGame.GetBagByIndex(i).GetNumCards(id, false) > 0)
            ++count;
    }
    return count;
}

int BagManager::GetSelectedCategoriesCount() const
{
    ModelHost* host = ModelHost::Instance();
    if (!host || !host->GetMatchConfig())
        return 0;
    return GetSelectedCategoriesCount(*host->GetMatchConfig());
}

int BagManager::GetSelectedCategoriesCount(const MatchConfig& matchConfig) const
{
    return static_cast<int>(std::count_if(categories.begin(), categories.end(),
                                          [&](const std::shared_ptr<Category>& category) {
                                              return matchConfig.IsCategorySelected(category->GetId());
                                          }));
}

CardList BagManager::CreateMatchDeck(MatchConfig& matchConfig)
{
    // 1. What the match asks for.
    const std::vector<Category::Id>& selected = matchConfig.GetCategories();
    const std::int64_t players = matchConfig.GetNumberOfPlayers();
    std::int64_t rounds = matchConfig.GetNumRounds();

    // 2. At most one candidate per year, years ascending.
    LoadUserCards();
    CardList candidates;
    for (int i = 0; i < bagListGame.GetNumBags(); ++i) {
        const Bag& bag = bagListGame.GetBagByIndex(i);
        if (!bag.HasCards())
            continue;
        if (std::shared_ptr<Card> card = bag.GetCandidate(&selected))
            candidates.push_back(std::move(card));
    }

    // 3. One initial card, then one card per player per round (64-bit: a
    //    stored rounds value is not trusted to be small).
    std::int64_t needed = players * rounds + 1;

    // 4. Too few years: drop whole rounds until the deck fits, and remember the
    //    reduced rounds. Dropping k rounds at once is the same as dropping them
    //    one by one while `needed` is above the number of candidates.
    const auto available = static_cast<std::int64_t>(candidates.size());
    if (needed > available) {
        if (players > 0) {
            std::int64_t drop = (needed - available + players - 1) / players;
            needed -= drop * players;
            rounds -= drop;
        }
        // No candidate at all (or no player): nothing can be dealt and no
        // round be played; never store a negative number of rounds.
        needed = std::clamp<std::int64_t>(needed, 0, available);
        rounds = std::max<std::int64_t>(rounds, 0);
        matchConfig.SetNumRounds(static_cast<int>(rounds));
    }
    needed = std::clamp<std::int64_t>(needed, 0, available);

    // 5. Least-dealt years first.
    ShuffleSort(candidates);

    // 6. + 7. The deck: the first `needed` cards, each linked and counted.
    CardList deck(candidates.begin(), candidates.begin() + needed);
    for (const std::shared_ptr<Card>& card : deck)
        card->InitializeCard(*this);

    // 8. The match draws from the front of a shuffled deck.
    VestrelTools::Shuffle(deck, -1);
    return deck;
}

void BagManager::ShuffleSort(CardList& cards)
{
    // 1. Fewest uses first.
    std::sort(cards.begin(), cards.end(), [](const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b) {
        return a->GetTimesUsed() < b->GetTimesUsed();
    });
    // 2. Shuffle every run of equal use counts in place.
    auto uses = [&](int index) { return cards[static_cast<size_t>(index)]->GetTimesUsed(); };
    int count = static_cast<int>(cards.size());
    for (int first = 0; first < count;) {
        int last = first;
        while (last + 1 < count && uses(last + 1) == uses(first))
            ++last;
        if (last > first)
            VestrelTools::ShuffleInterval(cards, first, last);
        first = last + 1;
    }
}

CardList BagManager::CreateTutorialDeck()
{
    CardList deck;
    bagListTutorial.AddAllCards(deck);
    for (const std::shared_ptr<Card>& card : deck)
        card->InitializeCard(*this);
    return deck;
}

void BagManager::FreeResources()
{
    // Only pictures go; cards never read need no unloading.
    for (const std::shared_ptr<Category>& category : categories)
        category->UnloadIcon();
    bagListGame.FreeResources();
}
