// The players screen: tiles in roster order with the add tile while fewer
// than eight play, the overlay's palette (first free colour chosen, colours
// of others dimmed and locked, one's own colour kept when editing), delete
// with the stored entries moving down, cancel and the back key.
#include "SetupTestSupport.h"

#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Theme.h"
#include "framework/util/VestrelColorTools.h"
#include "setup/InterfacePlayers.h"
#include "setup/OverlayPlayerItemController.h"
#include "setup/PaletteItemController.h"

using setuptest::SetupFixture;

namespace {

// Node paths from the root of the scene. The tests press and read widgets through them, so a node
// renamed in the scene has to be renamed here as well.
const std::string ADD = "Canvas/Players/AddPlayer";
const std::string NEXT = "Canvas/Next";
const std::string OVERLAY = "Canvas/Overlay";
const std::string OK = "Canvas/Overlay/Panel/Ok";
const std::string CANCEL = "Canvas/Overlay/Panel/Cancel";
const std::string DELETE = "Canvas/Overlay/Panel/Delete";
const std::string HINT = "Canvas/Hint";
const std::string COUNT = "Canvas/Overlay/Panel/NameCount";

// The index is the zero-based place in the roster: Tile(2) is the third player's tile,
// "Canvas/Players/Player2".
std::string Tile(int i) { return "Canvas/Players/Player" + std::to_string(i); }
std::string Swatch(int i) { return "Canvas/Overlay/Panel/Palette/Swatch" + std::to_string(i); }

class PlayersScreenTest : public SetupFixture {
protected:
    // Stores the roster first and launches afterwards, since the game starts on what the store
    // holds at that moment. With no names it writes nothing, so entries a test put into the store
    // itself stay as they are. It returns nothing because ASSERT_NE needs a void function; the
    // screen is handed over in the field.
    void Open(const std::vector<std::string>& names = {})
    {
        StorePlayers(names);
        Launch(Scenes::PLAYERS);
        screen = backend.Scenes().FindComponent<InterfacePlayers>();
        ASSERT_NE(screen, nullptr);
    }
    // Goes through `screen`, so it may only be called after Open has found the screen.
    OverlayPlayerItemController& Overlay() { return *screen->overlayPlayerItemController; }
    PaletteItemController& SwatchController(int i) { return *Overlay().paletteItemControllers.at(i); }
    // Palette indices whose toggles are on.
    std::vector<int> Ticked()
    {
        // Collecting all ticked indices, and not just the first, lets a single comparison prove
        // that exactly one colour is chosen: { 2 } fails both when nothing is ticked and when a
        // second swatch stayed on.
        std::vector<int> on;
        for (int i = 0; i < int(Overlay().paletteItemControllers.size()); ++i)
            if (SwatchController(i).toggle->GetIsOn())
                on.push_back(i);
        return on;
    }
    // Alpha is a float from 0 to 1. Adding 0.5 before the cast rounds to the nearest byte; plain
    // truncation could turn a value just under 10 into 9.
    int AlphaByte(int swatch) { return int(SwatchController(swatch).imageColor->GetColor().a * 255 + 0.5f); }
    // The names the tiles show, in order; "+" for the add tile.
    std::vector<std::string> TileNames()
    {
        // Walks the container's children in their order, so comparing the result checks the order
        // and the number of tiles together with the names. A child that isn't the add tile must
        // have a "Name" node with a text, because the result of Find is used directly.
        std::vector<std::string> names;
        engine::Node& container = *screen->playerItemContainer;
        for (int i = 0; i < container.GetChildCount(); ++i) {
            engine::Node& tile = container.GetChild(i);
            names.push_back(tile.GetName() == "AddPlayer" ? "+" : tile.Find("Name")->GetComponent<engine::Text>()->GetText());
        }
        return names;
    }
    void AddPlayer(const std::string& name)
    {
        // Types right after the tap without focusing the field, so the overlay has to open for a
        // new player with the name field ready for input. Tests that edit an existing player call
        // Focus themselves.
        Tap(ADD);
        driver.Type(name);
        Tap(OK);
    }

    // Null until Open has run; the screen belongs to the loaded scene, not to the test.
    InterfacePlayers* screen = nullptr;
};

TEST_F(PlayersScreenTest, EmptyRosterShowsOnlyTheGreyAddTile)
{
    Open();
    EXPECT_EQ(TileNames(), std::vector<std::string>({ "+" }));
    EXPECT_TRUE(IsShown(ADD + "/Plus"));
    EXPECT_EQ(TextAt(ADD + "/Name"), "Add player");
    EXPECT_TRUE(VestrelColorTools::IsSameColor(driver.Find<engine::Image>(ADD)->GetColor(), "555555"));
    EXPECT_FALSE(IsShown(NEXT));
    EXPECT_FALSE(IsShown(OVERLAY));
}

TEST_F(PlayersScreenTest, NextAppearsFromTwoPlayersAndLeadsToCategories)
{
    Open();
    // Without Next, a hint says why, in its place.
    EXPECT_TRUE(IsShown(HINT));
    AddPlayer("Ana");
    EXPECT_FALSE(IsShown(NEXT));
    EXPECT_TRUE(IsShown(HINT));
    // With one player, tile 0 is a player's tile and must not carry the plus sign of the add tile.
    EXPECT_FALSE(IsShown(Tile(0) + "/Plus"));
    AddPlayer("Ben");
    EXPECT_TRUE(IsShown(NEXT));
    EXPECT_FALSE(IsShown(HINT));
    EXPECT_EQ(TileNames(), std::vector<std::string>({ "Ana", "Ben", "+" }));

    Tap(NEXT);
    EXPECT_EQ(ActiveScene(), Scenes::CATEGORIES);
}

// The name's limit shows before it bites: the counter follows the typing and
// stops with the input at 24 code points.
TEST_F(PlayersScreenTest, NameCounterShowsTheLimitBeforeItCutsTheName)
{
    Open();
    Tap(ADD);
    EXPECT_EQ(TextAt(COUNT), "0/24");
    // "Zoë" is three code points but four bytes in UTF-8, so "3/24" proves that the counter
    // doesn't count bytes.
    driver.Type("Zoë");
    EXPECT_EQ(TextAt(COUNT), "3/24");
    // The colour is kept while the count is still below the limit, to be compared with the colour
    // at 24.
    engine::Color quiet = driver.Find<engine::Text>(COUNT)->GetColor();
    // Three code points are there already and 26 more would make 29. The input takes the first 21
    // letters and drops the rest.
    driver.Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(TextAt(COUNT), "24/24");
    EXPECT_NE(driver.Find<engine::Text>(COUNT)->GetColor(), quiet) << "the limit is marked";
    // Reopening after a cancel shows that neither the abandoned text nor its count is carried over
    // to the next new player.
    Tap(CANCEL);
    Tap(ADD);
    EXPECT_EQ(TextAt(COUNT), "0/24") << "a new player starts from an empty count";
}

// Whatever was typed, the tiles keep their names inside: a long word shrinks
// to the least readable size and then ends in "…"; an empty name shows as its
// numbered stand-in while the store keeps it empty.
TEST_F(PlayersScreenTest, TileNamesStayInsideTheirTilesAndEmptyNamesAreNumbered)
{
    // The names go straight into the store, so the input's limit of 24 doesn't apply: the first
    // has 26 letters. The others cover a run of the widest letters, an empty name and a short one.
    Open({ "Maximiliankowalczykowskiii", "WWWWWWWWWWWWWWWWWWWWWWWW", "", "Ana" });
    // GetText returns the whole text even where the tile draws a shortened one, so the full long
    // names are expected here. The empty name at index 2 shows as number 3.
    EXPECT_EQ(TileNames(), std::vector<std::string>({ "Maximiliankowalczykowskiii", "WWWWWWWWWWWWWWWWWWWWWWWW",
                                                      "Player 3", "Ana", "+" }));
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(2)), "");
    // Four stored players; the add tile behind them is left out.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::Text& name = *driver.Find<engine::Text>(Tile(i) + "/Name");
        engine::Rect box = name.GetNode().GetWorldRect();
        engine::Rect tile = driver.Find(Tile(i))->GetWorldRect();
        // Two things are measured: the laid-out text against its own box, and the box against the
        // tile. Only both together prove that the name stays inside the tile. The half unit
        // absorbs float rounding.
        EXPECT_LE(name.GetLayout().width, box.width + 0.5f);
        EXPECT_GE(box.x, tile.x - 0.5f);
        EXPECT_LE(box.x + box.width, tile.x + tile.width + 0.5f);
        EXPECT_GE(name.GetShownFontSize(), Theme::Current().metrics.MinReadableSize());
    }
}

TEST_F(PlayersScreenTest, AddTileStaysUpToSevenPlayersAndComesBackAfterADelete)
{
    Open({ "A", "B", "C", "D", "E", "F", "G" });
    EXPECT_EQ(TileNames(), std::vector<std::string>({ "A", "B", "C", "D", "E", "F", "G", "+" }));

    AddPlayer("H");
    EXPECT_EQ(TileNames(), std::vector<std::string>({ "A", "B", "C", "D", "E", "F", "G", "H" }));
    // With eight players the add tile is gone from the tree, not just hidden. IsShown would return
    // false in both cases, so the node itself is looked up.
    EXPECT_EQ(driver.Find(ADD), nullptr);
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(7)), "H");
    // The eighth player took the first colour nobody had.
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerColorKey(7)), VestrelColorTools::ColorToString(Player::GetAvailableColor(7)));

    // Tile 2 is "C". Its removal leaves seven players, so the add tile returns at the end.
    Tap(Tile(2));
    Tap(DELETE);
    EXPECT_EQ(TileNames(), std::vector<std::string>({ "A", "B", "D", "E", "F", "G", "H", "+" }));
}

TEST_F(PlayersScreenTest, NewPlayerGetsTheFirstFreeColourAndTakenOnesAreLocked)
{
    Open({ "Ana", "Ben" });
    Tap(ADD);

    ASSERT_TRUE(IsShown(OVERLAY));
    EXPECT_FALSE(IsShown(DELETE));
    // StorePlayers hands out the palette in order, so Ana and Ben hold colours 0 and 1 and the
    // first free one is 2.
    EXPECT_EQ(Ticked(), std::vector<int>({ 2 }));
    EXPECT_TRUE(IsShown(Swatch(2) + "/Selected"));
    for (int i = 0; i < Player::GetNumberOfAvailableColors(); ++i) {
        SCOPED_TRACE(i);
        bool taken = i < 2;
        // A taken swatch is marked in three ways that must agree: dimmed to alpha 10 of 255, its
        // "Taken" mark shown, and its toggle not interactable.
        EXPECT_EQ(AlphaByte(i), taken ? 10 : 255);
        EXPECT_EQ(IsShown(Swatch(i) + "/Taken"), taken);
        EXPECT_EQ(SwatchController(i).toggle->IsInteractable(), !taken);
    }

    // A taken colour cannot be chosen; a free one can.
    Tap(Swatch(0));
    EXPECT_EQ(Ticked(), std::vector<int>({ 2 }));
    Tap(Swatch(5));
    EXPECT_EQ(Ticked(), std::vector<int>({ 5 }));
    // Tapping the chosen colour again keeps it chosen.
    Tap(Swatch(5));
    EXPECT_EQ(Ticked(), std::vector<int>({ 5 }));

    // An empty name is taken as it is.
    Tap(OK);
    // An ASSERT, because the lines below read element 2, which exists only if the third player was
    // added.
    ASSERT_EQ(Config().GetPlayers().size(), 3u);
    EXPECT_EQ(Config().GetPlayers()[2].GetName(), "");
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(2)), "");
    EXPECT_TRUE(VestrelColorTools::IsSameColor(Config().GetPlayers()[2].GetColor(), Player::GetAvailableColor(5)));
    // The palette colour is stored opaque, not with the swatch's dimming.
    EXPECT_FLOAT_EQ(Config().GetPlayers()[2].GetColor().a, 1.0f);
}

TEST_F(PlayersScreenTest, EditingKeepsOnesOwnColourSelectableAndStoresTheChange)
{
    Open({ "Ana", "Ben", "Cleo" });
    Tap(Tile(1));

    EXPECT_TRUE(IsShown(DELETE));
    EXPECT_EQ(driver.Find<engine::TextInput>("Canvas/Overlay/Panel/Name")->GetText(), "Ben");
    // Ben's own colour 1 is ticked and fully opaque, while Ana's 0 and Cleo's 2 are dimmed. The
    // player being edited must not count as one of the others.
    EXPECT_EQ(Ticked(), std::vector<int>({ 1 }));
    EXPECT_EQ(AlphaByte(1), 255);
    EXPECT_EQ(AlphaByte(0), 10);
    EXPECT_EQ(AlphaByte(2), 10);

    Tap(Swatch(6));
    // The swatch was tapped in between, so the field is focused again before typing. The input
    // then goes to the end of the text: "Ben" plus "ny" gives "Benny".
    driver.Find<engine::TextInput>("Canvas/Overlay/Panel/Name")->Focus();
    driver.Type("ny");
    Tap(OK);

    EXPECT_EQ(TileNames(), std::vector<std::string>({ "Ana", "Benny", "Cleo", "+" }));
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(1)), "Benny");
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerColorKey(1)), VestrelColorTools::ColorToString(Player::GetAvailableColor(6)));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(driver.Find<engine::Image>(Tile(1))->GetColor(), Player::GetAvailableColor(6)));

    // The colour Ben gave up is the first free one for a newcomer.
    Tap(ADD);
    // Colours 0, 6 and 2 are in use now, which makes 1 the lowest free index.
    EXPECT_EQ(Ticked(), std::vector<int>({ 1 }));
}

TEST_F(PlayersScreenTest, StoredColourOutsideThePaletteFallsBackToAFreeOne)
{
    // Written by hand because StorePlayers only stores palette colours. Open with an empty list
    // then leaves this entry alone.
    prefs.SetString(HalcyraApp::GetPlayerNameKey(0), "Odd");
    prefs.SetString(HalcyraApp::GetPlayerColorKey(0), "123456");
    Open({});
    Tap(Tile(0));
    // No swatch matches the stored colour, so the first free one is ticked. It is 0, as there is
    // no other player who could hold it.
    EXPECT_EQ(Ticked(), std::vector<int>({ 0 }));
    EXPECT_EQ(AlphaByte(0), 255);
}

TEST_F(PlayersScreenTest, DeletingTheSecondOfFourMovesTheLaterEntriesDown)
{
    Open({ "Ana", "Ben", "Cleo", "Dan" });
    Tap(Tile(1));
    Tap(DELETE);

    EXPECT_FALSE(IsShown(OVERLAY));
    EXPECT_EQ(TileNames(), std::vector<std::string>({ "Ana", "Cleo", "Dan", "+" }));
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(1)), "Cleo");
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(2)), "Dan");
    // Dan was stored with colour 3 and now sits at index 2 still with colour 3: colours move with
    // their names and aren't dealt out again by position.
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerColorKey(2)), VestrelColorTools::ColorToString(Player::GetAvailableColor(3)));
    // The entry that became free at the end has to lose both keys; otherwise Dan would stay stored
    // a second time at index 3.
    EXPECT_FALSE(prefs.HasKey(HalcyraApp::GetPlayerNameKey(3)));
    EXPECT_FALSE(prefs.HasKey(HalcyraApp::GetPlayerColorKey(3)));
}

TEST_F(PlayersScreenTest, CancelAndBackCloseTheOverlayWithoutChanges)
{
    Open({ "Ana", "Ben" });
    Tap(Tile(0));
    // Both the name and the colour are changed, so Cancel has two edits to discard.
    driver.Find<engine::TextInput>("Canvas/Overlay/Panel/Name")->Focus();
    driver.Type("-edited");
    Tap(Swatch(4));
    Tap(CANCEL);
    EXPECT_FALSE(IsShown(OVERLAY));
    EXPECT_EQ(TileNames(), std::vector<std::string>({ "Ana", "Ben", "+" }));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(Config().GetPlayers()[0].GetColor(), Player::GetAvailableColor(0)));
    EXPECT_EQ(Config().GetPlayers()[0].GetName(), "Ana");

    Tap(ADD);
    // The overlay covers the screen: its tiles cannot be reached.
    EXPECT_FALSE(driver.IsTappable(Tile(1)));
    // The first Back only closes the overlay and adds nobody; the second one leaves the screen.
    Back();
    EXPECT_FALSE(IsShown(OVERLAY));
    EXPECT_EQ(ActiveScene(), Scenes::PLAYERS);
    EXPECT_EQ(Config().GetPlayers().size(), 2u);
    Back();
    EXPECT_EQ(ActiveScene(), Scenes::START);
}

TEST_F(PlayersScreenTest, EnterInTheNameFieldConfirmsTheOverlayAsOkDoes)
{
    Open({ "Ana" });
    Tap(ADD);
    driver.Type("Ben");
    // No Settle follows, so the overlay has to be closed by the time PressKey returns.
    driver.PressKey(engine::Key::Enter);
    EXPECT_FALSE(IsShown(OVERLAY));
    EXPECT_EQ(TileNames(), std::vector<std::string>({ "Ana", "Ben", "+" }));
    EXPECT_EQ(Stored(HalcyraApp::GetPlayerNameKey(1)), "Ben");
}

TEST_F(PlayersScreenTest, LongNamesBreakOnlyBetweenWordsAndFitTheirTile)
{
    // The names cover breaks at spaces, a hyphen, accented letters, one long word with no place to
    // break, and Chinese characters.
    const std::vector<std::string> names = { "Bartholomew the Great", "Marie-Antoinette", "Lucía de la Vega Montenegro",
                                             "Maximilianskirchengemeinde", "李明" };
    Open(names);
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        engine::Text& text = *driver.Find<engine::Text>(Tile(int(i)) + "/Name");
        const engine::TextBlock& block = text.GetLayout();
        // The lines read back as the name: no word was cut in two.
        std::string joined;
        // Lines are joined with one space. "Bartholomew" and "the Great" give the name back, while
        // "Maximilians" and "kirchengemeinde" would gain a space and fail. A break after the
        // hyphen fails too, as "Marie- Antoinette".
        for (const engine::TextLine& line : block.lines) {
            std::string lineText;
            for (const engine::TextRun& run : line.runs)
                lineText += run.text;
            // A line may keep the space it was broken at; without the trim, the join would put two
            // spaces there.
            while (!lineText.empty() && lineText.back() == ' ')
                lineText.pop_back();
            joined += (joined.empty() ? "" : " ") + lineText;
        }
        EXPECT_EQ(joined, names[i]);
        EXPECT_LE(block.lines.size(), 2u);
        engine::Vec2 box = text.GetNode().GetRectSize();
        EXPECT_LE(block.width, box.x + 0.5f);
        EXPECT_LE(block.height, box.y + 0.5f);
        // Still well readable on the tile.
        EXPECT_GE(block.fontSize, 30.0f);
    }
}

TEST_F(PlayersScreenTest, BackButtonReturnsToTheStartScreen)
{
    Open({ "Ana" });
    // This taps the button in the title bar; the back key is a separate way out and is tested with
    // the overlay above.
    Tap("Canvas/TitleBar/Back");
    EXPECT_EQ(ActiveScene(), Scenes::START);
}

}
