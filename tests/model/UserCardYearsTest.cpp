// The kept years of the user cards: true after every change the game makes,
// listed once for a store written without them, and a deal from them that is
// the deal from every card, reading only the cards it deals.
#include "ModelTestSupport.h"

#include "model/SavedMatch.h"
#include "model/Tools.h"
#include "model/UserCardYears.h"

#include <functional>
#include <map>
#include <random>
#include <set>

namespace {

using Entry = UserCardYears::Entry;

// The lists as the cards say they should be: every card with a year a bag
// holds, in index order, with its switch.
std::map<int, std::vector<Entry>> ListedFromTheCards()
{
    std::map<int, std::vector<Entry>> years;
    std::vector<bool> readable;
    std::vector<std::shared_ptr<Card>> cards = Tools::ReadAllUserCardsFromPreferences(&readable);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (readable[i] && UserCardYears::IsListedYear(cards[i]->GetYear()))
            years[cards[i]->GetYear()].push_back({ static_cast<int>(i), cards[i]->GetSelectedForPlay() });
    }
    return years;
}

std::map<int, std::vector<Entry>> Kept()
{
    std::map<int, std::vector<Entry>> years;
    std::optional<UserCardYears::Years> kept = UserCardYears::Read();
    if (!kept)
        return { { -1, {} } };
    for (std::size_t i = 0; i < kept->size(); ++i) {
        if (!(*kept)[i].empty())
            years[static_cast<int>(i) + 1] = (*kept)[i];
    }
    return years;
}

class UserCardYearsTest : public modeltest::ServicesFixture {
protected:
    static UserCardStore::Stored Stored(const std::string& description, int year, bool selected = true)
    {
        return { description, year, "adn", "Family", selected };
    }
    // Eight cards through the game's own change (a fresh store, as at first
    // start): two years shared, one no match deals, some switched off.
    void SeedEight()
    {
        for (const std::string& key : prefs.KeysWithPrefix(""))
            prefs.DeleteKey(key);
        UserCardStore::StoreCounts();
        UserCardStore::AddMissing({ Stored("A", 1950), Stored("B", 1950, false), Stored("C", 1960), Stored("D", 2500),
                                    Stored("E", 1970), Stored("F", 1950), Stored("G", 1960, false), Stored("H", 1) });
    }
    static std::pair<int, UserCardStore::Stored> At(int index) { return { index, *UserCardStore::Read(index) }; }
};

TEST_F(UserCardYearsTest, TheKeptYearsStayTrueThroughEveryChange)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool kept;
    };
    const Case cases[] = {
        { "nothing", [] { }, true },
        { "a card added", [] { UserCardStore::Add(Stored("New", 1960)); }, true },
        { "a card of a year no match deals added", [] { UserCardStore::Add(Stored("Far", 2200)); }, true },
        { "a deck imported, a card of it there already",
          [] { UserCardStore::AddMissing({ Stored("A", 1950), Stored("I", 1950, false), Stored("J", 2030) }); }, true },
        { "a year edited", [] { UserCardStore::Update(0, *UserCardStore::Read(0), { std::nullopt, 1960, {}, {} }); }, true },
        { "a year edited to one no match deals",
          [] { UserCardStore::Update(4, *UserCardStore::Read(4), { std::nullopt, 2400, {}, {} }); }, true },
        { "a year edited from one no match deals",
          [] { UserCardStore::Update(3, *UserCardStore::Read(3), { std::nullopt, 1950, {}, {} }); }, true },
        { "a description edited", [] { UserCardStore::Update(2, *UserCardStore::Read(2), { "C2", {}, {}, {} }); }, true },
        { "a card switched off", [] { UserCardStore::SetSelectedForPlay(0, *UserCardStore::Read(0), false); }, true },
        { "a card switched on", [] { UserCardStore::SetSelectedForPlay(1, *UserCardStore::Read(1), true); }, true },
        { "the first card deleted", [] { UserCardStore::Remove({ At(0) }); }, true },
        { "the last card deleted", [] { UserCardStore::Remove({ At(7) }); }, true },
        { "many deleted", [] { UserCardStore::Remove({ At(1), At(3), At(6) }); }, true },
        { "many deleted and put back",
          [] { UserCardStore::Restore(UserCardStore::Remove({ At(0), At(2), At(3), At(7) })); }, true },
        { "deleted ones put back after another card was added",
          [] {
              auto removed = UserCardStore::Remove({ At(1), At(5) });
              UserCardStore::Add(Stored("Meanwhile", 1950));
              UserCardStore::Restore(removed);
          },
          true },
        { "a tool writes a card's keys",
          [] { UserCardStore::SetCardInPreferences(2, "Tool", 1990, "adn", "Family", true); }, false },
        { "a tool clears a card", [] { UserCardStore::ClearCard(7); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedEight();
        ASSERT_EQ(Kept(), ListedFromTheCards());
        c.change();
        if (c.kept) {
            EXPECT_EQ(Kept(), ListedFromTheCards());
        } else {
            EXPECT_FALSE(UserCardYears::Read().has_value());
            // The next start lists them again.
            UserCardStore::StoreCounts();
            EXPECT_EQ(Kept(), ListedFromTheCards());
        }
    }
}

TEST_F(UserCardYearsTest, AnImportLooksForTheCardsThereAlreadyAmongTheirYearsOnly)
{
    struct Case {
        const char* name;
        std::vector<UserCardStore::Stored> deck;
        int added;
        bool readsOtherYears;
    };
    const Case cases[] = {
        { "years the lists hold", { Stored("A", 1950), Stored("A", 1960), Stored("New", 1950), Stored("C", 1960) }, 2, false },
        { "the same card twice in the file", { Stored("New", 1970), Stored("New", 1970) }, 1, false },
        { "a year no list holds: every card is looked at",
          { Stored("D", 2500), Stored("A", 1950), Stored("Far", 2500) }, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedEight();
        prefs.reads.clear();
        EXPECT_EQ(UserCardStore::AddMissing(c.deck), c.added);
        // Card 7 (of year 1) is of none of the years looked for, so it is
        // read only when every card is.
        bool readCard7 = prefs.reads.count(Card::GetUserCardKeyDescription(7)) > 0;
        EXPECT_EQ(readCard7, c.readsOtherYears);
        EXPECT_EQ(Kept(), ListedFromTheCards());
    }
}

TEST_F(UserCardYearsTest, AStoreWrittenWithoutThemIsListedOnceInOneTransactionAndKeepsEveryCard)
{
    // As today's game writes a store: the cards and the kept numbers, no years.
    const int years[] = { 1950, 2500, 1950, 1800 };
    for (int i = 0; i < 4; ++i)
        StoreUserCard(i, "Card " + std::to_string(i), years[i], i != 2);
    StoreUserCard(4, "Broken year", 1950);
    prefs.SetString(Card::GetUserCardKeyYear(4), "nineteen fifty");
    prefs.SetInt(UserCardStore::COUNT_KEY, 5);
    prefs.SetInt(UserCardStore::SELECTED_COUNT_KEY, 4);
    auto cardKeys = [&] {
        std::map<std::string, std::string> keys;
        for (const std::string& key : prefs.KeysWithPrefix("usercards/"))
            keys[key] = prefs.GetString(key, "(number)") + std::to_string(prefs.GetInt(key, -7));
        return keys;
    };
    const auto before = cardKeys();
    ASSERT_FALSE(UserCardYears::Read().has_value());

    prefs.checking = true;
    int transactions = prefs.outerTransactions;
    UserCardStore::StoreCounts();
    EXPECT_EQ(prefs.outerTransactions, transactions + 1);
    EXPECT_EQ(cardKeys(), before);
    const std::map<int, std::vector<Entry>> expected = { { 1800, { { 3, true } } },
                                                         { 1950, { { 0, true }, { 2, false } } } };
    EXPECT_EQ(Kept(), expected);
    // Kept now: the next start writes nothing.
    transactions = prefs.outerTransactions;
    auto entries = prefs.Entries();
    UserCardStore::StoreCounts();
    EXPECT_EQ(prefs.Entries(), entries);
}

TEST_F(UserCardYearsTest, AListThatDoesNotReadIsNoListAndTheCardsAreReadTheOldWay)
{
    for (const char* text : { "0,x", "2,1", "~", "0,,1", "99" }) {
        SCOPED_TRACE(text);
        SeedEight();
        prefs.SetString(UserCardYears::Key(1950), text);
        EXPECT_FALSE(UserCardYears::Read().has_value());
        // A change to it drops the lists rather than keep a wrong one.
        UserCardStore::SetSelectedForPlay(0, *UserCardStore::Read(0), false);
        EXPECT_FALSE(UserCardYears::Read().has_value());
        UserCardStore::StoreCounts();
        EXPECT_EQ(Kept(), ListedFromTheCards());
    }
}

// The same deals with and without the kept years: sixty cards over a few
// years (so years hold several, some switched off, some no match deals),
// several matches in a row (so use counts steer them), the same random draws.
class OwnCardDealTest : public modeltest::AppFixture {
protected:
    void SeedSixty(unsigned seed)
    {
        std::mt19937 generator(seed);
        std::vector<UserCardStore::Stored> cards;
        for (int i = 0; i < 60; ++i) {
            int year = std::uniform_int_distribution<int>(1900, 1912)(generator);
            if (i % 17 == 5)
                year = 2100;
            cards.push_back({ "Card " + std::to_string(i), year, "adn", "Family", generator() % 4 != 0 });
        }
        UserCardStore::StoreCounts();
        UserCardStore::AddMissing(cards);
    }
    // Five matches, each as "description@year" in dealt order.
    std::vector<std::vector<std::string>> Deal(const std::vector<Category::Id>& categories, unsigned seed)
    {
        random = modeltest::ScriptedRandom(seed);
        std::vector<std::vector<std::string>> decks;
        for (int match = 0; match < 5; ++match) {
            Config().SetCategories(categories);
            Config().SetNumRounds(6);
            std::vector<std::string> deck;
            for (const auto& card : Bags().CreateMatchDeck(Config()))
                deck.push_back(card->GetDescription() + "@" + std::to_string(card->GetYear()));
            decks.push_back(deck);
        }
        return decks;
    }
    // The card indices whose keys were read since `reads` was cleared.
    std::set<int> CardsRead() const
    {
        std::set<int> indices;
        for (const std::string& key : prefs.reads) {
            if (key.starts_with("usercards/"))
                indices.insert(std::stoi(key.substr(10)));
        }
        return indices;
    }
};

TEST_F(OwnCardDealTest, DealingFromTheKeptYearsIsDealingFromEveryCardAndReadsOnlyTheDealtOnes)
{
    const std::vector<std::vector<Category::Id>> choices = { { Category::Id::User },
                                                             { Category::Id::User, Category::Id::Art,
                                                               Category::Id::Sports } };
    for (unsigned seed : { 1u, 2u, 3u, 4u }) {
        for (const auto& categories : choices) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", categories " + std::to_string(categories.size()));
            for (const std::string& key : prefs.KeysWithPrefix(""))
                prefs.DeleteKey(key);
            SeedSixty(seed);
            app.reset();
            StartApp();
            ASSERT_TRUE(UserCardYears::Read().has_value());
            prefs.reads.clear();
            std::vector<std::vector<std::string>> fromYears = Deal(categories, seed);
            std::set<int> read = CardsRead();

            // The old way: no kept years, every card read into the bags.
            UserCardYears::Forget();
            Bags().Initialize();
            std::vector<std::vector<std::string>> fromCards = Deal(categories, seed);
            EXPECT_EQ(fromYears, fromCards);

            std::set<std::string> dealt;
            for (const auto& deck : fromYears)
                dealt.insert(deck.begin(), deck.end());
            std::size_t userDealt = std::count_if(dealt.begin(), dealt.end(),
                                                  [](const std::string& card) { return card.starts_with("Card "); });
            ASSERT_GT(userDealt, 0u);
            // The dealt cards, and the last and the one past it (the count's check).
            EXPECT_LE(read.size(), userDealt + 2) << "cards read: " << read.size();
        }
    }
}

TEST_F(OwnCardDealTest, AStoredMatchNamesTheSameCardsWithAndWithoutTheKeptYears)
{
    SeedSixty(7);
    StartApp();
    Config().SetCategories({ Category::Id::User, Category::Id::Cinema });
    Config().SetNumRounds(10);
    CardList deck = Bags().CreateMatchDeck(Config());
    ASSERT_FALSE(deck.empty());
    std::vector<std::pair<int, int>> refs;
    for (const auto& card : deck) {
        std::optional<int> place = Bags().GetPlaceInYear(*card);
        ASSERT_TRUE(place.has_value()) << card->GetDescription();
        refs.push_back({ card->GetYear(), *place });
        EXPECT_EQ(Bags().GetCardOfYear(card->GetYear(), *place), card);
    }
    // The bags of an older game, which held every card: the same places name
    // the same cards (a stored match goes on across the update).
    UserCardYears::Forget();
    Bags().Initialize();
    for (std::size_t i = 0; i < deck.size(); ++i) {
        std::shared_ptr<Card> card = SavedMatch::Resolve(Bags().GetBagListGame(), { refs[i].first, refs[i].second });
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetDescription(), deck[i]->GetDescription());
    }
    EXPECT_EQ(Bags().GetCardOfYear(1900, 100000), nullptr);
    EXPECT_EQ(Bags().GetCardOfYear(0, 0), nullptr);
}

TEST_F(OwnCardDealTest, ACardAnotherGameMovedToAnotherYearIsNotDealtAsTheListedYears)
{
    UserCardStore::StoreCounts();
    UserCardStore::AddMissing({ { "Moved", 1950, "adn", "Family", true }, { "Stays", 1960, "adn", "Family", true } });
    StartApp();
    const std::vector<Category::Id> user = { Category::Id::User };
    ASSERT_EQ(Bags().GetNumBags(user), 2); // the lists are read now
    // Another game (or an older one) edits the first card's year behind them.
    prefs.SetInt(Card::GetUserCardKeyYear(0), 1970);
    Config().SetCategories(user);
    Config().SetNumRounds(1);
    for (const auto& card : Bags().CreateMatchDeck(Config()))
        EXPECT_EQ(card->GetDescription() == "Moved" ? 1970 : 1960, card->GetYear()) << card->GetDescription();
}

TEST_F(OwnCardDealTest, TheRoundsSliderCountsTheYearsFromTheKeptLists)
{
    SeedSixty(3);
    StartApp();
    const std::vector<Category::Id> user = { Category::Id::User };
    int all = Bags().GetNumBags(user);
    prefs.reads.clear();
    Bags().Initialize();
    EXPECT_EQ(Bags().GetNumBags(user, 1000), all);
    EXPECT_EQ(Bags().GetNumBags(user, 3), 3);
    EXPECT_TRUE(CardsRead().size() <= 2u) << "cards read: " << CardsRead().size();
    UserCardYears::Forget();
    Bags().Initialize();
    EXPECT_EQ(Bags().GetNumBags(user), all);
}

}
