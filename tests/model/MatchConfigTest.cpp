// Match configuration: first start, the stored roster, rounds and categories.
#include "ModelTestSupport.h"

#include "framework/util/VestrelColorTools.h"
#include "model/Tools.h"

namespace {

// Checks the match configuration against the in-memory store, in both directions. Most tests write
// raw keys first and then call StartApp, because that call creates the configuration and loads it
// from the store; keys written later have no effect until LoadFromPreferences runs again. Changes
// made through Config() are then compared both in memory and in prefs. The plain tests near the
// end need no application object and cover the colour palette and the colour list helpers, and a
// second fixture covers overlong stored texts.
class MatchConfigTest : public modeltest::AppFixture {
protected:
    // Writes the raw texts without going through Player, so a test can store colours that no
    // Player would produce. The key spelling has to match PlayerNameKey and PlayerColorKey of
    // TestModelApp, or the load finds nothing.
    void StorePlayer(int index, const std::string& name, const std::string& color)
    {
        prefs.SetString("players/" + std::to_string(index) + "/name", name);
        prefs.SetString("players/" + std::to_string(index) + "/color", color);
    }
    std::vector<std::string> RosterNames()
    {
        std::vector<std::string> names;
        for (const Player& player : Config().GetPlayers())
            names.push_back(player.GetName());
        return names;
    }
};

TEST_F(MatchConfigTest, FirstStartOnAnEmptyStore)
{
    StartApp();
    EXPECT_EQ(Config().GetNumRounds(), 3);
    // GetInt falls back to 0 for an absent key, so reading 3 proves that the default was really
    // written and not just held in memory.
    EXPECT_EQ(prefs.GetInt("settings/numrounds"), 3); // written back through the property
    EXPECT_TRUE(Config().GetPlayers().empty());
    // With no category key stored, all categories count as selected, and the comparison also fixes
    // their order as the registration order.
    std::vector<Category::Id> all(Category::REGISTRATION_ORDER.begin(), Category::REGISTRATION_ORDER.end());
    EXPECT_EQ(Config().GetCategories(), all);
    EXPECT_TRUE(Config().IsSinglePlayer());
    EXPECT_EQ(Config().GetSinglePlayer().GetName(), "");
    EXPECT_TRUE(VestrelColorTools::IsSameColor(Config().GetSinglePlayer().GetColor(), "449FD8"));
}

TEST_F(MatchConfigTest, LoadsTheStoredConfiguration)
{
    prefs.SetInt("settings/numrounds", 0); // as cut by deck building: loaded unchanged
    StorePlayer(0, "Ann", "2ECC71");
    StorePlayer(1, "Bob", "E67E22");
    // Index 2 has no entry, so loading stops there and this player at index 3 does not join the
    // roster.
    StorePlayer(3, "Behind a gap", "EA1E1E");
    prefs.SetString("categories/war/selected", "no");
    prefs.SetString("categories/user/selected", "no");
    // A value that is neither yes nor no leaves the category out, just as "no" does.
    prefs.SetString("categories/art/selected", "maybe");
    prefs.SetString("categories/cinema/selected", "yes");
    StartApp();
    EXPECT_EQ(Config().GetNumRounds(), 0);
    EXPECT_EQ(RosterNames(), (std::vector<std::string> { "Ann", "Bob" }));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(Config().GetPlayers()[1].GetColor(), "E67E22"));
    // Cinema is in through its "yes"; the other three have no key at all, which also counts as
    // selected. War, user and art drop out.
    EXPECT_EQ(Config().GetCategories(), (std::vector { Category::Id::Cinema, Category::Id::ScienceTechnology,
                                                        Category::Id::Sports, Category::Id::Celebrities }));
}

TEST_F(MatchConfigTest, PlayersStoredWithoutAUsableColourTakeFreePaletteColours)
{
    // The first palette colour is taken by a valid player; the others get the
    // next free ones, never a transparent colour that would hide their tiles.
    std::string first = VestrelColorTools::ColorToString(Player::GetAvailableColor(0));
    StorePlayer(0, "Bad", "zzzzzz");
    // The valid colour sits at index 1 on purpose: the player before it has to avoid a colour that
    // is met later in the roster.
    StorePlayer(1, "Good", first);
    StorePlayer(2, "Short", "#ff");
    // This entry has a name but no colour key. The name alone makes it a player, so it is loaded
    // and given a colour.
    prefs.SetString("players/3/name", "Absent");
    StartApp();
    const std::vector<Player>& roster = Config().GetPlayers();
    // An assertion and not an expectation, because the lines below index up to roster[3].
    ASSERT_EQ(roster.size(), 4u);
    // Player 0 gets palette entry 1, not 0, although it is loaded before "Good". Colours in use
    // must therefore be known for the whole roster before free ones are handed out; assigning them
    // in one pass would give players 0 and 1 the same colour.
    EXPECT_TRUE(VestrelColorTools::IsSameColor(roster[0].GetColor(), Player::GetAvailableColor(1)));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(roster[1].GetColor(), first));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(roster[2].GetColor(), Player::GetAvailableColor(2)));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(roster[3].GetColor(), Player::GetAvailableColor(3)));
    EXPECT_EQ(roster[0].GetName(), "Bad");
    // The stored texts stay as they were until the player is saved again.
    EXPECT_EQ(prefs.GetString("players/0/color"), "zzzzzz");
    EXPECT_FALSE(prefs.HasKey("players/3/color"));
}

TEST_F(MatchConfigTest, KeysBehindTheRostersFirstGapAreRemovedSoAddingAPlayerBringsNoneBack)
{
    StorePlayer(0, "Ann", "2ECC71");
    // Index 1 gets no name below, so this entry lies behind the gap and must be deleted, not
    // merely skipped.
    StorePlayer(2, "Hidden", "2ECC71");
    prefs.SetString("players/1/color", "E67E22"); // a colour without its name is a gap too
    // The number is too large for an int, so a cleanup that counts upwards or converts the index
    // to int would miss this key or misread it.
    prefs.SetString("players/12345678901234567890/name", "Far away");
    prefs.SetString("players/note", "not a player entry"); // left alone
    StartApp();
    EXPECT_EQ(RosterNames(), (std::vector<std::string> { "Ann" }));
    EXPECT_EQ(prefs.KeysWithPrefix("players/"),
              (std::vector<std::string> { "players/0/color", "players/0/name", "players/note" }));

    // Bob takes index 1 and closes the gap. Had the key at index 2 survived, the reload below
    // would run on past Bob and bring "Hidden" into the roster.
    Config().AddPlayer(Player("Bob", Player::GetAvailableColor(1)));
    Config().LoadFromPreferences();
    EXPECT_EQ(RosterNames(), (std::vector<std::string> { "Ann", "Bob" }));
}

TEST_F(MatchConfigTest, RemovingAPlayerRewritesTheRosterDensely)
{
    StartApp();
    Config().AddPlayer(Player("Ann", Player::GetAvailableColor(0)));
    Config().AddPlayer(Player("Bob", Player::GetAvailableColor(1)));
    Config().AddPlayer(Player("Cy", Player::GetAvailableColor(2)));
    EXPECT_EQ(prefs.GetString("players/2/name"), "Cy");

    // While this flag is set, a write or delete outside a transaction fails the test. It is on
    // just for the removal, which rewrites several keys that must change together.
    prefs.checking = true;
    int before = prefs.outerTransactions;
    Config().RemovePlayer(1);
    prefs.checking = false;
    // Nested transactions are not counted, so a difference of 1 means that the whole removal was
    // one outermost unit.
    EXPECT_EQ(prefs.outerTransactions - before, 1);

    EXPECT_EQ(prefs.GetString("players/0/name"), "Ann");
    EXPECT_EQ(prefs.GetString("players/1/name"), "Cy");
    EXPECT_EQ(prefs.GetString("players/1/color"), VestrelColorTools::ColorToString(Player::GetAvailableColor(2)));
    // Cy moved from index 2 to 1, so the old last slot has to go. If it stayed, the next load
    // would find Cy twice.
    EXPECT_FALSE(prefs.HasKey("players/2/name"));
    EXPECT_FALSE(prefs.HasKey("players/2/color"));
    EXPECT_EQ(RosterNames(), (std::vector<std::string> { "Ann", "Cy" }));

    // What was stored is what the next run loads.
    Config().LoadFromPreferences();
    EXPECT_EQ(RosterNames(), (std::vector<std::string> { "Ann", "Cy" }));

    // Removing from the back keeps both indices valid: the roster shrinks from two players to one,
    // and then to none.
    Config().RemovePlayer(1);
    Config().RemovePlayer(0);
    EXPECT_TRUE(Config().GetPlayers().empty());
    EXPECT_FALSE(prefs.HasKey("players/0/name"));
}

TEST_F(MatchConfigTest, UpdatingAPlayerStoresIt)
{
    StartApp();
    Config().AddPlayer(Player("Ann", Player::GetAvailableColor(0)));
    // The index says which player is replaced. Name and colour change together, and palette entry
    // 4 is the 8e44ad expected below.
    Config().UpdatePlayer(Player("Anna", Player::GetAvailableColor(4)), 0);
    EXPECT_EQ(prefs.GetString("players/0/name"), "Anna");
    EXPECT_EQ(Config().GetPlayers()[0].GetName(), "Anna");
    EXPECT_TRUE(VestrelColorTools::IsSameColor(Config().GetPlayers()[0].GetColor(), "8e44ad"));
}

TEST_F(MatchConfigTest, MaxRounds)
{
    for (int i = 0; i < 10; ++i)
        StoreUserCard(i, "U", 1900 + i);
    // Shares 1900 with card 0. Years are counted, not cards, so these eleven cards still give ten
    // playable years.
    StoreUserCard(10, "Same year", 1900);
    StartApp();
    Config().SetCategories({ Category::Id::User });
    // 10 playable years less the initial card, shared among the players.
    EXPECT_EQ(Config().GetMaxRounds(3), 3);
    // The division rounds down: (10 - 1) / 1 = 9 here, 9 / 3 = 3 above and 9 / 9 = 1 below.
    EXPECT_EQ(Config().GetMaxRounds(1), 9);
    EXPECT_EQ(Config().GetMaxRounds(9), 1);
    EXPECT_EQ(Config().GetMaxRounds(0), 9); // an empty roster does not divide by zero
    Config().SetCategories({ Category::Id::Art, Category::Id::Cinema, Category::Id::ScienceTechnology,
                             Category::Id::Sports, Category::Id::Celebrities, Category::Id::WarAndPeace });
    EXPECT_EQ(Config().GetMaxRounds(1), 24); // 125 years less one, capped
    // (125 - 1) / 8 = 15.5, rounded down to 15, which is below the cap of 24. With one player the
    // same 124 years hit the cap.
    EXPECT_EQ(Config().GetMaxRounds(8), 15);
    Config().SetCategories({});
    // No category means no year, and 0 - 1 = -1 is returned without being raised to zero.
    EXPECT_EQ(Config().GetMaxRounds(1), -1); // below MIN_ROUNDS: the categories screen warns
}

TEST_F(MatchConfigTest, ModesPlayersAndCategorySelection)
{
    StartApp();
    Config().AddPlayer(Player("Ann", Player::GetAvailableColor(0)));
    Config().AddPlayer(Player("Bob", Player::GetAvailableColor(1)));
    Config().AddPlayer(Player("Cy", Player::GetAvailableColor(2)));
    // Three players are in the roster, but the single-player mode the application starts in counts
    // one. The mode decides, not the roster size.
    EXPECT_EQ(Config().GetNumberOfPlayers(), 1);
    Config().SetMultiplayerMode();
    EXPECT_EQ(Config().GetNumberOfPlayers(), 3);
    EXPECT_FALSE(Config().IsSinglePlayer());
    Config().SetSinglePlayerMode();
    EXPECT_EQ(Config().GetNumberOfPlayers(), 1);

    Config().SetCategories({ Category::Id::Art });
    Config().SetCategorySelected(Category::Id::Art, true);     // already in: no repeat
    Config().SetCategorySelected(Category::Id::Sports, true);  // appended
    Config().SetCategorySelected(Category::Id::Cinema, false); // not in: nothing
    // The order is the order of selection: Art was set first and Sports was appended behind it.
    EXPECT_EQ(Config().GetCategories(), (std::vector { Category::Id::Art, Category::Id::Sports }));
    Config().SetCategorySelected(Category::Id::Art, false);
    EXPECT_EQ(Config().GetCategories(), (std::vector { Category::Id::Sports }));
    EXPECT_FALSE(prefs.HasKey("categories/art/selected")); // the screen writes the key itself
}

TEST_F(MatchConfigTest, NumRoundsIsStoredAtOnce)
{
    StartApp();
    Config().SetNumRounds(5);
    EXPECT_EQ(prefs.GetInt("settings/numrounds"), 5);
}

TEST_F(MatchConfigTest, MaxScoreAndUsedColours)
{
    StartApp();
    // An empty roster has a highest score of 0.
    EXPECT_EQ(Config().GetMaxScore(), 0);
    Config().AddPlayer(Player("Ann", VestrelColorTools::StringToColor("2ecc71")));
    Config().AddPlayer(Player("Bob", VestrelColorTools::StringToColor("e67e22")));
    // The same colour as Ann's, in capitals. The list of used colours must hold it once, so three
    // players give two entries, in roster order.
    Config().AddPlayer(Player("Cy", VestrelColorTools::StringToColor("2ECC71")));
    // GetPlayers gives access to the stored players themselves, so a score set here is what
    // GetMaxScore sees.
    Config().GetPlayers()[0].SetScore(2);
    Config().GetPlayers()[1].SetScore(4);
    EXPECT_EQ(Config().GetMaxScore(), 4);
    std::vector<engine::Color> used = Config().GetPlayerUsedColors();
    ASSERT_EQ(used.size(), 2u);
    EXPECT_TRUE(VestrelColorTools::IsSameColor(used[0], "2ecc71"));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(used[1], "e67e22"));
}

TEST(PlayerTest, PaletteIndexIsClamped)
{
    // Indices past either end take the nearest entry: 15 gives the last one, at index 9, and -3
    // gives the first.
    const std::pair<int, const char*> cases[] = { { 0, "2ecc71" }, { 3, "3498db" }, { 9, "8c8c8c" },
                                                  { 15, "8c8c8c" }, { -3, "2ecc71" } };
    for (const auto& [index, color] : cases)
        EXPECT_TRUE(VestrelColorTools::IsSameColor(Player::GetAvailableColor(index), color)) << index;
    EXPECT_EQ(Player::GetNumberOfAvailableColors(), 10);
    EXPECT_EQ(Player("x", engine::Color()).GetScore(), 0);
}

TEST(ToolsTest, ColourMembershipUsesTheTolerantEquality)
{
    const engine::Color red(1, 0, 0, 1);
    // As a float this differs from 1, so an exact comparison would not find red in the list.
    const engine::Color almostRed(1 - 1e-6f, 0, 0, 1);
    const engine::Color transparentRed(1, 0, 0, 0);
    std::vector<engine::Color> list = { engine::Color(0, 0, 1, 1), almostRed };
    EXPECT_TRUE(Tools::IsColorInList(red, list));
    EXPECT_FALSE(Tools::IsColorInList(transparentRed, list)); // alpha counts
    EXPECT_FALSE(Tools::IsColorInList(red, {}));
    const engine::Color array[] = { engine::Color(0, 1, 0, 1) };
    EXPECT_FALSE(Tools::IsColorInArray(red, array));
    EXPECT_TRUE(Tools::IsColorInArray(engine::Color(0, 1, 0, 1), array));
}

}

namespace {

// Stored texts have no limit of their own; the screens get them bounded while
// the store keeps every byte, also when a removal moves them down.
class StoredTextBoundsTest : public modeltest::AppFixture { };

// A name of up to 32 code points is shown unchanged; a longer one becomes its first 31 plus an
// ellipsis, which makes 32 again. Counting code points matters for the wide name: it has 33 of
// them but 99 bytes, and a cut by bytes could split a character.
TEST_F(StoredTextBoundsTest, LongStoredNamesAndCardTextsAreShownBoundedAndStayStoredWhole)
{
    const std::string huge(1 << 20, 'x');
    const std::string wide = "李明李明李明李明李明李明李明李明李明李明李明李明李明李明李明李明李"; // 33 code points
    struct Case {
        std::string stored;
        std::string shown;
    };
    const Case cases[] = {
        { "Ann", "Ann" },
        { std::string(32, 'a'), std::string(32, 'a') },
        { std::string(33, 'a'), std::string(31, 'a') + "…" },
        { huge, std::string(31, 'x') + "…" },
        { wide, "李明李明李明李明李明李明李明李明李明李明李明李明李明李明李明李" "…" },
    };
    // Player 0 is a placeholder to be removed later, which is why case i is stored at index i + 1.
    prefs.SetString("players/0/name", "First");
    prefs.SetString("players/0/color", "2ECC71");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        prefs.SetString("players/" + std::to_string(i + 1) + "/name", cases[i].stored);
        prefs.SetString("players/" + std::to_string(i + 1) + "/color", "E67E22");
    }
    StoreUserCard(0, huge, 1969, true, "adn", huge);
    StartApp();
    ASSERT_EQ(Config().GetPlayers().size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Config().GetPlayers()[i + 1].GetName(), cases[i].shown) << i;
    std::shared_ptr<Card> card = Card::ReadFromPreferences(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetDescription(), std::string(Card::USERCARD_DESCRIPTION_MAX_LENGTH - 1, 'x') + "…");
    EXPECT_EQ(card->GetSubcategoryName(), std::string(Card::USERCARD_SUBCATEGORY_MAX_LENGTH - 1, 'x') + "…");

    // Removing the first player moves every later one down with its stored text.
    Config().RemovePlayer(0);
    // The huge name is case 3, so it was stored at index 4 and moved down to 3. Rewriting it from
    // the bounded name in memory would have cut it to 32 code points for good.
    EXPECT_EQ(prefs.GetString("players/3/name"), huge);
    EXPECT_EQ(prefs.GetString("players/4/name"), wide);
    EXPECT_EQ(prefs.GetString("usercards/0/description"), huge);
    // In memory the moved player still has the bounded name.
    EXPECT_EQ(Config().GetPlayers()[3].GetName(), std::string(31, 'x') + "…");
}

}
