// The users' own cards in the store: counting, reading, saving from the
// editor, the selected switch and deletion with the shift-down.
#include "ModelTestSupport.h"

#include "engine/sqlite/SqlitePreferences.h"
#include "model/Tools.h"
#include "model/UserCardYears.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

// Works on user cards as the store keeps them: five keys per card under a running index. Cards are
// written by StoreUserCard, by the editor's save or straight through prefs, and read back through
// Card and Tools. How many cards there are follows from which keys exist, so the indexes must stay
// without gaps, which is why deletion shifts the later cards down. The helpers give the
// descriptions in index order and tell whether anything is left under an index.
class UserCardStoreTest : public modeltest::ServicesFixture {
protected:
    // The descriptions of the stored cards, index order, as read back.
    std::vector<std::string> StoredDescriptions()
    {
        std::vector<std::string> descriptions;
        for (const auto& card : Tools::ReadAllUserCardsFromPreferences())
            descriptions.push_back(card->GetDescription());
        return descriptions;
    }
    // True if even one of the five fields is stored, so a false answer proves that a deleted card
    // left nothing behind.
    bool AnyKeyOf(int index)
    {
        return prefs.HasKey(Card::GetUserCardKeyDescription(index)) || prefs.HasKey(Card::GetUserCardKeyYear(index))
            || prefs.HasKey(Card::GetUserCardKeyIcon(index)) || prefs.HasKey(Card::GetUserCardKeySubcategory(index))
            || prefs.HasKey(Card::GetUserCardKeySelectedForPlay(index));
    }
};

TEST_F(UserCardStoreTest, KeysAreRootIndexAndField)
{
    // The strings are spelled out because cards already stored are found only under these exact
    // keys; a changed key would hide them.
    EXPECT_EQ(Card::GetUserCardKeyDescription(0), "usercards/0/description");
    EXPECT_EQ(Card::GetUserCardKeyYear(12), "usercards/12/year");
    EXPECT_EQ(Card::GetUserCardKeyIcon(3), "usercards/3/icon");
    EXPECT_EQ(Card::GetUserCardKeySubcategory(3), "usercards/3/subcategory");
    EXPECT_EQ(Card::GetUserCardKeySelectedForPlay(3), "usercards/3/selected");
}

TEST_F(UserCardStoreTest, EmptyStoreHasNoCardsAndTheFirstNewCardGoesToIndexZero)
{
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 0);
    EXPECT_TRUE(Tools::ReadAllUserCardsFromPreferences().empty());
    EXPECT_EQ(Card::ReadFromPreferences(0), nullptr);

    // The first number is the index to save to and the second the count of stored cards. When they
    // are equal, as here, the card is new. The year comes as the text typed in the editor and is
    // stored as a number.
    int index = UserCardStore::SaveFromEditor(0, 0, "My first day at school", "1990", "book", "Family");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 1);
    EXPECT_EQ(prefs.GetString("usercards/0/selected"), "yes");
    EXPECT_EQ(prefs.GetInt("usercards/0/year"), 1990);
}

TEST_F(UserCardStoreTest, ReadsAStoredCardAsAUserCard)
{
    StoreUserCard(0, "Grandma is born", 1931, false, "pacifier", "Family");
    std::shared_ptr<Card> card = Card::ReadFromPreferences(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetDescription(), "Grandma is born");
    EXPECT_EQ(card->GetYear(), 1931);
    EXPECT_EQ(card->GetIconName(), "pacifier");
    EXPECT_EQ(card->GetSubcategoryName(), "Family");
    EXPECT_EQ(card->GetCategoryId(), Category::Id::User);
    EXPECT_FALSE(card->GetSelectedForPlay());
    EXPECT_EQ(card->GetTimesUsed(), 0);
}

TEST_F(UserCardStoreTest, OddStoredValuesReadAsTheirDefaults)
{
    StoreUserCard(0, "", 1931, true, "", "");
    prefs.SetString("usercards/0/selected", "YES"); // only "yes" is yes
    std::shared_ptr<Card> card = Card::ReadFromPreferences(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetIconName(), "adn");
    EXPECT_EQ(card->GetDescription(), "");
    EXPECT_FALSE(card->GetSelectedForPlay());
    // A year stored as text reads as the default year 1.
    prefs.SetString("usercards/0/year", "1931");
    EXPECT_EQ(Card::ReadFromPreferences(0)->GetYear(), 1);
}

TEST_F(UserCardStoreTest, AnIncompleteCardEndsTheSequence)
{
    StoreUserCard(0, "A", 1900);
    StoreUserCard(1, "B", 1901);
    StoreUserCard(2, "C", 1902);
    // One missing field makes card B incomplete, and counting stops at the first incomplete card:
    // A is the only one left in the list.
    prefs.DeleteKey("usercards/1/icon");
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 1);
    EXPECT_EQ(StoredDescriptions(), std::vector<std::string>({ "A" }));
    EXPECT_EQ(Card::ReadFromPreferences(1), nullptr);
    // Card C stays in the store, unread.
    EXPECT_TRUE(prefs.HasKey("usercards/2/description"));
}

// A year the store file holds but cannot read as a number (beyond the int
// range, or of another type) is a stored key: the card is listed with the
// default year and the cards after it still count.
TEST_F(UserCardStoreTest, AMalformedCardInTheFileNeverShortensTheList)
{
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time apart; the directory is cleared
    // first in case an earlier one left files there.
    std::string dir = (fs::temp_directory_path() / ("halcyra-usercards-" + std::to_string(getpid()))).string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = dir + "/halcyra.db";
    {
        // The inner block closes this connection before the file is opened directly with SQLite
        // below.
        auto file = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(file);
        engine::Services::InstallPrefs(file.get());
        for (int i = 0; i < 6; ++i)
            StoreUserCard(i, "Card " + std::to_string(i), 1900 + i);
        // Must come before the block ends, or the services would still point to the destroyed
        // store.
        engine::Services::InstallPrefs(&prefs);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Writes values that the preference functions would not: a year beyond a 32-bit int, and a
    // blob where a text belongs. The keys stay present, which is what counting depends on.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE preferences SET value = 1000000000000 WHERE key = 'usercards/3/year';"
                           "UPDATE preferences SET value = x'00ff' WHERE key = 'usercards/4/description';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // Opened anew, so the cards are read from the changed file.
    auto file = engine::SqlitePreferences::Open(path);
    ASSERT_TRUE(file);
    engine::Services::InstallPrefs(file.get());
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 6);
    std::vector<std::shared_ptr<Card>> cards = Tools::ReadAllUserCardsFromPreferences();
    ASSERT_EQ(cards.size(), 6u);
    // Card 3 gets the default year and card 4 an empty description, while card 5 behind them is
    // still read in full.
    EXPECT_EQ(cards[3]->GetYear(), 1);
    EXPECT_EQ(cards[4]->GetDescription(), "");
    EXPECT_EQ(cards[5]->GetDescription(), "Card 5");
    // The services let go of the file store first, then it is closed, and only then is its
    // directory removed.
    engine::Services::InstallPrefs(&prefs);
    file.reset();
    fs::remove_all(dir);
}

TEST_F(UserCardStoreTest, SavingAnEditedCardKeepsItsSwitch)
{
    StoreUserCard(0, "A", 1900, false);
    StoreUserCard(1, "B", 1901, true);
    // Index 0 is below the count of 2, so this is an edit: the four edited fields are replaced and
    // the switch stays "no". A new card would be switched on.
    UserCardStore::SaveFromEditor(0, 2, "A edited", "1905", "book", "School");
    UserCardStore::SaveFromEditor(1, 2, "B edited", "1906", "book", "School");
    EXPECT_EQ(prefs.GetString("usercards/0/selected"), "no");
    EXPECT_EQ(prefs.GetString("usercards/1/selected"), "yes");
    EXPECT_EQ(prefs.GetString("usercards/0/description"), "A edited");
    EXPECT_EQ(prefs.GetString("usercards/0/icon"), "book");
    EXPECT_EQ(prefs.GetString("usercards/0/subcategory"), "School");
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 2);

    // A new card goes to the count taken when the editor opened, switched on.
    EXPECT_EQ(UserCardStore::SaveFromEditor(2, 2, "", "1907", "adn", ""), 2);
    EXPECT_EQ(prefs.GetString("usercards/2/selected"), "yes");
    EXPECT_EQ(prefs.GetString("usercards/2/description"), "");
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 3);
}

TEST_F(UserCardStoreTest, YearTextsTheEditorStores)
{
    // Fixes the current year, which is the fallback for a text that is no number.
    device.now.year = 2026;
    // Blanks around the number and a leading minus are accepted; a plus, a point or a letter makes
    // the text no number and gives 2026. A number outside the range is moved to the nearer end, so
    // -300 becomes 1 and 10000 becomes 9999.
    const std::pair<const char*, int> cases[] = {
        { "1969", 1969 }, { " 1969 ", 1969 }, { "1", 1 }, { "0", 1 }, { "-300", 1 },
        { "", 2026 }, { "abc", 2026 }, { "19x9", 2026 }, { "+1969", 2026 }, { "1.5", 2026 },
        { "2035", 2035 }, { "9999", 9999 },
        // Saturated at the largest year rather than overflowing or falling back.
        { "10000", 9999 }, { "99999999999", 9999 }, { "-99999999999", 1 },
    };
    for (const auto& [text, year] : cases)
        EXPECT_EQ(UserCardStore::ParseYear(text), year) << '"' << text << '"';
}

TEST_F(UserCardStoreTest, SelectedSwitch)
{
    StoreUserCard(0, "A", 1900, false);
    EXPECT_FALSE(UserCardStore::GetSelectedForPlay(0));
    UserCardStore::SetSelectedForPlay(0, true);
    EXPECT_EQ(prefs.GetString("usercards/0/selected"), "yes");
    EXPECT_TRUE(Card::ReadFromPreferences(0)->GetSelectedForPlay());
    EXPECT_FALSE(UserCardStore::GetSelectedForPlay(7)); // absent reads "no"
}

// One deletion: how many cards are stored, which index goes, and the names expected afterwards in
// index order.
struct RemoveCase {
    int count;
    int removed;
    std::vector<std::string> remaining;
};

// Adds the parameter to the store fixture, so each case starts with its own fixture object.
class UserCardRemoveTest : public UserCardStoreTest, public ::testing::WithParamInterface<RemoveCase> { };

TEST_P(UserCardRemoveTest, DeletingShiftsLaterCardsDownInOneTransaction)
{
    const RemoveCase& c = GetParam();
    // The letter tells the original index, and every other field is computed from that index too,
    // so a field left behind by the shift can be recognized.
    const char* names[] = { "A", "B", "C", "D" };
    for (int i = 0; i < c.count; ++i)
        StoreUserCard(i, names[i], 1900 + i, i % 2 == 0, "icon" + std::to_string(i), "sub" + std::to_string(i));

    // Checking is on only during the deletion, so the setup writes are not held to the same rule.
    prefs.checking = true;
    int before = prefs.outerTransactions;
    UserCardStore::RemoveCard(c.removed, c.count);
    prefs.checking = false;
    EXPECT_EQ(prefs.outerTransactions - before, 1);

    EXPECT_EQ(StoredDescriptions(), c.remaining);
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), static_cast<int>(c.remaining.size()));
    // After the shift the highest old index must be empty, or the last card would appear twice.
    EXPECT_FALSE(AnyKeyOf(c.count - 1));
    // Every field moved with its card.
    for (int i = 0; i < static_cast<int>(c.remaining.size()); ++i) {
        // Gets the original index back from the letter. With B deleted from four cards, index 1
        // holds C: 'C' - 'A' is 2, so the year must be 1902, the icon "icon2" and the switch on,
        // as 2 is even.
        int original = c.remaining[static_cast<size_t>(i)][0] - 'A';
        std::shared_ptr<Card> card = Card::ReadFromPreferences(i);
        EXPECT_EQ(card->GetYear(), 1900 + original);
        EXPECT_EQ(card->GetIconName(), "icon" + std::to_string(original));
        EXPECT_EQ(card->GetSubcategoryName(), "sub" + std::to_string(original));
        EXPECT_EQ(card->GetSelectedForPlay(), original % 2 == 0);
    }
}

// Deletes from the middle, the front and the end, and then the only card, where nothing is left to
// shift.
INSTANTIATE_TEST_SUITE_P(Cases, UserCardRemoveTest,
                         ::testing::Values(RemoveCase { 4, 1, { "A", "C", "D" } }, RemoveCase { 4, 0, { "B", "C", "D" } },
                                           RemoveCase { 4, 3, { "A", "B", "C" } }, RemoveCase { 1, 0, {} }));

TEST_F(UserCardStoreTest, DeletingTheLastCardTouchesNoOtherIndex)
{
    StoreUserCard(0, "A", 1900);
    StoreUserCard(1, "B", 1901);
    // A copy of all entries, against which each key is checked after the deletion.
    auto before = prefs.Entries();
    UserCardStore::RemoveCard(1, 2);
    auto after = prefs.Entries();
    for (const auto& [key, value] : before) {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the key begins with the prefix. Such keys must be gone; the rest must keep their values,
        // and at() throws if one is missing.
        if (key.rfind("usercards/1/", 0) == 0)
            EXPECT_EQ(after.count(key), 0u) << key;
        else
            EXPECT_EQ(after.at(key), value) << key;
    }
}

}

namespace {

// A store written before the kept numbers (cards only, as the game wrote
// them until now) is counted once at start and keeps its cards; after that
// the numbers are read, not counted, and a store another older game changed
// at the list's end is counted again.
TEST_F(UserCardStoreTest, AStoreWithoutTheKeptNumbersIsCountedOnceAndKeepsEveryCard)
{
    struct Case {
        const char* name;
        std::function<void(UserCardStoreTest&)> change; // after the first count
        int count;
        int selected;
    };
    const Case cases[] = {
        { "nothing changes", [](UserCardStoreTest&) { }, 3, 2 },
        { "an older game adds a card",
          [](UserCardStoreTest&) { UserCardStore::SetCardInPreferences(3, "D", 1903, "adn", "Family", true); }, 4, 3 },
        { "an older game deletes the last card", [](UserCardStoreTest&) { UserCardStore::ClearCard(2); }, 2, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& key : prefs.KeysWithPrefix(""))
            prefs.DeleteKey(key);
        StoreUserCard(0, "A", 1900, true);
        StoreUserCard(1, "B", 1901, false);
        StoreUserCard(2, "C", 1902, true);
        ASSERT_FALSE(prefs.HasKey(UserCardStore::COUNT_KEY));
        EXPECT_EQ(UserCardStore::GetNumCards(), 3);
        EXPECT_EQ(UserCardStore::GetNumSelectedCards(), 2);

        int before = prefs.outerTransactions;
        UserCardStore::StoreCounts();
        EXPECT_EQ(prefs.outerTransactions, before + 1) << "one transaction";
        EXPECT_EQ(prefs.GetInt(UserCardStore::COUNT_KEY, -1), 3);
        EXPECT_EQ(prefs.GetInt(UserCardStore::SELECTED_COUNT_KEY, -1), 2);
        // Counted, the numbers are what is read: no card key at all.
        prefs.reads.clear();
        EXPECT_EQ(UserCardStore::GetNumCards(), 3);
        EXPECT_EQ(prefs.reads.count("usercards/0/description"), 0u);

        c.change(*this);
        UserCardStore::StoreCounts();
        EXPECT_EQ(UserCardStore::GetNumCards(), c.count);
        EXPECT_EQ(prefs.GetInt(UserCardStore::COUNT_KEY, -1), c.count);
        EXPECT_EQ(UserCardStore::GetNumSelectedCards(), c.selected);
        EXPECT_EQ(StoredDescriptions().size(), static_cast<size_t>(c.count));
    }
}

}

namespace {

// A list long enough to be moved in one pass: deleting near its start moves
// every later card down, putting them back moves them up again; every card
// keeps its fields (a year that is no number moves as 0, as it always has),
// the kept numbers and years stay true, and nothing is left past the end.
TEST_F(UserCardStoreTest, DeletingAndPuttingBackNearTheStartOfALongListKeepsEveryOtherCard)
{
    const int cards = 300;
    UserCardStore::StoreCounts();
    std::vector<UserCardStore::Stored> deck;
    for (int i = 0; i < cards; ++i)
        deck.push_back({ "Card " + std::to_string(i), 1900 + i % 7, i % 4 == 0 ? "book" : "adn",
                         "Group " + std::to_string(i % 3), i % 5 != 0 });
    ASSERT_EQ(UserCardStore::AddMissing(deck), cards);
    prefs.SetString(Card::GetUserCardKeyYear(250), "nineteen");
    deck[250].year = 0;
    const auto before = prefs.Entries();

    std::vector<std::pair<int, UserCardStore::Stored>> chosen;
    for (int index : { 1, 2, 5, 200 })
        chosen.push_back({ index, *UserCardStore::Read(index) });
    std::vector<std::pair<int, UserCardStore::Stored>> removed = UserCardStore::Remove(chosen);
    ASSERT_EQ(removed.size(), 4u);
    std::vector<UserCardStore::Stored> left;
    for (int i = 0; i < cards; ++i) {
        if (i != 1 && i != 2 && i != 5 && i != 200)
            left.push_back(deck[static_cast<size_t>(i)]);
    }
    ASSERT_EQ(UserCardStore::GetNumCards(), cards - 4);
    for (int i = 0; i < cards - 4; ++i) {
        std::optional<UserCardStore::Stored> card = UserCardStore::Read(i);
        ASSERT_TRUE(card.has_value()) << i;
        EXPECT_TRUE(card->SameCard(left[static_cast<size_t>(i)]) && card->selected == left[static_cast<size_t>(i)].selected)
            << i << ": " << card->description;
    }
    for (int i = cards - 4; i < cards; ++i)
        EXPECT_FALSE(AnyKeyOf(i)) << i;
    EXPECT_EQ(UserCardStore::GetNumSelectedCards(),
              std::count_if(left.begin(), left.end(), [](const UserCardStore::Stored& card) { return card.selected; }));
    EXPECT_TRUE(UserCardYears::Read().has_value());

    UserCardStore::Restore(removed);
    auto after = prefs.Entries();
    // Back as they were, the year that was no number now 0.
    auto expected = before;
    expected[Card::GetUserCardKeyYear(250)] = after[Card::GetUserCardKeyYear(250)];
    EXPECT_EQ(prefs.GetInt(Card::GetUserCardKeyYear(250), -1), 0);
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(UserCardYears::Read().has_value());
}

}
