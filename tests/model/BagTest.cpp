// A year's bag: which card it deals, and how the year-indexed list files cards.
#include "ModelTestSupport.h"

#include "model/BagList.h"

#include <set>

namespace {

// All cards share one icon and one subcategory text, so a test can tell them apart only by
// description, category, switch and use count.
std::shared_ptr<Card> MakeCard(const std::string& description, Category::Id category, bool selected = true, int uses = 0)
{
    auto card = std::make_shared<Card>(description, "adn", category, std::string("sub"), selected);
    // The constructor takes no use count and a new card starts at zero, so a deal history has to
    // be written in afterwards.
    card->SetTimesUsed(uses);
    return card;
}

class BagTest : public modeltest::ServicesFixture { };

TEST_F(BagTest, CandidateIsOneOfTheLeastDealtCards)
{
    Bag bag(1969);
    bag.AddCard(MakeCard("used", Category::Id::Art, true, 1));
    bag.AddCard(MakeCard("fresh A", Category::Id::Cinema, true, 0));
    bag.AddCard(MakeCard("twice", Category::Id::Art, true, 2));
    bag.AddCard(MakeCard("fresh B", Category::Id::Sports, true, 0));
    // The random index ranges over the two never-dealt cards, in bag order.
    random.script = { 0, 1 };
    EXPECT_EQ(bag.GetCandidate(nullptr)->GetDescription(), "fresh A");
    EXPECT_EQ(bag.GetCandidate(nullptr)->GetDescription(), "fresh B");
    // Asking for a candidate must not count as a deal. If it did, the two fresh cards would leave
    // zero after a few of these calls and the loop would fail.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(bag.GetCandidate(nullptr)->GetTimesUsed(), 0);
}

TEST_F(BagTest, CandidateFollowsTheCategoriesAndTheUsersSwitch)
{
    Bag bag(2000);
    bag.AddCard(MakeCard("user off", Category::Id::User, false));
    bag.AddCard(MakeCard("user on", Category::Id::User, true));
    bag.AddCard(MakeCard("built-in marked off", Category::Id::Cinema, false));

    // The possible set holds exactly the descriptions that must turn up for the categories. An
    // empty set means the bag must answer with null.
    struct Case {
        std::vector<Category::Id> categories;
        std::set<std::string> possible;
    };
    // The switch matters for User cards only. The Cinema card is made with selected set to false
    // and is still expected, while "user off" appears in no case.
    const Case cases[] = {
        { { Category::Id::Cinema, Category::Id::Sports }, { "built-in marked off" } },
        { { Category::Id::User }, { "user on" } },
        { { Category::Id::User, Category::Id::Cinema }, { "user on", "built-in marked off" } },
        { { Category::Id::Art }, {} },
        { {}, {} },
    };
    for (const Case& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 30; ++i) {
            // The filter goes in as a pointer because null and an empty list differ: null admits
            // every category, an empty list admits none, as the last case shows.
            std::shared_ptr<Card> card = bag.GetCandidate(&c.categories);
            if (card)
                seen.insert(card->GetDescription());
            else
                EXPECT_TRUE(c.possible.empty());
        }
        // Comparing whole sets catches both a card that should not be dealt and a permitted card
        // that never came up in thirty draws.
        EXPECT_EQ(seen, c.possible);
    }
    // No list admits every category, but never a switched-off user card.
    for (int i = 0; i < 30; ++i)
        EXPECT_NE(bag.GetCandidate(nullptr)->GetDescription(), "user off");
}

TEST_F(BagTest, EmptyBagHasNoCandidate)
{
    Bag bag(1);
    EXPECT_FALSE(bag.HasCards());
    EXPECT_EQ(bag.GetCandidate(nullptr), nullptr);
    // With no cards there is no valid index to draw, so the random source must not be asked at
    // all.
    EXPECT_EQ(random.calls, 0);
}

TEST_F(BagTest, CountsByCategoryAndSwitch)
{
    Bag bag(2000);
    bag.AddCard(MakeCard("u1", Category::Id::User, false));
    bag.AddCard(MakeCard("u2", Category::Id::User, true));
    bag.AddCard(MakeCard("c", Category::Id::Cinema, true));
    EXPECT_EQ(bag.GetNumCards(), 3);
    // False as the second argument means no filtering by the switch, not a count of the cards that
    // are off. Of u1 (off) and u2 (on), false gives 2 and true gives 1.
    EXPECT_EQ(bag.GetNumCards(Category::Id::User, false), 2);
    EXPECT_EQ(bag.GetNumCards(Category::Id::User, true), 1);
    EXPECT_EQ(bag.GetNumCards(Category::Id::Art, false), 0);
    // The list form adds up the categories: u2 and c pass the switch, u1 does not, which gives 2.
    EXPECT_EQ(bag.GetNumCards(std::vector { Category::Id::User, Category::Id::Cinema }, true), 2);
    CardList users;
    bag.AddCardsInCategory(users, Category::Id::User, false);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0]->GetDescription(), "u1");
    EXPECT_EQ(users[1]->GetDescription(), "u2");
}

TEST_F(BagTest, BagListFilesCardsByYearAndIgnoresYearsWithoutABag)
{
    BagList list;
    // There is one bag for each year from 1 to 2030, so a bag's index is its year minus one.
    EXPECT_EQ(list.GetNumBags(), 2030);
    EXPECT_EQ(list.GetBagByIndex(0).GetYear(), 1);
    EXPECT_EQ(list.GetBagByIndex(2029).GetYear(), 2030);

    auto first = MakeCard("first", Category::Id::Art);
    auto second = MakeCard("second", Category::Id::Art);
    list.AddCards(1969, { first, second });
    list.AddCards(1, { MakeCard("year one", Category::Id::Art) });
    list.AddCards(2030, { MakeCard("last year", Category::Id::Art) });
    auto outside = MakeCard("outside", Category::Id::User);
    // 0 and 2031 lie just outside the two ends of the range. A card filed under such a year is
    // dropped without an error.
    for (int year : { 0, -5, 2031, Card::NO_YEAR })
        list.AddCards(year, { outside });

    EXPECT_EQ(first->GetYear(), 1969);
    EXPECT_EQ(outside->GetYear(), Card::NO_YEAR); // never given a year
    EXPECT_EQ(list.GetNumBagsWithCards(), 3);
    // Index 1968 is the bag of 1969, and cards keep the order in which they were added.
    EXPECT_EQ(list.GetBagByIndex(1968).GetNumCards(), 2);
    EXPECT_EQ(list.GetBagByIndex(1968).GetCardAtIndex(1), second);

    CardList all;
    // The walk goes by year and not by order of filing: 1969 was filled before year 1, yet "year
    // one" comes first.
    list.AddAllCards(all);
    std::vector<std::string> descriptions;
    for (const auto& card : all)
        descriptions.push_back(card->GetDescription());
    EXPECT_EQ(descriptions, (std::vector<std::string> { "year one", "first", "second", "last year" }));

    list.Clear();
    // Clearing empties the bags but keeps all 2030 of them, so indexes stay valid afterwards.
    EXPECT_EQ(list.GetNumBagsWithCards(), 0);
    EXPECT_EQ(list.GetNumBags(), 2030);
}

}
