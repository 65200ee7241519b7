// The multiplayer road as a player takes it, start to match screen: three
// players added, one recoloured, one deleted, categories and rounds changed;
// what is stored then is what the screens showed, and a new run of the game
// shows it again.
#include "model/UserCardStore.h"
#include "SetupTestSupport.h"

#include "engine/ui/Toggle.h"
#include "framework/util/VestrelColorTools.h"

using setuptest::SetupFixture;

namespace {

// The Shown and Stored helpers come in pairs that return the same shape in the same order, so a
// screen can be compared with the store by a single EXPECT_EQ.
class SetupRoadTest : public SetupFixture {
protected:
    std::string PlayerTile(int i) { return "Canvas/Players/Player" + std::to_string(i); }
    std::string Swatch(int i) { return "Canvas/Overlay/Panel/Palette/Swatch" + std::to_string(i); }
    std::string CategoryTile(Category::Id id) { return "Canvas/Categories/" + Category::GetPreferencesName(id); }

    void AddPlayer(const std::string& name)
    {
        Tap("Canvas/Players/AddPlayer");
        driver.Type(name);
        Tap("Canvas/Overlay/Panel/Ok");
    }
    // What the players screen shows: name and colour text of every tile.
    std::vector<std::pair<std::string, std::string>> ShownRoster()
    {
        std::vector<std::pair<std::string, std::string>> roster;
        // Tiles are numbered without gaps, so the first missing one ends the roster. The add tile
        // has another name and isn't picked up.
        for (int i = 0; driver.Find(PlayerTile(i)); ++i)
            roster.emplace_back(TextAt(PlayerTile(i) + "/Name"),
                                VestrelColorTools::ColorToString(driver.Find<engine::Image>(PlayerTile(i))->GetColor()));
        return roster;
    }
    std::vector<std::pair<std::string, std::string>> StoredRoster()
    {
        std::vector<std::pair<std::string, std::string>> roster;
        // Runs to the first missing name key. An empty name still has its key and counts as a
        // player, and an entry left behind by a delete would show up as an extra row.
        for (int i = 0; prefs.HasKey(HalcyraApp::GetPlayerNameKey(i)); ++i)
            roster.emplace_back(Stored(HalcyraApp::GetPlayerNameKey(i)),
                                VestrelColorTools::ColorToString(
                                    VestrelColorTools::StringToColor(Stored(HalcyraApp::GetPlayerColorKey(i)))));
        return roster;
    }
    std::vector<bool> ShownTicks()
    {
        std::vector<bool> ticks;
        // Registration order fixes which position stands for which category; StoredTicks uses the
        // same order.
        for (Category::Id id : Category::REGISTRATION_ORDER)
            ticks.push_back(driver.Find<engine::Toggle>(CategoryTile(id))->GetIsOn());
        return ticks;
    }
    std::vector<bool> StoredTicks()
    {
        std::vector<bool> ticks;
        // Only a stored "no" counts as unticked. A key that was never written reads as "<missing>"
        // and so counts as ticked, which covers categories the player hasn't touched.
        for (Category::Id id : Category::REGISTRATION_ORDER)
            ticks.push_back(Stored(HalcyraApp::GetCategorySelectedKey(id)) != "no");
        return ticks;
    }
};

TEST_F(SetupRoadTest, MultiplayerRoadStoresWhatTheScreensShowed)
{
    // One card of the player's own, so every tile takes its tick.
    UserCardStore::SetCardInPreferences(0, "Mine", 1950, "adn", "Family", true);
    // Without this, the multiplayer button would lead into the tutorial and not to the players
    // screen.
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    Launch(Scenes::START);
    Tap("Canvas/Buttons/Multiplayer");
    ASSERT_EQ(ActiveScene(), Scenes::PLAYERS);
    EXPECT_FALSE(IsShown("Canvas/Next"));

    AddPlayer("Ana");
    AddPlayer("Ben");
    AddPlayer("Cleo");
    // Ben takes the purple.
    Tap(PlayerTile(1));
    // The three players were given colours 0, 1 and 2, so swatch 4 is free and can be tapped.
    Tap(Swatch(4));
    Tap("Canvas/Overlay/Panel/Ok");
    // Ana leaves.
    Tap(PlayerTile(0));
    Tap("Canvas/Overlay/Panel/Delete");

    auto shownRoster = ShownRoster();
    using Entry = std::pair<std::string, std::string>;
    // Cleo keeps colour 2 although she is now second, and Ben has the 4 he chose.
    EXPECT_EQ(shownRoster, (std::vector<Entry> { { "Ben", VestrelColorTools::ColorToString(Player::GetAvailableColor(4)) },
                                                 { "Cleo", VestrelColorTools::ColorToString(Player::GetAvailableColor(2)) } }));
    EXPECT_EQ(StoredRoster(), shownRoster);

    Tap("Canvas/Next");
    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    // On a store without category entries the tiles start ticked, so each tap takes a tick away.
    // The two false values expected below are these two.
    Tap(CategoryTile(Category::Id::Sports));
    Tap(CategoryTile(Category::Id::Celebrities));
    // TapAt takes a point and not a node path, so the slider's rectangle is converted to window
    // coordinates. One unit less than the width keeps the point inside it.
    engine::Rect slider = WindowRect("Canvas/Rounds/Slider");
    // Far right: the largest number of rounds these categories allow two players.
    driver.TapAt(slider.x + slider.width - 1, slider.y + slider.height / 2);
    // Unlike Tap, TapAt doesn't let time pass by itself.
    Settle();

    auto shownTicks = ShownTicks();
    EXPECT_EQ(shownTicks, std::vector<bool>({ true, true, true, false, false, true, true }));
    EXPECT_EQ(StoredTicks(), shownTicks);
    std::string shownRounds = TextAt("Canvas/Rounds/Badge/Value");
    // Two players are left after the delete, hence the 2. The badge, the configuration and the
    // stored number must all agree.
    EXPECT_EQ(shownRounds, std::to_string(Config().GetMaxRounds(2)));
    EXPECT_EQ(std::to_string(prefs.GetInt(HalcyraApp::GetNumRoundsKey())), shownRounds);

    Tap("Canvas/Next");
    EXPECT_EQ(ActiveScene(), Scenes::GAME);
    EXPECT_EQ(app->GetTutorialMode(), HalcyraApp::TutorialType::None);
    EXPECT_EQ(Config().GetNumberOfPlayers(), 2);

    // Back on the setup screens, the same roster, ticks and rounds.
    VestrelApp::LoadAppScene(Scenes::PLAYERS);
    Settle();
    EXPECT_EQ(ShownRoster(), shownRoster);
    Tap("Canvas/Next");
    EXPECT_EQ(ShownTicks(), shownTicks);
    EXPECT_EQ(TextAt("Canvas/Rounds/Badge/Value"), shownRounds);
}

TEST_F(SetupRoadTest, ANewRunShowsTheStoredChoices)
{
    // The store is filled before the game exists, so whatever the screens show can only have come
    // from there.
    StorePlayers({ "Ana", "Ben", "Cleo" });
    StoreSelection({ Category::Id::Art, Category::Id::WarAndPeace });
    prefs.SetInt(HalcyraApp::GetNumRoundsKey(), 4);
    prefs.SetString(HalcyraApp::ROUTE_MISC_TUTORIALDONE, "yes");
    Launch(Scenes::START);
    Tap("Canvas/Buttons/Multiplayer");
    EXPECT_EQ(ShownRoster(), StoredRoster());
    // Without the size check, the comparison above would also hold for two empty rosters.
    EXPECT_EQ(ShownRoster().size(), 3u);
    Tap("Canvas/Next");
    // Art is first and WarAndPeace sixth in registration order. The other five were stored as
    // "no".
    EXPECT_EQ(ShownTicks(), std::vector<bool>({ true, false, false, false, false, true, false }));
    EXPECT_EQ(TextAt("Canvas/Rounds/Badge/Value"), "4");
}

}
