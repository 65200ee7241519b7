// The playable card set: the match catalogue of the current language plus the
// user cards sorted into bags per year, the tutorial cards, the registered
// categories, and the building of a match deck (at most one card per year).
#pragma once

#include "engine/Color.h"
#include "model/BagList.h"
#include "model/Card.h"
#include "model/Category.h"

#include <memory>
#include <span>
#include <vector>

class MatchConfig;
struct CatalogueRecord;

class BagManager {
public:
    BagManager() = default;

    // Rebuilds everything from scratch: categories, the catalogue of the
    // current language and the tutorial cards; the stored user cards are
    // read into the bags when something first needs them as cards (a deck,
    // a list of them), so a screen that only counts them reads none. Every
    // card and category object is new, so use counts restart at 0.
    void Initialize();

    // Registers a category with its name and description in the current language.
    void AddCategory(Category::Id id, engine::Color color);
    // The registered category with that identifier; nullptr when there is none.
    std::shared_ptr<Category> GetCategory(Category::Id id) const;
    const std::vector<std::shared_ptr<Category>>& GetCategories() const { return categories; }

    // The user's category counts the cards its bags deal (reading them all);
    // UserCardStore's kept numbers count every stored one without reading.
    int GetNumCards(Category::Id id, bool onlySelectedForPlay) const;
    // A new list of those cards, years ascending.
    CardList GetAllCardsInCategory(Category::Id id, bool onlySelectedForPlay) const;
    CardList GetUserCards() const;
    int GetNumberOfUserCards() const;
    // Element `index` of GetUserCards(); an index outside the list is a programming error.
    std::shared_ptr<Card> GetUserCardAt(int index) const;

    // Years holding at least one playable card of those categories.
    int GetNumBags(const std::vector<Category::Id>& categories) const;
    // The same, counted only up to `atMost`: the user cards are read one by
    // one until that many years are found (a handful for the rounds slider),
    // not all of them.
    int GetNumBags(const std::vector<Category::Id>& categories, int atMost) const;
    // Years holding at least one card of that category, playable or not.
    int GetNumBags(Category::Id id) const;
    // Registered categories the application's match configuration selects.
    int GetSelectedCategoriesCount() const;
    int GetSelectedCategoriesCount(const MatchConfig& matchConfig) const;

    // The shuffled deck of a match: players x rounds + 1 cards of distinct
    // years, least-dealt first. When the catalogue offers fewer years the
    // rounds are reduced and the reduction is stored in `matchConfig`. Empty
    // when the selected categories offer no card at all.
    CardList CreateMatchDeck(MatchConfig& matchConfig);
    // Least-used cards first, random order among equal use counts.
    static void ShuffleSort(CardList& cards);
    // The three tutorial cards, years ascending, never shuffled.
    CardList CreateTutorialDeck();
    // The daily timeline's deck of a local date ("YYYY-MM-DD"), in the current
    // language: the built-in cards DailyDeck draws for that day, in its order.
    CardList CreateDailyDeck(const std::string& date) const;

    // Drops the pictures of the categories and of the match catalogue.
    void FreeResources();

    // Adds the stored user cards to `bagList`, each into the bag of its year.
    static void AddCards_user(BagList& bagList);
    // Adds catalogue records to `bagList`, one AddCards call per year group;
    // a record with an unknown category or subcategory is logged and left out.
    void AddCatalogueRecords(BagList& bagList, std::span<const CatalogueRecord> records, int languageColumn);

    const BagList& GetBagListGame() const
    {
        LoadUserCards();
        return bagListGame;
    }
    const BagList& GetBagListTutorial() const { return bagListTutorial; }

private:
    // The stored user cards into the game's bags, once per Initialize.
    void LoadUserCards() const;

    // Filled on first use, from const readers too.
    mutable BagList bagListGame;
    mutable bool userCardsLoaded = false;
    BagList bagListTutorial;
    std::vector<std::shared_ptr<Category>> categories;
};
