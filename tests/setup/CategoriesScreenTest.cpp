// The categories screen: tiles in catalogue order with their counts, ticks
// stored at once, the user's tile across the row under the grid, the rounds
// slider following the selection (or the warning), the Next rule and the
// roads back.
#include "SetupTestSupport.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Theme.h"
#include "model/UserCardStore.h"
#include "setup/CategoryItemController.h"
#include "setup/InterfaceCategories.h"

#include <algorithm>
#include <cmath>

using setuptest::SetupFixture;

namespace {

// Paths of the scene's objects. They have to match the object names in the categories scene.
const std::string NEXT = "Canvas/Next";
const std::string ROUNDS = "Canvas/Rounds";
const std::string SLIDER = "Canvas/Rounds/Slider";
const std::string VALUE = "Canvas/Rounds/Badge/Value";
const std::string WARNING = "Canvas/Warning";

// A tile's object is named after its category's preferences name, not the name shown to the user.
std::string Tile(Category::Id id) { return "Canvas/Categories/" + Category::GetPreferencesName(id); }

class CategoriesScreenTest : public SetupFixture {
protected:
    // Launches the app on the categories scene and looks up its screen. Tests store cards,
    // selection and rounds before calling this, since the screen shows what it finds when it
    // opens. A second call, after storing more, gives a fresh screen and replaces the pointer.
    void Open()
    {
        Launch(Scenes::CATEGORIES);
        screen = backend.Scenes().FindComponent<InterfaceCategories>();
        ASSERT_NE(screen, nullptr);
    }
    CategoryItemController& Controller(Category::Id id) { return *driver.Find<CategoryItemController>(Tile(id)); }
    bool Ticked(Category::Id id) { return Controller(id).checkCategory->GetIsOn(); }
    engine::Slider& Slider() { return *screen->sliderRounds; }
    // User cards of distinct years from 1900 on, the first `selected` of them playing.
    void StoreUserCards(int count, int selected)
    {
        // With count 5 and selected 3 this writes cards 0 to 4 with the years 1900 to 1904, and
        // cards 0, 1 and 2 play. The years must differ because the rounds tests count years.
        for (int i = 0; i < count; ++i)
            UserCardStore::SetCardInPreferences(i, "Card " + std::to_string(i), 1900 + i, "basketball", "Mine", i < selected);
    }
    // Presses the slider where `value` lies on it.
    void SlideTo(int value)
    {
        engine::Rect r = WindowRect(SLIDER);
        // The value's share of the slider's range becomes the same share of its width: the minimum
        // lies at the left edge (t = 0), the maximum at the right edge (t = 1).
        float t = (value - Slider().GetMinValue()) / (Slider().GetMaxValue() - Slider().GetMinValue());
        driver.TapAt(r.x + t * r.width, r.y + r.height / 2);
        Settle();
    }

    // Null until Open or a test sets it. Slider() goes through it, so a test that loads the scene
    // itself has to look the screen up again first.
    InterfaceCategories* screen = nullptr;
};

TEST_F(CategoriesScreenTest, TilesFollowTheCatalogueWithTheirCountsAndTheUserRowUnderTheGrid)
{
    StoreUserCards(5, 3);
    Open();

    // The loop below indexes the controllers by catalogue position, so a differing count must stop
    // the test here.
    ASSERT_EQ(screen->categoryItemControllers.size(), Category::REGISTRATION_ORDER.size());
    for (size_t i = 0; i < Category::REGISTRATION_ORDER.size(); ++i) {
        Category::Id id = Category::REGISTRATION_ORDER[i];
        SCOPED_TRACE(Category::GetPreferencesName(id));
        CategoryItemController& tile = *screen->categoryItemControllers[i];
        EXPECT_EQ(tile.category->GetId(), id);
        EXPECT_EQ(tile.textName->GetText(), Bags().GetCategory(id)->GetName());
        EXPECT_TRUE(tile.icon->GetSprite().texture) << "no picture";
        // Nothing stored: every category counts as selected, fully opaque.
        EXPECT_TRUE(tile.checkCategory->GetIsOn());
        EXPECT_FLOAT_EQ(tile.imageBackground->GetColor().a, 1.0f);
        EXPECT_EQ(IsShown(Tile(id) + "/Edit"), id == Category::Id::User);
        // The user's tile words its count differently, so it is checked on its own after the loop.
        if (id != Category::Id::User) {
            EXPECT_EQ(tile.textNumCards->GetText(), "\u00D7" + std::to_string(Bags().GetNumCards(id, false)));
        }
    }
    // Three of the five stored cards play, so the text gives the playing count and then the total
    // in brackets. When both are equal the brackets are left out: four of four cards read "×4" in
    // the last test.
    EXPECT_EQ(TextAt(Tile(Category::Id::User) + "/NumCards/Text"), "\u00D73 (5)");
    EXPECT_FLOAT_EQ(driver.Find(Tile(Category::Id::User) + "/NumCards")->GetRectSize().x,
                    2 * driver.Find(Tile(Category::Id::Art) + "/NumCards")->GetRectSize().x);

    // The user's tile spans the row and sits below every other tile.
    engine::Rect user = WindowRect(Tile(Category::Id::User));
    engine::Rect art = WindowRect(Tile(Category::Id::Art));
    engine::Rect cinema = WindowRect(Tile(Category::Id::Cinema));
    // Art's left edge and Cinema's right edge mark the two sides of the grid, so matching both
    // means the user's tile fills the row. Half a pixel is allowed for layout rounding.
    EXPECT_NEAR(user.x, art.x, 0.5f);
    EXPECT_NEAR(user.x + user.width, cinema.x + cinema.width, 0.5f);
    for (Category::Id id : Category::REGISTRATION_ORDER) {
        if (id == Category::Id::User)
            continue;
        engine::Rect r = WindowRect(Tile(id));
        // Window coordinates grow downwards, so lying below a tile means a y greater than that
        // tile's bottom edge.
        EXPECT_GT(user.y, r.y + r.height) << Category::GetPreferencesName(id);
    }
    EXPECT_TRUE(IsShown(NEXT));
    EXPECT_TRUE(IsShown(ROUNDS));
    EXPECT_FALSE(IsShown(WARNING));
}

TEST_F(CategoriesScreenTest, TicksAreStoredAtOnceAndDimTheirTile)
{
    Open();
    // One tap has to reach the tile, the running configuration and the stored preference together,
    // without leaving the screen.
    Tap(Tile(Category::Id::Cinema));

    EXPECT_FALSE(Ticked(Category::Id::Cinema));
    EXPECT_FALSE(Config().IsCategorySelected(Category::Id::Cinema));
    EXPECT_EQ(Stored(HalcyraApp::GetCategorySelectedKey(Category::Id::Cinema)), "no");
    // The alpha is a float from 0 to 1. Adding 0.5 before the cut to int rounds it, so 109.99
    // still counts as 110 of 255.
    EXPECT_EQ(int(Controller(Category::Id::Cinema).imageBackground->GetColor().a * 255 + 0.5f), 110);
    EXPECT_EQ(int(Controller(Category::Id::Cinema).textName->GetColor().a * 255 + 0.5f), 110);

    Tap(Tile(Category::Id::Cinema));
    EXPECT_TRUE(Ticked(Category::Id::Cinema));
    EXPECT_EQ(Stored(HalcyraApp::GetCategorySelectedKey(Category::Id::Cinema)), "yes");
    EXPECT_FLOAT_EQ(Controller(Category::Id::Cinema).imageBackground->GetColor().a, 1.0f);
    // The selection holds the category once, however often it was ticked.
    EXPECT_EQ(std::count(Config().GetCategories().begin(), Config().GetCategories().end(), Category::Id::Cinema), 1);
}

// The WCAG contrast ratio of two opaque colours.
float Contrast(engine::Color a, engine::Color b)
{
    auto luminance = [](engine::Color c) {
        // Undoes the sRGB curve, since luminance is a weighted sum of linear light. Dark values up
        // to 0.03928 use the straight part of the curve.
        auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    float la = luminance(a), lb = luminance(b);
    // Ordering the two luminances makes the result independent of the argument order. Equal
    // colours give 1, and white against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// Lays a translucent colour over an opaque one. With the dimmed alpha of 110/255, about 0.43, the
// result takes 43% of the top colour and 57% of the one below. The result is opaque, so calls can
// be chained from the bottom layer up.
engine::Color Over(engine::Color top, engine::Color below)
{
    return { top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
             top.b * top.a + below.b * (1 - top.a), 1 };
}

TEST_F(CategoriesScreenTest, EveryNameReadsOnItsTileTickedOrDimmed)
{
    // The user's tile cannot be ticked without a card, and the ticked pass of the loop would then
    // stop the test.
    StoreUserCards(1, 1);
    Open();
    for (Category::Id id : Category::REGISTRATION_ORDER) {
        for (bool ticked : { true, false }) {
            // Nothing is stored, so the tiles open ticked: the first pass needs no tap and the
            // second taps once to dim.
            if (Ticked(id) != ticked)
                Tap(Tile(id));
            ASSERT_EQ(Ticked(id), ticked);
            CategoryItemController& tile = Controller(id);
            // As drawn: the page, the backdrop, the dimmed colour, the dimmed name.
            engine::Color shown = Theme::Current().palette.background;
            if (tile.imageBackdrop)
                shown = Over(tile.imageBackdrop->GetColor(), shown);
            shown = Over(tile.imageBackground->GetColor(), shown);
            // The name has an alpha of its own, so it is blended over the finished tile. Dimming
            // fades it towards the tile behind it, and the limit for a dimmed name is therefore
            // lower, 2 instead of 3.
            engine::Color name = Over(tile.textName->GetColor(), shown);
            EXPECT_GE(Contrast(name, shown), ticked ? 3.0f : 2.0f)
                << Category::GetPreferencesName(id) << (ticked ? " ticked" : " dimmed");
        }
    }
}

TEST_F(CategoriesScreenTest, WithoutAnyCategoryThereIsNoNextAndTheWarningShows)
{
    prefs.SetInt(HalcyraApp::GetNumRoundsKey(), 7);
    // One playing card makes the user's tile tickable, so the loop's tap unticks it like the
    // others. Without a card the tap would change nothing.
    StoreUserCards(1, 1);
    Open();
    // With no selection stored every tile starts ticked, and one tap on each empties the
    // selection.
    for (Category::Id id : Category::REGISTRATION_ORDER)
        Tap(Tile(id));

    EXPECT_TRUE(Config().GetCategories().empty());
    EXPECT_FALSE(IsShown(NEXT));
    EXPECT_TRUE(IsShown(WARNING));
    EXPECT_FALSE(IsShown(ROUNDS));
    // The rounds chosen earlier are kept for a later selection.
    EXPECT_EQ(prefs.GetInt(HalcyraApp::GetNumRoundsKey()), 7);
}

// The user's tile without a card is never ticked and a tap leaves it so: it
// says how to make cards, and the choice stored for it waits for them.
TEST_F(CategoriesScreenTest, TheEmptyUserCategoryIsNeverTickedAndCountsForNothing)
{
    // The user's category is the sole stored choice and has no cards, so the screen must behave as
    // if nothing were selected, although the preference says "yes".
    StoreSelection({ Category::Id::User });
    prefs.SetInt(HalcyraApp::GetNumRoundsKey(), 6);
    Open();

    EXPECT_EQ(TextAt(Tile(Category::Id::User) + "/NumCards/Text"), "\u00D70");
    EXPECT_FALSE(Ticked(Category::Id::User));
    EXPECT_NE(TextAt(Tile(Category::Id::User) + "/Name").find("Tap ✏️ to create your own cards"), std::string::npos);
    Tap(Tile(Category::Id::User));
    EXPECT_FALSE(Ticked(Category::Id::User));
    // The tap must not turn the stored choice into "no", or the tile would come back unticked once
    // the first card is made.
    EXPECT_EQ(Stored(HalcyraApp::GetCategorySelectedKey(Category::Id::User)), "yes");
    EXPECT_TRUE(IsShown(WARNING));
    EXPECT_FALSE(IsShown(ROUNDS));
    EXPECT_FALSE(IsShown(NEXT));
    // Opening the screen with too few cards does not overwrite the stored rounds.
    EXPECT_EQ(Config().GetNumRounds(), 6);

    // With a card, the stored choice shows again.
    StoreUserCards(1, 1);
    Open();
    EXPECT_TRUE(Ticked(Category::Id::User));
    EXPECT_TRUE(IsShown(NEXT));
}

TEST_F(CategoriesScreenTest, RoundsShrinkToTheNewMaximumAndStayThere)
{
    // Ten user years leave nine rounds for one player.
    StoreUserCards(10, 10);
    StoreSelection({ Category::Id::Art, Category::Id::User });
    // 20 fits under the maximum of 24 that Art and the user's cards give together, but not under
    // the 9 that the user's cards allow alone.
    prefs.SetInt(HalcyraApp::GetNumRoundsKey(), 20);
    Open();
    ASSERT_EQ(Config().GetMaxRounds(1), 24);
    EXPECT_EQ(TextAt(VALUE), "20");
    EXPECT_EQ(Slider().GetMaxValue(), 24);

    // Unticking Art leaves ten user years, so the maximum drops to 9. The slider, its label and
    // the stored preference must all follow from 20 to 9.
    Tap(Tile(Category::Id::Art));
    EXPECT_EQ(Slider().GetMaxValue(), 9);
    EXPECT_EQ(Slider().GetValue(), 9);
    EXPECT_EQ(TextAt(VALUE), "9");
    EXPECT_EQ(prefs.GetInt(HalcyraApp::GetNumRoundsKey()), 9);

    // The maximum returns to 24 but the rounds stay at 9, because the earlier 20 was overwritten
    // in the preferences and is not remembered elsewhere.
    Tap(Tile(Category::Id::Art));
    EXPECT_EQ(Slider().GetMaxValue(), 24);
    EXPECT_EQ(Slider().GetValue(), 9);
    EXPECT_EQ(TextAt(VALUE), "9");
    EXPECT_EQ(prefs.GetInt(HalcyraApp::GetNumRoundsKey()), 9);
}

TEST_F(CategoriesScreenTest, MultiplayerSharesTheYearsAmongThePlayers)
{
    // 17 user years: 16 rounds for one player, 8 for two, 2 for eight.
    StoreUserCards(17, 17);
    StoreSelection({ Category::Id::User });
    // The expected maximum is (17 - 1) / players: 16 / 1 = 16, 16 / 2 = 8 and 16 / 8 = 2. The
    // first case has two stored players but single player mode, so it counts as one.
    const struct {
        int players;
        bool multiplayer;
        int max;
    } cases[] = { { 2, false, 16 }, { 2, true, 8 }, { 8, true, 2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        StorePlayers(std::vector<std::string>(c.players, "P"));
        // The app is launched once and stays up for the later cases, which differ only in the
        // stored players and the mode.
        if (!app)
            Launch(Scenes::START);
        // The players were written to the preferences, so a running configuration has to read them
        // again. The mode is set after that and before the scene loads, so that it is in place
        // when the screen works out its maximum.
        Config().LoadFromPreferences();
        if (c.multiplayer)
            Config().SetMultiplayerMode();
        else
            Config().SetSinglePlayerMode();
        backend.LoadScene(Scenes::CATEGORIES);
        Settle();
        // This test never calls Open, so the pointer is still null in the first case, and each
        // scene load brings a new screen.
        screen = backend.Scenes().FindComponent<InterfaceCategories>();
        EXPECT_EQ(Slider().GetMaxValue(), c.max);
    }
}

TEST_F(CategoriesScreenTest, SliderValueIsShownAndStored)
{
    Open();
    // 11 has to lie inside the slider's range for the tap to land on it, so an unexpected maximum
    // stops the test here.
    ASSERT_EQ(Slider().GetMaxValue(), 24);
    SlideTo(11);
    EXPECT_EQ(TextAt(VALUE), "11");
    EXPECT_EQ(Config().GetNumRounds(), 11);
    EXPECT_EQ(prefs.GetInt(HalcyraApp::GetNumRoundsKey()), 11);
}

TEST_F(CategoriesScreenTest, BackLeadsToPlayersInMultiplayerAndToStartOtherwise)
{
    // Each mode is tried with both ways back, the Back action and the title bar's button, and they
    // must lead to the same scene.
    for (bool multiplayer : { true, false }) {
        SCOPED_TRACE(multiplayer);
        if (!app)
            Launch(Scenes::START);
        if (multiplayer)
            Config().SetMultiplayerMode();
        else
            Config().SetSinglePlayerMode();
        // Also when the screen was reached back from the user card list.
        VestrelApp::LoadAppScene(Scenes::USERCARDLIST);
        // Lets the scene change finish before the next one is asked for.
        Settle();
        VestrelApp::LoadAppScene(Scenes::CATEGORIES);
        Settle();
        Back();
        EXPECT_EQ(ActiveScene(), multiplayer ? Scenes::PLAYERS : Scenes::START);
        // The Back action has left the categories, so the scene is loaded again before its title
        // bar button can be tapped.
        backend.LoadScene(Scenes::CATEGORIES);
        Settle();
        Tap("Canvas/TitleBar/Back");
        EXPECT_EQ(ActiveScene(), multiplayer ? Scenes::PLAYERS : Scenes::START);
    }
}

TEST_F(CategoriesScreenTest, NextStartsAMultiplayerMatchOnlyWithTwoPlayers)
{
    // A solo game needs no stored player. In multiplayer, none or one leads to the players screen,
    // and two are enough to start the game.
    const struct {
        int players;
        bool multiplayer;
        std::string scene;
    } cases[] = { { 0, false, Scenes::GAME }, { 0, true, Scenes::PLAYERS }, { 1, true, Scenes::PLAYERS },
        { 2, true, Scenes::GAME } }; // the stored roster only grows
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + (c.multiplayer ? " multi" : " solo"));
        StorePlayers(std::vector<std::string>(c.players, "P"));
        if (!app)
            Launch(Scenes::START);
        Config().LoadFromPreferences();
        if (c.multiplayer)
            Config().SetMultiplayerMode();
        else
            Config().SetSinglePlayerMode();
        backend.LoadScene(Scenes::CATEGORIES);
        Settle();
        // Next is shown even when players are missing, because it depends on the selected
        // categories. The number of players matters once it is tapped.
        ASSERT_TRUE(IsShown(NEXT));
        Tap(NEXT);
        EXPECT_EQ(ActiveScene(), c.scene);
    }
}

TEST_F(CategoriesScreenTest, EditButtonOpensTheUserCardListWithoutTouchingTheTick)
{
    Open();
    // The test stores no choice itself, so it compares with whatever was there before the tap
    // instead of a fixed text.
    const std::string before = Stored(HalcyraApp::GetCategorySelectedKey(Category::Id::User));
    // The button lies inside a tile that reacts to taps as well, so this tap must open the list
    // and not reach the tick.
    Tap(Tile(Category::Id::User) + "/Edit");
    EXPECT_EQ(ActiveScene(), Scenes::USERCARDLIST);
    EXPECT_TRUE(Config().IsCategorySelected(Category::Id::User));
    EXPECT_EQ(Stored(HalcyraApp::GetCategorySelectedKey(Category::Id::User)), before);
}

TEST_F(CategoriesScreenTest, OpeningRebuildsTheCatalogueSoNewUserCardsCount)
{
    Open();
    EXPECT_EQ(TextAt(Tile(Category::Id::User) + "/NumCards/Text"), "\u00D70");
    // The cards are written while the app runs, and the scene is loaded again without a relaunch.
    // A catalogue built once at launch would still say "×0".
    StoreUserCards(4, 4);
    backend.LoadScene(Scenes::CATEGORIES);
    Settle();
    EXPECT_EQ(TextAt(Tile(Category::Id::User) + "/NumCards/Text"), "\u00D74");
}

}
