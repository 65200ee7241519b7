// The persisted item order: parsing, defaults, edits and moves.
#include "ModelTestSupport.h"

#include "model/OrderList.h"

namespace {

// Drives OrderList through text, edits and moves, and checks the order in memory and, where a
// preference key is passed, the string saved under it. The fixture's prefs is the store the list
// works on, so a test can plant a stored order before loading and read back what the list wrote.
class OrderListTest : public modeltest::ServicesFixture { };

TEST_F(OrderListTest, LoadFromString)
{
    struct Case {
        const char* text;
        bool ok;
        std::vector<int> order; // as far as it was read
    };
    // The count is 3 throughout. An entry that is no number is skipped, while a repeated or
    // out-of-range number makes the load fail and keeps what came before it: "2,0,0" leaves 2,0.
    // In " 0,1,2" the blank makes the first entry no number, so only 1,2 remain and the order is
    // incomplete.
    const Case cases[] = {
        { "2,0,1", true, { 2, 0, 1 } },  { "2,0,0", false, { 2, 0 } },   { "0,1,3", false, { 0, 1 } },
        { "0,1", false, { 0, 1 } },      { "0,x,1,2", true, { 0, 1, 2 } }, { "", false, {} },
        { "0,,1,2", true, { 0, 1, 2 } }, { "-1,0,1", false, {} },         { "0,1,2,0", false, { 0, 1, 2 } },
        { " 0,1,2", false, { 1, 2 } },
    };
    for (const Case& c : cases) {
        OrderList list;
        EXPECT_EQ(list.LoadFromString(3, c.text), c.ok) << c.text;
        EXPECT_EQ(list.GetCopy(), c.order) << c.text;
    }
}

TEST_F(OrderListTest, InvalidStoredOrderFallsBackToTheDefaultAndStoresIt)
{
    prefs.SetString("order", "1,1,0");
    OrderList list;
    list.LoadFromPreferences(3, "order");
    EXPECT_EQ(list.GetCopy(), (std::vector { 0, 1, 2 }));
    EXPECT_EQ(prefs.GetString("order"), "0,1,2");

    prefs.SetString("order", "2,0,1");
    list.LoadFromPreferences(3, "order");
    EXPECT_EQ(list.GetAsString(), "2,0,1");

    OrderList missing;
    missing.LoadFromPreferences(2, "absent");
    EXPECT_EQ(prefs.GetString("absent"), "0,1");
}

TEST_F(OrderListTest, AddAndDeleteKeepAPermutationAndSave)
{
    OrderList list;
    ASSERT_TRUE(list.LoadFromString(4, "3,0,2,1"));
    list.AddItem("order");
    EXPECT_EQ(prefs.GetString("order"), "3,0,2,1,4");
    // The first argument is a place in the list, not an item number. Removing place 0 takes out
    // the 3, and the 4 above it drops to 3 to close the gap: 3,0,2,1,4 becomes 0,2,1,3.
    list.DeleteItem(0, "order");
    EXPECT_EQ(list.GetAsString(), "0,2,1,3");
    EXPECT_EQ(prefs.GetString("order"), "0,2,1,3");
    list.DeleteItem(1, ""); // no key: not saved
    EXPECT_EQ(list.GetAsString(), "0,1,2");
    EXPECT_EQ(prefs.GetString("order"), "0,2,1,3");
}

TEST_F(OrderListTest, ReorderAndLookups)
{
    OrderList list;
    ASSERT_TRUE(list.LoadFromString(3, "0,1,2"));
    // The destination comes first and the source second: the entry at place 2 moves to the front.
    list.ReorderList(0, 2);
    EXPECT_EQ(list.GetCopy(), (std::vector { 2, 0, 1 }));
    list.ReorderList(2, 0);
    EXPECT_EQ(list.GetCopy(), (std::vector { 0, 1, 2 }));
    list.ReorderList(1, 1);
    EXPECT_EQ(list.GetCopy(), (std::vector { 0, 1, 2 }));
    ASSERT_TRUE(list.LoadFromString(3, "2,0,1"));
    // The entry at an index is that index's position, so index 0 has position 2, and position 1 is
    // found at index 2. Position 7 occurs nowhere, and the lookup then answers 0.
    EXPECT_EQ(list.GetOrderedPosition(0), 2);
    EXPECT_EQ(list.GetIndexAtOrderedPosition(1), 2);
    EXPECT_EQ(list.GetIndexAtOrderedPosition(7), 0);
    std::vector<int> copy = list.GetCopy();
    list.ReorderList(0, 1);
    EXPECT_EQ(copy, (std::vector { 2, 0, 1 })); // the copy is independent
}

}
