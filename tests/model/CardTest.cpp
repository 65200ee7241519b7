// Cards: the year not set yet, dealing, ordering and the subcategory name.
#include "ModelTestSupport.h"

#include "model/catalogue/AppTextProvider.h"

using modeltest::AppFixture;

TEST(CardTest, CardWithoutBagReportsTheSmallestYear)
{
    Card card("The Berlin Wall falls", "berlinwall", Category::Id::WarAndPeace, std::string("Cold war"), true);
    // The unset year is the smallest 32-bit integer, so it sorts before any real year. The LL
    // suffix is there because 2147483648 does not fit a 32-bit int before the minus is applied.
    EXPECT_EQ(card.GetYear(), -2147483648LL);
    EXPECT_EQ(card.GetYearAsString(), "-2147483648");
    EXPECT_EQ(card.ToString(), "The Berlin Wall falls (-2147483648)");
    EXPECT_EQ(card.GetTimesUsed(), 0);
    // The category object is missing until InitializeCard has run, while the subcategory name is
    // there from construction.
    EXPECT_EQ(card.GetCategory(), nullptr);
    EXPECT_EQ(card.GetSubcategoryName(), "Cold war");
    card.SetYear(1989);
    EXPECT_EQ(card.ToString(), "The Berlin Wall falls (1989)");
}

TEST(CardTest, IsBeforeIsStrict)
{
    Card a("a", "adn", Category::Id::User, std::string(), true);
    Card b("b", "adn", Category::Id::User, std::string(), true);
    a.SetYear(1969);
    b.SetYear(1969);
    // Two cards of the same year are not before each other in either direction, so callers must
    // handle a tie themselves.
    EXPECT_FALSE(a.IsBefore(b));
    EXPECT_FALSE(b.IsBefore(a));
    b.SetYear(1970);
    EXPECT_TRUE(a.IsBefore(b));
    EXPECT_FALSE(b.IsBefore(a));
    // Negative years are ordinary values and print with a plain minus sign.
    a.SetYear(-44);
    EXPECT_EQ(a.GetYearAsString(), "-44");
}

class CardWithAppTest : public AppFixture { };

TEST_F(CardWithAppTest, InitializeCardTwiceCountsTwiceAndKeepsTheCategory)
{
    StartApp();
    Card card("x", "adn", Category::Id::Sports, std::string(), true);
    // InitializeCard does two things: it finds the category object through the bag manager and it
    // adds one to the use count.
    card.InitializeCard(Bags());
    std::shared_ptr<Category> first = card.GetCategory();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetId(), Category::Id::Sports);
    card.InitializeCard(Bags());
    EXPECT_EQ(card.GetTimesUsed(), 2);
    // This compares pointers, so the second call must give back the same category object and not
    // an equal copy.
    EXPECT_EQ(card.GetCategory(), first);
}

TEST_F(CardWithAppTest, BuiltInConstructorStoresTheSubcategoryNameOfTheCurrentLanguage)
{
    StartApp();
    Card english("x", "adn", Category::Id::Sports, Subcategory::Id::Olympics, true);
    EXPECT_EQ(english.GetSubcategoryName(), AppTextProvider::GetSubcategoryName(Subcategory::Id::Olympics, VestrelLanguage::English));
    // Without this check, two empty names would satisfy the comparison above.
    EXPECT_FALSE(english.GetSubcategoryName().empty());

    app->SetLanguage(VestrelLanguage::French);
    Card french("x", "adn", Category::Id::Sports, Subcategory::Id::Olympics, true);
    EXPECT_EQ(french.GetSubcategoryName(), AppTextProvider::GetSubcategoryName(Subcategory::Id::Olympics, VestrelLanguage::French));
    // The name is taken when the card is made, not when it is shown.
    EXPECT_EQ(english.GetSubcategoryName(), AppTextProvider::GetSubcategoryName(Subcategory::Id::Olympics, VestrelLanguage::English));
}
