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
    // current language, the tutorial cards and the stored user cards. Every
    // card and category object is new, so use counts restart at 0.
    void Initialize();

    // Registers a category with its name and description in the current language.
    void AddCategory(Category::Id id, engine::Color color);
    // The registered category with that identifier; nullptr when there is none.
    std::shared_ptr<Category> GetCategory(Category::Id id) const;
    const std::vector<std::shared_ptr<Category>>& GetCategories() const { return categories; }

    int GetNumCards(Category::Id id, bool onlySelectedForPlay) const;
    // A new list of those cards, years ascending.
    CardList GetAllCardsInCategory(Category::Id id, bool onlySelectedForPlay) const;
    CardList GetUserCards() const;
    int GetNumberOfUserCards() const;
    // Element `index` of GetUserCards(); an index outside the list is a programming error.
    std::shared_ptr<Card> GetUserCardAt(int index) const;

    // Years holding at least one playable card of those categories.
    int GetNumBags(const std::vector<Category::Id>& categories) const;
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
    void AddCards_user(BagList& bagList);
    // Adds catalogue records to `bagList`, one AddCards call per year group;
    // a record with an unknown category or subcategory is logged and left out.
    void AddCatalogueRecords(BagList& bagList, std::span<const CatalogueRecord> records, int languageColumn);

    const BagList& GetBagListGame() const { return bagListGame; }
    const BagList& GetBagListTutorial() const { return bagListTutorial; }

private:
    BagList bagListGame;
    BagList bagListTutorial;
    std::vector<std::shared_ptr<Category>> categories;
};
