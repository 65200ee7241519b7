// The card vocabularies: category keys, paths and colours, subcategory and
// icon names, game mode texts.
#include "model/CardIcon.h"
#include "model/Category.h"
#include "model/GameMode.h"
#include "model/Subcategory.h"

#include <gtest/gtest.h>

#include <set>

// Compares the static lookup functions of the four vocabularies with literals written out here, so
// a changed string or number fails even when the lookups still agree with each other. Lookups run
// both ways: an id gives its text, and text gives back an id. Category and Subcategory answer an
// unknown id with an empty string and an unknown name with an empty optional, while GameMode falls
// back to solo in both directions. The tests share no state and can run in any order.
TEST(CategoryTest, EveryIdentifierHasItsKeyPathColourAndName)
{
    // The texts of a row can't be derived from one another: Cinema has the key "cinema" but the
    // path "Categories\movies", and WarAndPeace goes with "war" and "conflicts".
    struct Row {
        Category::Id id;
        const char* key;
        const char* path;
        const char* color;
        const char* name;
    };
    const Row rows[] = {
        { Category::Id::Art, "art", "Categories\\art", "92268f", "Art" },
        { Category::Id::Celebrities, "celebrities", "Categories\\celebrities", "E29600", "Celebrities" },
        { Category::Id::Cinema, "cinema", "Categories\\movies", "416CB6", "Cinema" },
        { Category::Id::ScienceTechnology, "sciencetechnology", "Categories\\sciencetechnology", "00A22F", "ScienceTechnology" },
        { Category::Id::Sports, "sports", "Categories\\sports", "00A88F", "Sports" },
        { Category::Id::WarAndPeace, "war", "Categories\\conflicts", "B10206", "WarAndPeace" },
        { Category::Id::User, "user", "Categories\\user", "EF4660", "User" },
    };
    for (const Row& row : rows) {
        // Adds the row's name to each failure, since every row runs through the same lines.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Category::GetPreferencesName(row.id), row.key);
        EXPECT_EQ(Category::GetIconResourcePath(row.id), row.path);
        EXPECT_EQ(Category::GetColorString(row.id), row.color);
        EXPECT_EQ(Category::IdToName(row.id), row.name);
        EXPECT_EQ(Category::NameToId(row.name), row.id);
    }
}

TEST(CategoryTest, ValuesOutsideTheEnumerationHaveNoKeyOrPath)
{
    for (int value : { -1, 7, 100 }) {
        auto id = static_cast<Category::Id>(value);
        EXPECT_EQ(Category::GetPreferencesName(id), "");
        EXPECT_EQ(Category::GetIconResourcePath(id), "");
        EXPECT_EQ(Category::IdToName(id), "");
    }
    EXPECT_FALSE(Category::NameToId("art").has_value()); // the key is not the identifier name
    EXPECT_FALSE(Category::NameToId("").has_value());
}

TEST(CategoryTest, RegistrationOrderListsEachCategoryOnce)
{
    // The order is a rule of its own: Celebrities comes fifth here, although it is second in the
    // table of the first test.
    const Category::Id expected[] = { Category::Id::Art, Category::Id::Cinema, Category::Id::ScienceTechnology,
                                      Category::Id::Sports, Category::Id::Celebrities, Category::Id::WarAndPeace,
                                      Category::Id::User };
    // Must stop the test on a mismatch, because the loop below indexes the list by the expected
    // length and would read past a shorter one.
    ASSERT_EQ(Category::REGISTRATION_ORDER.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(Category::REGISTRATION_ORDER[i], expected[i]) << i;
}

TEST(SubcategoryTest, NamesRoundTripForAll58)
{
    // Holds views, not copies, so the names must outlive the IdToName call that returned them.
    std::set<std::string_view> names;
    for (Subcategory::Id id : Subcategory::AllIds()) {
        std::string_view name = Subcategory::IdToName(id);
        ASSERT_FALSE(name.empty()) << static_cast<int>(id);
        EXPECT_EQ(Subcategory::NameToId(name), id) << name;
        names.insert(name);
    }
    // The set drops repeats, so 58 entries means 58 different names.
    EXPECT_EQ(names.size(), 58u);
    EXPECT_EQ(Subcategory::IdToName(Subcategory::Id::Formula1), "Formula1");
    EXPECT_EQ(Subcategory::IdToName(Subcategory::Id::WWII), "WWII");
    // Pins the numbers behind the names: an identifier slipped in earlier would shift those
    // counted after it. The last one is 57, as 58 values count from 0.
    EXPECT_EQ(static_cast<int>(Subcategory::Id::MovieShowRelease), 15);
    EXPECT_EQ(static_cast<int>(Subcategory::Id::Nobel), 31);
    EXPECT_EQ(static_cast<int>(Subcategory::Id::Politics), 57);
}

TEST(SubcategoryTest, UnknownNamesAndValuesAreRejected)
{
    // Near misses: wrong case, an inner space and a trailing space. Names must match exactly, with
    // no trimming.
    for (const char* name : { "", "wwii", "Formula 1", "Politics " })
        EXPECT_FALSE(Subcategory::NameToId(name).has_value()) << '"' << name << '"';
    EXPECT_EQ(Subcategory::IdToName(static_cast<Subcategory::Id>(58)), "");
    EXPECT_EQ(Subcategory::IdToName(static_cast<Subcategory::Id>(-1)), "");
}

TEST(CardIconTest, AllIconNamesInDeclarationOrder)
{
    std::vector<std::string> names = CardIcon::GetAllIconNames();
    // Stops here on a wrong size, as the lines below index up to 83.
    ASSERT_EQ(names.size(), 84u);
    EXPECT_EQ(names[0], "adn");
    EXPECT_EQ(names[1], "airplane");
    EXPECT_EQ(names[81], "usa");
    EXPECT_EQ(names[82], "vinyl");
    EXPECT_EQ(names[83], "warplane");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 84u);
    // A new list each time: changing one does not change the next.
    names.clear();
    EXPECT_EQ(CardIcon::GetAllIconNames().size(), 84u);
    EXPECT_EQ(CardIcon::AtomicBomb, "atomic_bomb");
    EXPECT_EQ(CardIcon::MotoGP, "motogp");
    EXPECT_EQ(CardIcon::USA, "usa");
    EXPECT_EQ(CardIcon::Skatero, "skatero");
    EXPECT_TRUE(CardIcon::IsIconName("pisatower"));
    EXPECT_FALSE(CardIcon::IsIconName("Pisatower"));
}

TEST(GameModeTest, TextForms)
{
    EXPECT_EQ(GameMode::IdToString(GameMode::Id::SoloStandard), "solostandard");
    EXPECT_EQ(GameMode::IdToString(GameMode::Id::MultiStandard), "multistandard");
    // An unknown value gives the solo text, not an empty one as in the other vocabularies.
    EXPECT_EQ(GameMode::IdToString(static_cast<GameMode::Id>(5)), "solostandard");
    EXPECT_EQ(GameMode::StringToId("multistandard"), GameMode::Id::MultiStandard);
    // Only "solostandard" is a real mode text here; the others reach solo through the fallback, so
    // a caller can't tell unknown text from a true solo mode.
    for (const char* text : { "", "solostandard", "MultiStandard", "multistandard ", "x" })
        EXPECT_EQ(GameMode::StringToId(text), GameMode::Id::SoloStandard) << '"' << text << '"';
}
