// The playable card set: the match catalogue of the current language plus the
// user cards sorted into bags per year, the tutorial cards, the registered
// categories, and the building of a match deck (at most one card per year).
#pragma once

#include "engine/Color.h"
#include "model/BagList.h"
#include "model/Card.h"
#include "model/Category.h"
#include "model/UserCardYears.h"

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

class MatchConfig;
struct CatalogueRecord;

class BagManager {
public:
    BagManager() = default;

    // Rebuilds everything from scratch: categories, the catalogue of the
    // current language and the tutorial cards. The stored user cards are
    // not read: a deal, a count of their years or a stored match reads the
    // kept lists of their years (UserCardYears) and then only the cards it
    // deals; without such lists (or for a list of all of them) every card is
    // read into the bags once. Every card and category object is new, so use
    // counts restart at 0.
    void Initialize();

    // Registers a category with its name and description in the current language.
    void AddCategory(Category::Id id, engine::Color color);
    // The registered category with that identifier; nullptr when there is none.
    std::shared_ptr<Category> GetCategory(Category::Id id) const;
    const std::vector<std::shared_ptr<Category>>& GetCategories() const { return categories; }

    // The user's category counts the cards a match can deal (from the kept
    // years); UserCardStore's kept numbers count every stored one.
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
    // The card of `year` at `place` among that year's cards (the
    // catalogue's in its order, then the user cards in theirs), as a stored
    // match names it; nullptr when there is none.
    std::shared_ptr<Card> GetCardOfYear(int year, int place) const;
    // The place GetCardOfYear gives `card` at; nullopt for a card that is
    // none of this catalogue's.
    std::optional<int> GetPlaceInYear(const Card& card) const;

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
    // The user cards as the kept lists of their years name them, and the
    // cards made of them so far (by their index in the store), which keep
    // their use counts until the next Initialize.
    struct OwnCards {
        // Per year (index 0 is BagList::FIRST_YEAR): the list as stored, how
        // many of it play, the list read (when something needed it), and how
        // many of its cards were made.
        std::vector<std::string> texts;
        std::vector<int> playing;
        std::vector<std::optional<std::vector<UserCardYears::Entry>>> entries;
        std::vector<int> made;
        int count = 0;
        std::unordered_map<int, std::shared_ptr<Card>> cards;
    };

    // The stored user cards into the game's bags, once per Initialize (the
    // cards already made from the kept years among them).
    void LoadUserCards() const;
    // The kept years, read once per Initialize; nullptr when the store keeps
    // none (or the bags hold the user cards already): then LoadUserCards.
    OwnCards* Own() const;
    // Own(), or else the user cards loaded into the bags.
    OwnCards* OwnOrLoaded() const;
    // Stored card `index` (of `year`), made once.
    std::shared_ptr<Card> OwnCard(int index, int year) const;
    // The list of a year (index 0 is BagList::FIRST_YEAR), read once; empty
    // for one that does not read (the lists are then listed again at the
    // next start).
    const std::vector<UserCardYears::Entry>& OwnEntries(int yearIndex) const;
    // The card of `year` that is the `rank`th of those that play.
    std::shared_ptr<Card> PlayingOwnCard(int year, int rank) const;
    // A year's card for a deal: a card, or a user card not read yet (its
    // index in the store, or its rank among the year's cards that play),
    // with the times it was dealt.
    struct Candidate {
        std::shared_ptr<Card> card;
        int index = -1;
        int rank = -1;
        int year = 0;
        int uses = 0;
    };
    // As Bag::GetCandidate, over the bag's cards and then the user cards of
    // its year that play; the user card chosen is not read yet (nor, while
    // none of that year was dealt, the year's list).
    std::optional<Candidate> GetCandidate(const Bag& bag, const std::vector<Category::Id>& selected) const;
    static void AddCards_user(BagList& bagList, const std::unordered_map<int, std::shared_ptr<Card>>* made);

    // Filled on first use, from const readers too.
    mutable BagList bagListGame;
    mutable bool userCardsLoaded = false;
    mutable std::optional<OwnCards> own;
    mutable bool ownRead = false;
    BagList bagListTutorial;
    std::vector<std::shared_ptr<Category>> categories;
};
