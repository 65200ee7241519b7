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

// Fewest uses first, random order among equal use counts.
template <typename T, typename Uses>
void ShuffleSortBy(std::vector<T>& items, Uses usesOf)
{
    // 1. Fewest uses first.
    std::sort(items.begin(), items.end(), [&](const T& a, const T& b) { return usesOf(a) < usesOf(b); });
    // 2. Shuffle every run of equal use counts in place.
    auto uses = [&](int index) { return usesOf(items[static_cast<size_t>(index)]); };
    int count = static_cast<int>(items.size());
    for (int first = 0; first < count;) {
        int last = first;
        while (last + 1 < count && uses(last + 1) == uses(first))
            ++last;
        if (last > first)
            VestrelTools::ShuffleInterval(items, first, last);
        first = last + 1;
    }
}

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

    // 4. The user cards as stored now, once something needs them.
    userCardsLoaded = false;
    own.reset();
    ownRead = false;
}

void BagManager::LoadUserCards() const
{
    if (userCardsLoaded)
        return;
    userCardsLoaded = true;
    AddCards_user(bagListGame, own ? &own->cards : nullptr);
    own.reset();
    ownRead = true;
}

BagManager::OwnCards* BagManager::Own() const
{
    if (userCardsLoaded)
        return nullptr;
    if (!ownRead) {
        ownRead = true;
        int count = 0;
        if (std::optional<std::vector<std::string>> texts = UserCardYears::ReadTexts(count)) {
            own = OwnCards {};
            own->count = count;
            own->playing.reserve(texts->size());
            for (const std::string& text : *texts)
                own->playing.push_back(UserCardYears::CountPlaying(text));
            own->entries.resize(texts->size());
            own->made.assign(texts->size(), 0);
            own->texts = std::move(*texts);
        }
    }
    return own ? &*own : nullptr;
}

BagManager::OwnCards* BagManager::OwnOrLoaded() const
{
    OwnCards* cards = Own();
    if (!cards)
        LoadUserCards();
    return cards;
}

std::shared_ptr<Card> BagManager::OwnCard(int index, int year) const
{
    auto made = own->cards.find(index);
    if (made != own->cards.end())
        return made->second;
    // Made as the full read makes them; a card gone since the years were
    // read (another game deleted it) is no card.
    if (index >= UserCardStore::GetNumCards())
        return nullptr;
    // A card whose year is not the one listed any more (another game
    // changed the cards since) is not dealt as that year's.
    std::shared_ptr<Card> card = Card::ReadFromPreferences(index, true);
    if (!Card::IsUserCardYearReadable(index) || card->GetYear() != year)
        return nullptr;
    own->cards.emplace(index, card);
    ++own->made[static_cast<size_t>(year - BagList::FIRST_YEAR)];
    return card;
}

const std::vector<UserCardYears::Entry>& BagManager::OwnEntries(int yearIndex) const
{
    std::optional<std::vector<UserCardYears::Entry>>& entries = own->entries[static_cast<size_t>(yearIndex)];
    if (!entries) {
        entries = UserCardYears::Parse(own->texts[static_cast<size_t>(yearIndex)], own->count);
        if (!entries) {
            entries.emplace();
            engine::PreferencesTransaction transaction(engine::Services::Prefs());
            UserCardYears::Forget();
            transaction.Commit();
        }
    }
    return *entries;
}

std::shared_ptr<Card> BagManager::PlayingOwnCard(int year, int rank) const
{
    for (const UserCardYears::Entry& entry : OwnEntries(year - BagList::FIRST_YEAR)) {
        if (entry.selected && rank-- == 0)
            return OwnCard(entry.index, year);
    }
    return nullptr;
}

std::optional<BagManager::Candidate> BagManager::GetCandidate(const Bag& bag, const std::vector<Category::Id>& selected) const
{
    const auto y = static_cast<size_t>(bag.GetYear() - BagList::FIRST_YEAR);
    // The same walk as Bag::GetCandidate (the same random draw, the same
    // card): the least-dealt playable cards, the bag's first.
    struct Pick {
        const std::shared_ptr<Card>* card;
        int index;
        int uses;
    };
    std::vector<Pick> candidates;
    int minUses = 0;
    auto consider = [&](int uses, Pick pick) {
        if (candidates.empty() || uses < minUses) {
            candidates.clear();
            minUses = uses;
        } else if (uses != minUses) {
            return;
        }
        candidates.push_back(pick);
    };
    for (int i = 0; i < bag.GetNumCards(); ++i) {
        const std::shared_ptr<Card>& card = bag.GetCardAtIndex(i);
        if (std::find(selected.begin(), selected.end(), card->GetCategoryId()) == selected.end())
            continue;
        if (card->GetCategoryId() == Category::Id::User && !card->GetSelectedForPlay())
            continue;
        consider(card->GetTimesUsed(), { &card, -1, card->GetTimesUsed() });
    }
    if (own->made[y] == 0) {
        // None of the year's own cards dealt yet: each that plays is a
        // candidate of no use, after the bag's; counted, not read.
        int users = own->playing[y];
        if (users > 0 && !candidates.empty() && minUses > 0)
            candidates.clear();
        int total = static_cast<int>(candidates.size()) + users;
        if (total == 0)
            return std::nullopt;
        int pick = engine::Services::Random().Range(0, total);
        pick = std::clamp(pick, 0, total - 1);
        if (pick < static_cast<int>(candidates.size())) {
            const Pick& chosen = candidates[static_cast<size_t>(pick)];
            return Candidate { *chosen.card, -1, -1, bag.GetYear(), chosen.uses };
        }
        return Candidate { nullptr, -1, pick - static_cast<int>(candidates.size()), bag.GetYear(), 0 };
    }
    for (const UserCardYears::Entry& entry : OwnEntries(static_cast<int>(y))) {
        if (!entry.selected)
            continue;
        int uses = 0;
        if (!own->cards.empty()) {
            auto made = own->cards.find(entry.index);
            uses = made == own->cards.end() ? 0 : made->second->GetTimesUsed();
        }
        consider(uses, { nullptr, entry.index, uses });
    }
    if (candidates.empty())
        return std::nullopt;
    int pick = engine::Services::Random().Range(0, static_cast<int>(candidates.size()));
    pick = std::clamp(pick, 0, static_cast<int>(candidates.size()) - 1);
    const Pick& chosen = candidates[static_cast<size_t>(pick)];
    return Candidate { chosen.card ? *chosen.card : nullptr, chosen.index, -1, bag.GetYear(), chosen.uses };
}

std::shared_ptr<Card> BagManager::GetCardOfYear(int year, int place) const
{
    if (year < BagList::FIRST_YEAR || year > BagList::LAST_YEAR || place < 0)
        return nullptr;
    const OwnCards* cards = OwnOrLoaded();
    const Bag& bag = bagListGame.GetBagByIndex(year - BagList::FIRST_YEAR);
    if (place < bag.GetNumCards())
        return bag.GetCardAtIndex(place);
    if (!cards)
        return nullptr;
    const std::vector<UserCardYears::Entry>& ofYear = OwnEntries(year - BagList::FIRST_YEAR);
    auto k = static_cast<size_t>(place - bag.GetNumCards());
    return k < ofYear.size() ? OwnCard(ofYear[k].index, year) : nullptr;
}

std::optional<int> BagManager::GetPlaceInYear(const Card& card) const
{
    int year = card.GetYear();
    if (year < BagList::FIRST_YEAR || year > BagList::LAST_YEAR)
        return std::nullopt;
    const OwnCards* cards = OwnOrLoaded();
    const Bag& bag = bagListGame.GetBagByIndex(year - BagList::FIRST_YEAR);
    for (int i = 0; i < bag.GetNumCards(); ++i) {
        if (bag.GetCardAtIndex(i).get() == &card)
            return i;
    }
    if (!cards || card.GetCategoryId() != Category::Id::User)
        return std::nullopt;
    const std::vector<UserCardYears::Entry>& ofYear = OwnEntries(year - BagList::FIRST_YEAR);
    for (size_t k = 0; k < ofYear.size(); ++k) {
        auto made = cards->cards.find(ofYear[k].index);
        if (made != cards->cards.end() && made->second.get() == &card)
            return bag.GetNumCards() + static_cast<int>(k);
    }
    return std::nullopt;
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
    AddCards_user(bagList, nullptr);
}

void BagManager::AddCards_user(BagList& bagList, const std::unordered_map<int, std::shared_ptr<Card>>* made)
{
    std::vector<bool> yearReadable;
    std::vector<std::shared_ptr<Card>> cards = Tools::ReadAllUserCardsFromPreferences(&yearReadable);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // A card whose stored year is no number has no place on the timeline.
        if (!yearReadable[index]) {
            Tools::Log("User card " + std::to_string(index) + " has no readable year and is not dealt");
            continue;
        }
        // A card already dealt stays the same card (its uses, a match holding it).
        if (made) {
            auto was = made->find(static_cast<int>(index));
            if (was != made->end() && was->second->GetYear() == cards[index]->GetYear())
                cards[index] = was->second;
        }
        bagList.AddCards(cards[index]->GetYear(), { cards[index] });
    }
}

int BagManager::GetNumCards(Category::Id id, bool onlySelectedForPlay) const
{
    int count = 0;
    if (id == Category::Id::User) {
        if (const OwnCards* cards = OwnOrLoaded()) {
            for (std::size_t y = 0; y < cards->texts.size(); ++y)
                count += onlySelectedForPlay ? cards->playing[y] : UserCardYears::CountEntries(cards->texts[y]);
            return count;
        }
    }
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
    const OwnCards* cards = nullptr;
    if (std::find(selected.begin(), selected.end(), Category::Id::User) != selected.end())
        cards = OwnOrLoaded();
    int count = 0;
    for (int i = 0; i < bagListGame.GetNumBags(); ++i) {
        if (bagListGame.GetBagByIndex(i).GetNumCards(selected, true) > 0 || (cards && cards->playing[size_t(i)] > 0))
            ++count;
    }
    return count;
}

int BagManager::GetNumBags(const std::vector<Category::Id>& selected, int atMost) const
{
    bool withUser = std::find(selected.begin(), selected.end(), Category::Id::User) != selected.end();
    if (!withUser || userCardsLoaded || own)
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
    // 2. The user cards' years: from the kept lists, one year at a time,
    // or else read one card at a time, until enough.
    const engine::Preferences& prefs = engine::Services::Prefs();
    int numUserCards = UserCardStore::GetNumCards();
    if (UserCardYears::AreKept(numUserCards)) {
        for (int year = BagList::FIRST_YEAR; year <= BagList::LAST_YEAR && count < atMost; ++year) {
            if (!taken[static_cast<size_t>(year - 1)] && UserCardYears::HasPlayingCard(year))
                ++count;
        }
        return std::min(count, atMost);
    }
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
    const OwnCards* cards = id == Category::Id::User ? OwnOrLoaded() : nullptr;
    int count = 0;
    for (int i = 0; i < bagListGame.GetNumBags(); ++i) {
        if (bagListGame.GetBagByIndex(i).GetNumCards(id, false) > 0 || (cards && !cards->texts[size_t(i)].empty()))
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

    // 2. At most one candidate per year, years ascending. The user cards
    // come from the kept lists of their years (only the dealt ones are
    // read), or else all into the bags.
    const OwnCards* cards = nullptr;
    if (std::find(selected.begin(), selected.end(), Category::Id::User) != selected.end())
        cards = OwnOrLoaded();
    std::vector<Candidate> candidates;
    for (int i = 0; i < bagListGame.GetNumBags(); ++i) {
        const Bag& bag = bagListGame.GetBagByIndex(i);
        if (cards && !cards->texts[size_t(i)].empty()) {
            if (std::optional<Candidate> candidate = GetCandidate(bag, selected))
                candidates.push_back(std::move(*candidate));
        } else if (bag.HasCards()) {
            if (std::shared_ptr<Card> card = bag.GetCandidate(&selected))
                candidates.push_back({ card, -1, -1, bag.GetYear(), card->GetTimesUsed() });
        }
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
    ShuffleSortBy(candidates, [](const Candidate& candidate) { return candidate.uses; });

    // 6. + 7. The deck: the first `needed` cards, each linked and counted;
    //    only the user cards dealt are read (one another game deleted since
    //    the years were read gives its place to the next).
    CardList deck;
    for (const Candidate& candidate : candidates) {
        if (static_cast<std::int64_t>(deck.size()) >= needed)
            break;
        std::shared_ptr<Card> card = candidate.card;
        if (!card && candidate.index >= 0)
            card = OwnCard(candidate.index, candidate.year);
        else if (!card && candidate.rank >= 0)
            card = PlayingOwnCard(candidate.year, candidate.rank);
        if (card)
            deck.push_back(std::move(card));
    }
    for (const std::shared_ptr<Card>& card : deck)
        card->InitializeCard(*this);

    // 8. The match draws from the front of a shuffled deck.
    VestrelTools::Shuffle(deck, -1);
    return deck;
}

void BagManager::ShuffleSort(CardList& cards)
{
    ShuffleSortBy(cards, [](const std::shared_ptr<Card>& card) { return card->GetTimesUsed(); });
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
    if (own) {
        for (auto& [index, card] : own->cards)
            card->UnloadIcon();
    }
}
