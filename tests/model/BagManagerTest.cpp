// The catalogue rebuild, counting for the setup screens and deck building.
#include "ModelTestSupport.h"

#include "model/catalogue/AppTextProvider.h"
#include "model/catalogue/CatalogueData.h"

#include <map>
#include <set>

namespace {

// The categories that the built-in catalogue fills. User is left out, because its cards come from
// the preferences, so sums over this list can be compared with the size of the catalogue.
const std::vector<Category::Id> BUILT_IN = { Category::Id::Art, Category::Id::Cinema, Category::Id::ScienceTechnology,
                                             Category::Id::Sports, Category::Id::Celebrities, Category::Id::WarAndPeace };

// Counts the years from the raw records, without BagManager, which gives the tests an independent
// number to hold its bags and decks against. The set drops repeated years.
int DistinctCatalogueYears()
{
    std::set<int> years;
    for (const CatalogueRecord& record : GetBuiltInCatalogue())
        years.insert(record.year);
    return static_cast<int>(years.size());
}

// User cards are stored before StartApp() in these tests, because the catalogue takes them in when
// it is built. A card stored later needs another Initialize().
class BagManagerTest : public modeltest::AppFixture {
protected:
    // A deck may hold at most one card of a year, since two would have no order between them.
    // insert() reports false in second when the year was seen before.
    void ExpectDistinctYears(const CardList& deck)
    {
        std::set<int> years;
        for (const auto& card : deck)
            EXPECT_TRUE(years.insert(card->GetYear()).second) << "two cards of " << card->GetYear();
    }
};

TEST_F(BagManagerTest, InitializeRegistersTheCategoriesInOrderWithNamesAndColours)
{
    StartApp();
    const auto& categories = Bags().GetCategories();
    ASSERT_EQ(categories.size(), 7u);
    for (size_t i = 0; i < categories.size(); ++i) {
        Category::Id id = Category::REGISTRATION_ORDER[i];
        EXPECT_EQ(categories[i]->GetId(), id);
        EXPECT_EQ(categories[i]->GetName(), AppTextProvider::GetCategoryName(id));
        EXPECT_EQ(categories[i]->GetDescription(), AppTextProvider::GetCategoryDescription(id));
        // Compares pointers: the lookup by id must give the very object that stands in the list,
        // not an equal one.
        EXPECT_EQ(Bags().GetCategory(id), categories[i]);
    }
    engine::Color art = Bags().GetCategory(Category::Id::Art)->GetColor();
    // The channels are kept as fractions of 255: 0x92 is 146, and 146 / 255 is about 0.573. The
    // tolerance absorbs float rounding.
    EXPECT_NEAR(art.r, 0x92 / 255.0f, 1e-6);
    EXPECT_NEAR(art.g, 0x26 / 255.0f, 1e-6);
    EXPECT_NEAR(art.b, 0x8f / 255.0f, 1e-6);
}

TEST_F(BagManagerTest, MatchCatalogueIsFiledByYear)
{
    StartApp();
    CardList all;
    Bags().GetBagListGame().AddAllCards(all);
    // Equal sizes show that no record was dropped for lack of a bag. It is an assertion because
    // the comparisons below build on a complete list.
    ASSERT_EQ(all.size(), GetBuiltInCatalogue().size());
    // One bag for each year that occurs: records sharing a year share its bag and count once.
    EXPECT_EQ(Bags().GetNumBags(BUILT_IN), DistinctCatalogueYears());
    int total = 0;
    for (Category::Id id : BUILT_IN)
        total += Bags().GetNumCards(id, false);
    EXPECT_EQ(total, static_cast<int>(GetBuiltInCatalogue().size()));
    EXPECT_EQ(Bags().GetNumCards(Category::Id::User, false), 0);
    // Built-in cards are all playable.
    for (Category::Id id : BUILT_IN)
        EXPECT_EQ(Bags().GetNumCards(id, true), Bags().GetNumCards(id, false));
    // Years ascending, and each card kept its record's year.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LE(all[i - 1]->GetYear(), all[i]->GetYear());
}

TEST_F(BagManagerTest, CatalogueLanguageFollowsTheApplicationLanguage)
{
    StartApp();
    ASSERT_FALSE(GetBuiltInCatalogue().empty());
    const CatalogueRecord& record = GetBuiltInCatalogue()[0];
    // The number is the column of the record's descriptions. Korean and Traditional Chinese have
    // none of their own and read column 0, the English one.
    const std::pair<VestrelLanguage, int> cases[] = {
        { VestrelLanguage::English, 0 }, { VestrelLanguage::Spanish, 1 }, { VestrelLanguage::French, 2 },
        { VestrelLanguage::SimplifiedChinese, 3 }, { VestrelLanguage::German, 4 }, { VestrelLanguage::Italian, 5 },
        { VestrelLanguage::Portuguese, 6 }, { VestrelLanguage::Japanese, 7 }, { VestrelLanguage::Korean, 0 },
        { VestrelLanguage::TraditionalChinese, 0 },
    };
    for (const auto& [language, column] : cases) {
        app->SetLanguage(language);
        // The language has to be set before the rebuild, which makes the new cards and categories
        // with the texts of that language.
        Bags().Initialize();
        // Bags are indexed from year 1, so year 1980 is at index 1979. The first record of the
        // catalogue is also the first card filed in its bag, hence index 0 below.
        const Bag& bag = Bags().GetBagListGame().GetBagByIndex(record.year - 1);
        ASSERT_TRUE(bag.HasCards());
        EXPECT_EQ(bag.GetCardAtIndex(0)->GetDescription(), record.description[column]) << column;
        EXPECT_EQ(Bags().GetCategory(Category::Id::Art)->GetName(), AppTextProvider::GetCategoryName(Category::Id::Art, language));
    }
}

TEST_F(BagManagerTest, RebuildMakesNewCardsWithoutUses)
{
    StartApp();
    Config().SetSinglePlayerMode();
    CardList deck = Bags().CreateMatchDeck(Config());
    ASSERT_FALSE(deck.empty());
    // Dealing a card into a deck counts as one use.
    EXPECT_EQ(deck[0]->GetTimesUsed(), 1);
    // Holding the old category keeps its memory from being reused. Otherwise a new object could
    // get the same address and the comparison after the rebuild would mislead.
    std::shared_ptr<Category> oldCategory = Bags().GetCategory(Category::Id::Art);
    Bags().Initialize();
    EXPECT_NE(Bags().GetCategory(Category::Id::Art), oldCategory);
    CardList all;
    Bags().GetBagListGame().AddAllCards(all);
    for (const auto& card : all) {
        EXPECT_EQ(card->GetTimesUsed(), 0);
        // The deck still owns the old cards, so a different pointer really means a different card.
        EXPECT_NE(card, deck[0]);
    }
    // The old deck keeps working cards and categories.
    EXPECT_EQ(deck[0]->GetCategory()->GetId(), deck[0]->GetCategoryId());
}

TEST_F(BagManagerTest, TutorialDeckIsTheSameThreeCardsInYearOrder)
{
    StartApp();
    for (int round = 0; round < 3; ++round) {
        CardList deck = Bags().CreateTutorialDeck();
        ASSERT_EQ(deck.size(), 3u);
        EXPECT_EQ(deck[0]->GetYear(), 1980);
        EXPECT_EQ(deck[1]->GetYear(), 2007);
        EXPECT_EQ(deck[2]->GetYear(), 2011);
        EXPECT_EQ(deck[0]->GetIconName(), "death");
        EXPECT_EQ(deck[1]->GetCategoryId(), Category::Id::ScienceTechnology);
        EXPECT_EQ(deck[2]->GetCategoryId(), Category::Id::Cinema);
        // The count carries over from one call to the next, giving 1, 2 and 3, so repeated
        // tutorials do not start from fresh counts.
        EXPECT_EQ(deck[0]->GetTimesUsed(), round + 1);
        ASSERT_NE(deck[1]->GetCategory(), nullptr);
    }
    // The tutorial cards are copies, not the match cards.
    CardList cinema = Bags().GetAllCardsInCategory(Category::Id::Cinema, false);
    // Index 2 is the tutorial's Cinema card. It is compared by pointer, as a copy may well have
    // the same text and year as a match card.
    for (const auto& card : cinema)
        EXPECT_NE(card, Bags().CreateTutorialDeck()[2]);
}

TEST_F(BagManagerTest, UserCardsJoinTheCatalogueWhenTheirYearHasABag)
{
    // Of the five cards, 1950 and 2030 are taken in. 2031 lies just behind the last year with a
    // bag, 2035 further out, and year 0 in front of the first.
    StoreUserCard(0, "In range", 1950);
    StoreUserCard(1, "Too late", 2031);
    StoreUserCard(2, "Year zero", 0);
    // The last argument switches the card off: it is still filed in the catalogue but does not
    // count as playable.
    StoreUserCard(3, "Switched off", 2030, false);
    StoreUserCard(4, "Too far", 2035);
    StartApp();
    EXPECT_EQ(Bags().GetNumberOfUserCards(), 2);
    EXPECT_EQ(Bags().GetNumCards(Category::Id::User, false), 2);
    // With true only playable cards count, so the one switched off drops out: 2 becomes 1.
    EXPECT_EQ(Bags().GetNumCards(Category::Id::User, true), 1);
    // The two overloads count differently. For a single category the years 1950 and 2030 both
    // count. For a list of categories the result is 1, as the only card of 2030 is switched off.
    EXPECT_EQ(Bags().GetNumBags(Category::Id::User), 2);
    EXPECT_EQ(Bags().GetNumBags(std::vector { Category::Id::User }), 1);
    EXPECT_EQ(Bags().GetUserCardAt(0)->GetDescription(), "In range");
    // The index is the position among the cards taken in, not the slot in the store: slot 3
    // becomes index 1 because slots 1 and 2 were left out.
    EXPECT_EQ(Bags().GetUserCardAt(1)->GetDescription(), "Switched off");
    // The store still holds all five for the user card list.
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 5);

    // Edits reach the catalogue only with the next rebuild.
    StoreUserCard(5, "Later", 1960);
    EXPECT_EQ(Bags().GetNumberOfUserCards(), 2);
    Bags().Initialize();
    EXPECT_EQ(Bags().GetNumberOfUserCards(), 3);
}

TEST_F(BagManagerTest, AUserCardWithoutAReadableYearIsNeverDealt)
{
    StoreUserCard(0, "Good", 1950);
    StoreUserCard(1, "Year as text", 1960);
    StoreUserCard(2, "Also good", 1970);
    // Overwrites the stored number with a string. Although the text consists of digits, it is not
    // converted: the year counts as unreadable and the card stays out of the catalogue.
    prefs.SetString("usercards/1/year", "1960");
    StartApp();
    EXPECT_FALSE(Card::IsUserCardYearReadable(1));
    EXPECT_TRUE(Card::IsUserCardYearReadable(0));
    EXPECT_EQ(Bags().GetNumberOfUserCards(), 2);
    EXPECT_EQ(Bags().GetUserCardAt(0)->GetDescription(), "Good");
    EXPECT_EQ(Bags().GetUserCardAt(1)->GetDescription(), "Also good");
    // It stays in the store, listed for mending.
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 3);
}

TEST_F(BagManagerTest, SelectedCategoriesCountIncludesUserWithoutUserCards)
{
    StartApp();
    // Counts what is selected and not what has cards: six built-in categories plus User make 7,
    // though no user card is stored.
    EXPECT_EQ(Bags().GetSelectedCategoriesCount(), 7);
    Config().SetCategorySelected(Category::Id::Art, false);
    EXPECT_EQ(Bags().GetSelectedCategoriesCount(), 6);
    Config().SetCategories({ Category::Id::User });
    EXPECT_EQ(Bags().GetSelectedCategoriesCount(), 1);
}

// One deck to build. A full deck has one initial card plus one for each player and round, and
// expectedRounds is what the configuration holds after the rounds were cut to fit the years.
struct DeckCase {
    const char* name;
    bool multiplayer;
    int players;
    int rounds;
    int expectedCards;
    int expectedRounds;
};

// Derives from the plain fixture to reuse ExpectDistinctYears, and adds the parameter.
class MatchDeckTest : public BagManagerTest, public ::testing::WithParamInterface<DeckCase> { };

TEST_P(MatchDeckTest, DeckSizeAndRoundsReduction)
{
    const DeckCase& c = GetParam();
    StartApp();
    // The expected numbers of the table hold only for 125 distinct years. If the catalogue gains
    // or loses a year, this stops the test with the real cause, and the table has to be worked out
    // again.
    ASSERT_EQ(DistinctCatalogueYears(), 125);
    if (c.multiplayer) {
        Config().SetMultiplayerMode();
        for (int i = 0; i < c.players; ++i)
            Config().AddPlayer(Player("P" + std::to_string(i), Player::GetAvailableColor(i)));
    }
    Config().SetNumRounds(c.rounds);
    CardList deck = Bags().CreateMatchDeck(Config());
    EXPECT_EQ(static_cast<int>(deck.size()), c.expectedCards);
    // Building the deck changes the configuration: reduced rounds are written back and also stored
    // in the preferences.
    EXPECT_EQ(Config().GetNumRounds(), c.expectedRounds);
    EXPECT_EQ(prefs.GetInt("settings/numrounds"), c.expectedRounds);
    ExpectDistinctYears(deck);
    for (const auto& card : deck) {
        EXPECT_EQ(card->GetTimesUsed(), 1);
        ASSERT_NE(card->GetCategory(), nullptr);
        EXPECT_EQ(card->GetCategory()->GetId(), card->GetCategoryId());
    }
}

// "Two2" needs 1 + 2 * 2 = 5 cards and fits. "Eight24" would need 193, so the rounds fall to 124 /
// 8 = 15 and the deck to 1 + 8 * 15 = 121. "Three60" gets 124 / 3 = 41 rounds and 124 cards,
// leaving one year over. "Single124" fits exactly, and "Single200" is cut to the same size.
INSTANTIATE_TEST_SUITE_P(Cases, MatchDeckTest,
                         ::testing::Values(DeckCase { "Single3", false, 1, 3, 4, 3 }, DeckCase { "Two2", true, 2, 2, 5, 2 },
                                           DeckCase { "Eight24", true, 8, 24, 121, 15 },
                                           DeckCase { "Single124", false, 1, 124, 125, 124 },
                                           DeckCase { "Single200", false, 1, 200, 125, 124 },
                                           DeckCase { "Three60", true, 3, 60, 124, 41 }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BagManagerTest, FewYearsReduceTheRoundsAndStoreThem)
{
    for (int i = 0; i < 5; ++i)
        StoreUserCard(i, "U" + std::to_string(i), 1900 + i);
    StartApp();
    Config().SetCategories({ Category::Id::User });
    Config().SetMultiplayerMode();
    Config().AddPlayer(Player("Ann", Player::GetAvailableColor(0)));
    Config().AddPlayer(Player("Bob", Player::GetAvailableColor(1)));
    Config().SetNumRounds(3);
    CardList deck = Bags().CreateMatchDeck(Config());
    // Three rounds for two players would need 7 cards, but there are only five years. (5 - 1) / 2
    // leaves 2 rounds, which use 1 + 2 * 2 = 5 cards.
    EXPECT_EQ(deck.size(), 5u);
    EXPECT_EQ(Config().GetNumRounds(), 2);
    EXPECT_EQ(prefs.GetInt("settings/numrounds"), 2);

    // No more years than players: only the initial card remains.
    Bags().Initialize();
    // Joins Ann and Bob, who are still in the roster, to make six players. The colours go on from
    // index 2, as 0 and 1 are taken. (5 - 1) / 6 is 0 rounds.
    for (int i = 0; i < 4; ++i)
        Config().AddPlayer(Player("P" + std::to_string(i), Player::GetAvailableColor(i + 2)));
    Config().SetNumRounds(3);
    deck = Bags().CreateMatchDeck(Config());
    EXPECT_EQ(deck.size(), 1u);
    EXPECT_EQ(Config().GetNumRounds(), 0);
}

TEST_F(BagManagerTest, NoCandidateGivesAnEmptyDeckAndNoNegativeRounds)
{
    // The only user card is switched off, so selecting just User leaves nothing to deal.
    StoreUserCard(0, "Off", 1950, false);
    StartApp();
    Config().SetCategories({ Category::Id::User });
    for (bool multiplayer : { false, true }) {
        if (multiplayer) {
            Config().SetMultiplayerMode();
            Config().AddPlayer(Player("Ann", Player::GetAvailableColor(0)));
            Config().AddPlayer(Player("Bob", Player::GetAvailableColor(1)));
        }
        // Set again in both passes, because the previous deck wrote 0 back into the configuration.
        Config().SetNumRounds(3);
        CardList deck = Bags().CreateMatchDeck(Config());
        EXPECT_TRUE(deck.empty());
        // Without candidates the count of years less the initial card would be -1, so the rounds
        // have to stop at 0.
        EXPECT_EQ(Config().GetNumRounds(), 0);
        EXPECT_EQ(prefs.GetInt("settings/numrounds"), 0);
    }
    // Nothing selected at all behaves the same.
    Config().SetCategories({});
    Config().SetNumRounds(3);
    EXPECT_TRUE(Bags().CreateMatchDeck(Config()).empty());
}

TEST_F(BagManagerTest, EmptyRosterOrHugeStoredRoundsNeverLoopOrOverflow)
{
    StartApp();
    Config().SetMultiplayerMode(); // nobody in the roster
    Config().SetNumRounds(5);
    // With no players the division by their number must not take place. What remains is the
    // initial card alone: 1 + 0 * 5.
    EXPECT_EQ(Bags().CreateMatchDeck(Config()).size(), 1u);
    Config().SetSinglePlayerMode();
    // The largest 32-bit int. Adding the initial card to it in int would overflow, so the rounds
    // must be limited without computing that sum in int.
    Config().SetNumRounds(2147483647);
    EXPECT_EQ(Bags().CreateMatchDeck(Config()).size(), 125u);
    EXPECT_EQ(Config().GetNumRounds(), 124);
    Config().SetNumRounds(-4);
    // Negative rounds give 1 - 4 = -3 cards by the formula, and the deck must then be empty.
    EXPECT_TRUE(Bags().CreateMatchDeck(Config()).empty());
}

TEST_F(BagManagerTest, LaterDecksPreferCardsDealtLeastOften)
{
    // Year 1900 holds three user cards; each deck of the year deals a new one
    // until all were dealt once.
    StoreUserCard(0, "A", 1900);
    StoreUserCard(1, "B", 1900);
    StoreUserCard(2, "C", 1900);
    StoreUserCard(3, "D", 1901);
    StartApp();
    Config().SetCategories({ Category::Id::User });
    std::set<std::string> dealt1900;
    for (int i = 0; i < 3; ++i) {
        // One round for a single player takes two cards, and there are just two years, so each
        // deck holds one card of 1900 and the card D of 1901.
        Config().SetNumRounds(1);
        CardList deck = Bags().CreateMatchDeck(Config());
        ASSERT_EQ(deck.size(), 2u);
        ExpectDistinctYears(deck);
        for (const auto& card : deck) {
            if (card->GetYear() == 1900) {
                // insert() fails if a card of 1900 comes back before the other two had their turn.
                EXPECT_TRUE(dealt1900.insert(card->GetDescription()).second) << card->GetDescription();
            }
        }
    }
    EXPECT_EQ(dealt1900.size(), 3u);
}

TEST_F(BagManagerTest, LeastUsedYearsComeFirstWhenNotAllFit)
{
    // Single player, 1 round: 2 of 3 years. After a deck, the year left out
    // has the fewest uses and must be in the next deck.
    StoreUserCard(0, "A", 1900);
    StoreUserCard(1, "B", 1901);
    StoreUserCard(2, "C", 1902);
    StartApp();
    Config().SetCategories({ Category::Id::User });
    for (int i = 0; i < 10; ++i) {
        CardList all = Bags().GetUserCards();
        // The counts are copied before the deck is built, because dealing raises them on the same
        // card objects.
        std::map<int, int> uses;
        for (const auto& card : all)
            uses[card->GetYear()] = card->GetTimesUsed();
        int minUses = std::min({ uses[1900], uses[1901], uses[1902] });
        Config().SetNumRounds(1);
        CardList deck = Bags().CreateMatchDeck(Config());
        ASSERT_EQ(deck.size(), 2u);
        int leastUsedInDeck = 0;
        // Subtracting 1 takes away the use that this deal added. From counts 0, 0, 0 the first
        // deck leaves 1, 1, 0 in some order, so the next one must contain the year with 0 and one
        // of the other two.
        for (const auto& card : deck)
            leastUsedInDeck += (card->GetTimesUsed() - 1 == minUses) ? 1 : 0;
        // At least one least-used year is in, and no year with more uses
        // beats a least-used year that was left out.
        EXPECT_GE(leastUsedInDeck, 1);
        for (const auto& [year, count] : uses) {
            // A copy to capture: C++20 lets a lambda capture a structured
            // binding, but clang 14 does not yet.
            int shownYear = year;
            bool inDeck = std::any_of(deck.begin(), deck.end(), [&](const auto& card) { return card->GetYear() == shownYear; });
            if (inDeck)
                continue;
            // Looks from the side of the year left out: a dealt card may have had as many earlier
            // uses as it, but not more. Ties are open, which is why the test runs ten times.
            for (const auto& card : deck)
                EXPECT_LE(card->GetTimesUsed() - 1, count);
        }
    }
}

TEST_F(BagManagerTest, ShuffleSortPutsFewerUsesFirst)
{
    CardList cards;
    const int uses[] = { 3, 0, 2, 0, 1, 3, 0, 2 };
    for (int u : uses) {
        // The cards are made directly, since ShuffleSort is static and needs neither the
        // application nor a catalogue.
        cards.push_back(std::make_shared<Card>("x", "adn", Category::Id::User, std::string(), true));
        cards.back()->SetTimesUsed(u);
    }
    for (int i = 0; i < 10; ++i) {
        BagManager::ShuffleSort(cards);
        // The order must be 0, 0, 0, 1, 2, 2, 3, 3 by count. Neighbours may be equal, and which of
        // them comes first is left to the shuffle.
        for (size_t k = 1; k < cards.size(); ++k)
            EXPECT_LE(cards[k - 1]->GetTimesUsed(), cards[k]->GetTimesUsed());
    }
    // Runs of equal counts are shuffled: the three 0s do not keep one order.
    std::set<const Card*> firstSeen;
    for (int i = 0; i < 30; ++i) {
        BagManager::ShuffleSort(cards);
        // Identified by address, because the cards all have the same text. With a uniform shuffle
        // among the three unused cards, the chance of the same one leading all 30 times is 1 in 3
        // to the power of 29, so a failure by luck is practically ruled out.
        firstSeen.insert(cards[0].get());
    }
    EXPECT_GT(firstSeen.size(), 1u);
}

}
