// The user card list and the card editor, driven by taps on their nodes:
// the road from the categories screen to a new card and back, editing,
// deleting, the year buttons, the icon chooser, the hints, broken stored
// cards, long lists, and deck files dropped or exported.
#include "SetupTestSupport.h"

#include "engine/sqlite/SqlitePreferences.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "model/CardIcon.h"
#include "model/Tools.h"
#include "model/UserCardDeckFile.h"
#include "model/UserCardStore.h"
#include "setup/CardIconItemController.h"
#include "setup/CardListItemController.h"
#include "setup/InterfaceEditUserCard.h"
#include "setup/InterfaceUserCardList.h"
#include "setup/OverlayCardIconController.h"

#include <filesystem>
#include <functional>
#include <unistd.h>
#include <fstream>

using setuptest::SetupFixture;
namespace fs = std::filesystem;

namespace {

// Ends in a slash because row and button names are appended to it.
const std::string LIST = "Canvas/List/Viewport/Content/";
const std::string ADD = LIST + "AddCard";
const std::string LIST_OK = "Canvas/Ok";
const std::string DESCRIPTION = "Canvas/Description";
const std::string SUBCATEGORY = "Canvas/Subcategory";
const std::string PLUS = "Canvas/Year/Plus";
const std::string MINUS = "Canvas/Year/Minus";
// The same path as LIST_OK, but in the editor scene; which button it reaches depends on the active
// scene.
const std::string EDIT_OK = "Canvas/Ok";
const std::string DELETE = "Canvas/Delete";
const std::string ICON = "Canvas/Icon";
const std::string CHOOSER = "Canvas/IconOverlay";
const std::string CHOOSER_ICONS = CHOOSER + "/Panel/Icons/Viewport/Content/";

// Row(3) gives "Canvas/List/Viewport/Content/Card3". The number is the card's index in the store,
// not its position on the screen.
std::string Row(int index) { return LIST + "Card" + std::to_string(index); }

using Hint = UserCardHints::Hint;

// Notes every year the editor shows, frame by frame.
class YearRecorder : public engine::ComponentOf<YearRecorder> {
public:
    explicit YearRecorder(const engine::Text* text) : text(text) { }
    // Adds a year only when it differs from the last one noted, so frames showing 1900, 1900, 1899
    // leave 1900, 1899. The text must be a number, since std::stoi throws otherwise.
    void Update() override
    {
        int year = std::stoi(text->GetText());
        if (years.empty() || years.back() != year)
            years.push_back(year);
    }
    // Not owned; the text node has to outlive the recorder's last Update.
    const engine::Text* text;
    std::vector<int> years;
};

class UserCardScreensTest : public SetupFixture {
protected:
    // Pins the clock, so the default year of a new card and the date in an export's file name
    // don't depend on the day the tests run.
    UserCardScreensTest() { backend.Device().now.year = 2026; }

    // Two games' stores open on one file in a folder of its own; the test's
    // own store is back and the folder gone when it ends, also after a
    // failed assertion.
    struct OneStoreFile {
        OneStoreFile(const std::string& name, engine::Preferences& restore) : restore(restore)
        {
            dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            const std::string path = (dir / "halcyra.db").string();
            mine = engine::SqlitePreferences::Open(path);
            other = engine::SqlitePreferences::Open(path);
        }
        ~OneStoreFile()
        {
            engine::Services::InstallPrefs(&restore);
            mine.reset();
            other.reset();
            std::filesystem::remove_all(dir);
        }
        engine::Preferences& restore;
        std::filesystem::path dir;
        std::unique_ptr<engine::SqlitePreferences> mine, other;
    };

    // Launches the app on the first call and only reloads the scene afterwards, so a test may call
    // it again. A failing ASSERT leaves this helper, not the test that called it.
    void OpenList()
    {
        if (!app)
            Launch(Scenes::USERCARDLIST);
        else {
            backend.LoadScene(Scenes::USERCARDLIST);
            Settle();
        }
        ASSERT_EQ(ActiveScene(), Scenes::USERCARDLIST);
    }
    // This and the next helpers look their object up on every call, because a scene change brings
    // a new one. They dereference the result unchecked, so the matching scene must be active.
    InterfaceUserCardList& List() { return *backend.Scenes().FindComponent<InterfaceUserCardList>(); }
    InterfaceEditUserCard& Editor() { return *backend.Scenes().FindComponent<InterfaceEditUserCard>(); }
    OverlayCardIconController& Chooser() { return *Editor().overlayCardIconController; }
    // Works only for a row that is currently built; in a long list the row has to be scrolled into
    // view first.
    CardListItemController& RowAt(int index) { return *driver.Find<CardListItemController>(Row(index)); }

    // Writes straight to the preferences, past the screens. Call it before OpenList, so that the
    // list is built from the stored cards.
    void Store(int index, const std::string& description, int year = 1900, bool selected = true,
               const std::string& icon = "book")
    {
        UserCardStore::SetCardInPreferences(index, description, year, icon, "Mine", selected);
    }
    // Reads the cards back from the preferences in index order, so comparing the result checks
    // order and number as well as texts.
    std::vector<std::string> StoredDescriptions()
    {
        std::vector<std::string> out;
        for (const auto& card : Tools::ReadAllUserCardsFromPreferences())
            out.push_back(card->GetDescription());
        return out;
    }
    // True if even one of the card's five keys is left, which shows whether a delete cleared the
    // whole slot.
    bool AnyKeyOf(int index)
    {
        return prefs.HasKey(Card::GetUserCardKeyDescription(index)) || prefs.HasKey(Card::GetUserCardKeyYear(index))
            || prefs.HasKey(Card::GetUserCardKeyIcon(index)) || prefs.HasKey(Card::GetUserCardKeySubcategory(index))
            || prefs.HasKey(Card::GetUserCardKeySelectedForPlay(index));
    }
    // The tap gives the field the focus that the typed text goes to, and the short wait lets the
    // editor react to it.
    void TypeInto(const std::string& path, const std::string& text)
    {
        Tap(path);
        driver.Type(text);
        Settle(0.1f);
    }
    int ShownYear() { return std::stoi(Editor().textYear->GetText()); }
    // Holds a year button for `seconds` and returns every year shown meanwhile.
    std::vector<int> HoldYear(const std::string& path, float seconds)
    {
        auto& recorder = driver.Find("Canvas")->AddComponent<YearRecorder>(Editor().textYear);
        // Called once by hand before the press, so the first entry is the year shown before the
        // button did anything.
        recorder.Update();
        // Hold counts frames, at 60 to the second: 3 seconds become 180 frames.
        EXPECT_TRUE(driver.Hold(path, static_cast<int>(seconds * 60))) << driver.LastError();
        std::vector<int> years = recorder.years;
        // The recorder stays on the canvas but stops noting years, so a later hold with its own
        // recorder doesn't keep this one running.
        recorder.SetEnabled(false);
        return years;
    }
    std::string WriteFile(const std::string& name, const std::string& text)
    {
        // The process number in the folder name keeps test programs running at the same time out
        // of each other's files.
        fs::path dir = fs::temp_directory_path() / ("halcyra-cards-screen-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::string path = (dir / name).string();
        // Binary mode keeps line ends and odd bytes exactly as given. The temporary stream closes
        // at the end of the statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        files.push_back(path);
        return path;
    }
    ~UserCardScreensTest() override
    {
        // A path that was noted twice does no harm, since removing a missing file is not an error.
        for (const std::string& file : files)
            fs::remove(file);
    }
    std::vector<std::string> files;
};

TEST_F(UserCardScreensTest, ANewCardFromTheCategoriesScreenToTheNextMatch)
{
    Launch(Scenes::CATEGORIES);
    Tap("Canvas/Categories/" + Category::GetPreferencesName(Category::Id::User) + "/Edit");
    ASSERT_EQ(ActiveScene(), Scenes::USERCARDLIST);
    // An empty store: the list holds only the add button.
    EXPECT_EQ(List().numUserCards, 0);
    EXPECT_FALSE(IsShown(Row(0)));
    Tap(ADD);

    // A new card: the default icon, this year, empty texts.
    ASSERT_EQ(ActiveScene(), Scenes::EDITUSERCARD);
    EXPECT_TRUE(Editor().isCreatingNewCard);
    EXPECT_EQ(Editor().currentIcon, "adn");
    EXPECT_EQ(ShownYear(), 2026);
    EXPECT_EQ(Editor().textDescription->GetText(), "");
    EXPECT_EQ(Editor().textSubcategory->GetText(), "");

    TypeInto(DESCRIPTION, "Our school opens its doors");
    TypeInto(SUBCATEGORY, "School");
    // Minus held long enough to pass the 10s and the 50s.
    std::vector<int> years = HoldYear(MINUS, 2.6f);
    ASSERT_GE(years.size(), 3u);
    std::vector<int> steps;
    for (size_t i = 1; i < years.size(); ++i)
        steps.push_back(years[i - 1] - years[i]);
    EXPECT_EQ(steps.front(), 1);
    EXPECT_EQ(steps.back(), 50);
    EXPECT_NE(std::find(steps.begin(), steps.end(), 10), steps.end());
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << "steps only grow while the button is held";
    int year = ShownYear();

    // The icon chooser hands its choice to the editor.
    Tap(ICON);
    ASSERT_TRUE(IsShown(CHOOSER));
    ASSERT_TRUE(driver.ScrollTo(CHOOSER_ICONS + "book"));
    Tap(CHOOSER_ICONS + "book");
    Tap(CHOOSER + "/Panel/Ok");
    EXPECT_FALSE(IsShown(CHOOSER));
    EXPECT_EQ(Editor().currentIcon, "book");
    Tap(EDIT_OK);

    // Stored at index 0, switched on, and listed ticked.
    ASSERT_EQ(ActiveScene(), Scenes::USERCARDLIST);
    EXPECT_EQ(prefs.GetString("usercards/0/description"), "Our school opens its doors");
    EXPECT_EQ(prefs.GetInt("usercards/0/year"), year);
    EXPECT_EQ(prefs.GetString("usercards/0/icon"), "book");
    EXPECT_EQ(prefs.GetString("usercards/0/subcategory"), "School");
    EXPECT_EQ(prefs.GetString("usercards/0/selected"), "yes");
    EXPECT_EQ(TextAt(Row(0) + "/Title"), "Our school opens its doors");
    EXPECT_EQ(TextAt(Row(0) + "/Year"), std::to_string(year));
    EXPECT_EQ(TextAt(Row(0) + "/Subcategory"), "School");
    EXPECT_TRUE(RowAt(0).toggleSelectedForPlay->GetIsOn());

    // The catalogue counts it after the list's OK; unticked, it no longer plays.
    Tap(LIST_OK);
    ASSERT_EQ(ActiveScene(), Scenes::CATEGORIES);
    const std::string userCount = "Canvas/Categories/" + Category::GetPreferencesName(Category::Id::User) + "/NumCards/Text";
    EXPECT_EQ(TextAt(userCount), "\u00D71");
    Tap("Canvas/Categories/" + Category::GetPreferencesName(Category::Id::User) + "/Edit");
    Tap(Row(0) + "/Tick");
    EXPECT_EQ(prefs.GetString("usercards/0/selected"), "no");
    Tap(LIST_OK);
    EXPECT_EQ(TextAt(userCount), "\u00D70 (1)");
}

TEST_F(UserCardScreensTest, AMatchOfOnlyTheUserCategoryDealsThePlayersOwnCards)
{
    for (int i = 0; i < 6; ++i)
        Store(i, "Mine " + std::to_string(i), 1950 + i);
    // The user category is the only one selected, so a card from another category in the deck
    // would be a mistake in the dealing. It is stored before the launch, like the cards.
    StoreSelection({ Category::Id::User });
    Launch(Scenes::CATEGORIES);
    Config().SetSinglePlayerMode();
    Config().SetNumRounds(3);
    CardList deck = Bags().CreateMatchDeck(Config());
    // An empty deck would let the loop below pass without checking anything.
    ASSERT_FALSE(deck.empty());
    for (const auto& card : deck) {
        EXPECT_EQ(card->GetCategoryId(), Category::Id::User);
        // rfind with position 0 looks only at the start of the text, so it returns 0 exactly when
        // the text begins with "Mine ".
        EXPECT_EQ(card->GetDescription().rfind("Mine ", 0), 0u) << card->GetDescription();
    }
}

TEST_F(UserCardScreensTest, EditingKeepsTheTickAndChangesOnlyThatCard)
{
    Store(0, "A");
    // Unticked on purpose: a save that switched every card on, as it does for new ones, would show
    // here.
    Store(1, "B", 1901, false);
    OpenList();
    EXPECT_FALSE(RowAt(1).toggleSelectedForPlay->GetIsOn());
    Tap(Row(1) + "/Edit");
    ASSERT_EQ(ActiveScene(), Scenes::EDITUSERCARD);
    EXPECT_FALSE(Editor().isCreatingNewCard);
    EXPECT_EQ(Editor().textDescription->GetText(), "B");
    EXPECT_EQ(ShownYear(), 1901);
    EXPECT_EQ(Editor().currentIcon, "book");
    // A single tap moves the year by one, from 1901 to 1902.
    Tap(PLUS);
    Tap(EDIT_OK);
    EXPECT_EQ(prefs.GetInt("usercards/1/year"), 1902);
    EXPECT_EQ(prefs.GetString("usercards/1/selected"), "no");
    // Still two cards in the same order, so the save replaced index 1 and did not append a card.
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "A", "B" }));
    EXPECT_EQ(prefs.GetString("usercards/0/selected"), "yes");
}

TEST_F(UserCardScreensTest, SavingACardLongerThanTheListShowsKeepsItWhole)
{
    std::string longText;
    while (longText.size() < 250)
        longText += "and then the whole class went on a trip ";
    // The phrase has 40 characters, so the loop stops at 280 and the cut brings the text to
    // exactly 250.
    longText.resize(250);
    UserCardStore::SetCardInPreferences(0, longText, 1990, "book", "A subcategory of forty characters or so!", true);
    OpenList();
    // The row shows a shortened title. The editor must therefore take its text from the stored
    // card, or saving would cut the description for good.
    EXPECT_LT(TextAt(Row(0) + "/Title").size(), longText.size());
    Tap(Row(0) + "/Edit");
    EXPECT_EQ(Editor().textDescription->GetText(), longText);
    Tap(EDIT_OK);
    EXPECT_EQ(prefs.GetString("usercards/0/description"), longText);
    EXPECT_EQ(prefs.GetString("usercards/0/subcategory"), "A subcategory of forty characters or so!");
}

TEST_F(UserCardScreensTest, DeletingTheSecondOfFourMovesTheOthersDown)
{
    for (const char* d : { "A", "B", "C", "D" })
        Store(static_cast<int>(StoredDescriptions().size()), d);
    OpenList();
    Tap(Row(1) + "/Edit");
    Tap(DELETE);
    EXPECT_EQ(ActiveScene(), Scenes::USERCARDLIST);
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "A", "C", "D" }));
    // After the move down the old last index must be empty in all its keys, or parts of a card
    // would remain behind the end of the list.
    EXPECT_FALSE(AnyKeyOf(3));
    EXPECT_EQ(List().numUserCards, 3);
    EXPECT_EQ(TextAt(Row(2) + "/Title"), "D");
}

TEST_F(UserCardScreensTest, ANewCardHasNoDeleteButtonAndLeavingStoresNothing)
{
    Store(0, "A");
    OpenList();
    const auto before = prefs.Entries();
    Tap(ADD);
    EXPECT_FALSE(IsShown(DELETE));
    TypeInto(DESCRIPTION, "Never kept");
    Back();
    EXPECT_EQ(ActiveScene(), Scenes::USERCARDLIST);
    EXPECT_EQ(prefs.Entries(), before);
    Tap(Row(0) + "/Edit");
    EXPECT_TRUE(IsShown(DELETE));
}

TEST_F(UserCardScreensTest, YearButtonsStopAtBothEnds)
{
    // From 30 the larger steps of a long hold would jump past the lower end: 10 down from 8 would
    // be -2, and the button has to stop at 1.
    Store(0, "Low", 30);
    Store(1, "High", UserCardStore::MAX_YEAR - 5);
    OpenList();
    Tap(Row(0) + "/Edit");
    std::vector<int> years = HoldYear(MINUS, 3.0f);
    EXPECT_EQ(years.front(), 30);
    // The first step of a hold is a single year, however large the later ones become.
    EXPECT_EQ(years[1], 29);
    EXPECT_EQ(years.back(), 1);
    // Looks at every year shown during the hold, because a short dip below 1 would not be seen in
    // the final value.
    EXPECT_GE(*std::min_element(years.begin(), years.end()), 1);
    Tap(EDIT_OK);
    EXPECT_EQ(prefs.GetInt("usercards/0/year"), 1);

    Tap(Row(1) + "/Edit");
    // Starts five years below the limit, so the button is still held long after the limit is
    // reached.
    years = HoldYear(PLUS, 3.0f);
    EXPECT_EQ(years.back(), UserCardStore::MAX_YEAR);
    EXPECT_LE(*std::max_element(years.begin(), years.end()), UserCardStore::MAX_YEAR);
    Tap(EDIT_OK);
    EXPECT_EQ(prefs.GetInt("usercards/1/year"), UserCardStore::MAX_YEAR);
}

TEST_F(UserCardScreensTest, TheChooserShowsEveryIconOnceWithTheCurrentOneMarked)
{
    Store(0, "A", 1900, true, "tennis");
    OpenList();
    Tap(Row(0) + "/Edit");
    const std::vector<std::string> names = CardIcon::GetAllIconNames();
    // The second opening shows that the icons are not added twice and that the mark is back on the
    // card's icon after the abandoned choice of chess.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Tap(ICON);
        ASSERT_TRUE(IsShown(CHOOSER));
        // Cuts the trailing slash off the prefix to get the path of the container itself.
        engine::Node& content = *driver.Find(CHOOSER_ICONS.substr(0, CHOOSER_ICONS.size() - 1));
        // Both sizes are asserted because the loop uses one index for the names, the child nodes
        // and the chooser's list.
        ASSERT_EQ(content.GetChildCount(), static_cast<int>(names.size()));
        ASSERT_EQ(Chooser().listIconItems.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(content.GetChild(static_cast<int>(i)).GetName(), names[i]);
            bool marked = Chooser().listIconItems[i].second->imageSelected->IsEnabled();
            EXPECT_EQ(marked, names[i] == "tennis") << names[i];
        }
        // Touching moves the mark; the back key leaves the card's icon alone.
        ASSERT_TRUE(driver.ScrollTo(CHOOSER_ICONS + "chess"));
        Tap(CHOOSER_ICONS + "chess");
        EXPECT_FALSE(Chooser().GetCardIconItemController("tennis")->imageSelected->IsEnabled());
        EXPECT_TRUE(Chooser().GetCardIconItemController("chess")->imageSelected->IsEnabled());
        // The first Back closes only the chooser; the editor stays open with the card unchanged.
        Back();
        EXPECT_FALSE(IsShown(CHOOSER));
        EXPECT_EQ(ActiveScene(), Scenes::EDITUSERCARD);
        EXPECT_EQ(Editor().currentIcon, "tennis");
    }
}

TEST_F(UserCardScreensTest, HintsFollowTheCardButNeverStopASave)
{
    OpenList();
    Tap(ADD);
    auto shown = [this]() -> const std::vector<Hint>& { return Editor().GetShownHints(); };
    // Nothing typed yet: no word about an empty description.
    EXPECT_EQ(shown(), (std::vector<Hint> {}));
    EXPECT_FALSE(IsShown("Canvas/Hints/Empty"));
    // Typed, then erased: now it is said.
    TypeInto(DESCRIPTION, "x");
    Editor().textDescription->SetText("", true);
    EXPECT_EQ(shown(), (std::vector<Hint> { Hint::EmptyDescription }));
    EXPECT_TRUE(IsShown("Canvas/Hints/Empty"));

    TypeInto(DESCRIPTION, "The 2024 school trip");
    EXPECT_EQ(shown(), (std::vector<Hint> { Hint::YearInDescription }));
    EXPECT_TRUE(IsShown("Canvas/Hints/YearInText"));
    EXPECT_FALSE(IsShown("Canvas/Hints/Empty"));

    // The year moved away from the number: the hint goes.
    for (int i = 0; i < 6; ++i)
        Tap(PLUS);
    EXPECT_EQ(ShownYear(), 2032);
    EXPECT_EQ(shown(), (std::vector<Hint> { Hint::YearNotDealt }));
    EXPECT_TRUE(IsShown("Canvas/Hints/NotDealt"));

    // Saved as it is, and listed with the not-dealt mark.
    Tap(EDIT_OK);
    EXPECT_EQ(prefs.GetInt("usercards/0/year"), 2032);
    EXPECT_TRUE(IsShown(Row(0) + "/NotDealt"));

    // An event the game already has, in the current language.
    std::string builtIn = Bags().GetAllCardsInCategory(Category::Id::Sports, false).front()->GetDescription();
    Tap(ADD);
    TypeInto(DESCRIPTION, builtIn + ".");
    EXPECT_NE(std::find(shown().begin(), shown().end(), Hint::SameEvent), shown().end());
    // And another user card, though not the card itself.
    Back();
    Tap(Row(0) + "/Edit");
    EXPECT_EQ(std::find(shown().begin(), shown().end(), Hint::SameEvent), shown().end());
}

TEST_F(UserCardScreensTest, BrokenStoredCardsAreListedAndCanBeMendedOrDeleted)
{
    Store(0, "Fine");
    Store(1, "Year is text", 1900, true, "unicorn");
    prefs.SetString(Card::GetUserCardKeyYear(1), "nineteen hundred");
    Store(2, "After the broken one", 1903);
    Store(3, "Far future", 2400);
    OpenList();
    EXPECT_EQ(List().numUserCards, 4);
    // A fallback picture and year, and the mark on the year no match deals.
    EXPECT_TRUE(RowAt(1).imageIcon->GetSprite().texture);
    EXPECT_EQ(TextAt(Row(1) + "/Year"), "?");
    EXPECT_EQ(TextAt(Row(0) + "/Year"), "1900");
    EXPECT_FALSE(IsShown(Row(0) + "/NotDealt"));
    EXPECT_TRUE(IsShown(Row(3) + "/NotDealt"));

    // A plain OK changes nothing the player did not touch: the year and the
    // icon stay as stored, shown as the nearest the editor can show.
    const auto before = prefs.Entries();
    Tap(Row(1) + "/Edit");
    EXPECT_EQ(Editor().currentIcon, "adn");
    EXPECT_EQ(ShownYear(), 1);
    Tap(EDIT_OK);
    EXPECT_EQ(prefs.Entries(), before);
    // Changing the year mends it; nothing else changes.
    Tap(Row(1) + "/Edit");
    Tap(PLUS);
    Tap(EDIT_OK);
    EXPECT_EQ(prefs.GetInt("usercards/1/year"), 2);
    EXPECT_EQ(prefs.GetString("usercards/1/icon"), "unicorn");
    for (const auto& [key, value] : before) {
        if (key.rfind("usercards/1/year", 0) != 0) {
            EXPECT_EQ(prefs.Entries().at(key), value) << key;
        }
    }
    // Deleting it keeps the rest in order.
    Tap(Row(1) + "/Edit");
    Tap(DELETE);
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "Fine", "After the broken one", "Far future" }));
}

TEST_F(UserCardScreensTest, ALongListBuildsOnlyTheRowsInViewAndKeepsEveryOperation)
{
    constexpr int COUNT = 400;
    // The year is the index plus one and every even index is ticked, so a row's contents tell
    // which card it shows: index 399 has the year 400 and no tick.
    for (int i = 0; i < COUNT; ++i)
        Store(i, "Card number " + std::to_string(i), 1 + i, i % 2 == 0);
    OpenList();
    InterfaceUserCardList& list = List();
    EXPECT_EQ(list.numUserCards, COUNT);
    engine::Node& content = *list.transformItemContainer;
    EXPECT_LT(content.GetChildCount(), 30) << "rows are built as they come into view";

    // Dragged to the end: the last rows and the add button are there, each
    // row showing its own card.
    engine::ScrollView& scroll = *list.scrollView;
    // Position 0 is the bottom of the list. The limit of 200 drags ends the loop even if the list
    // doesn't move, and the checks below then fail.
    for (int i = 0; i < 200 && scroll.GetVerticalNormalizedPosition() > 0.001f; ++i)
        ASSERT_TRUE(driver.DragNode("Canvas/List", 0, -1500, 6)) << driver.LastError();
    Settle(2);
    EXPECT_LT(content.GetChildCount(), 30);
    ASSERT_TRUE(IsShown(Row(COUNT - 1)));
    EXPECT_EQ(TextAt(Row(COUNT - 1) + "/Title"), "Card number " + std::to_string(COUNT - 1));
    EXPECT_EQ(TextAt(Row(COUNT - 1) + "/Year"), std::to_string(COUNT));
    EXPECT_TRUE(driver.IsTappable(ADD)) << driver.LastError();
    for (int i = COUNT - 5; i < COUNT; ++i) {
        // Rows are reused while scrolling, so the index inside the row has to agree with its name
        // as well as the texts shown.
        EXPECT_EQ(RowAt(i).cardIndex, i);
        EXPECT_EQ(RowAt(i).toggleSelectedForPlay->GetIsOn(), i % 2 == 0) << i;
    }

    // A reused row's tick and edit button act on its own card.
    Tap(Row(COUNT - 1) + "/Tick");
    EXPECT_EQ(prefs.GetString(Card::GetUserCardKeySelectedForPlay(COUNT - 1)), "yes");
    // Card 399 was unticked and card 0 ticked. Had the reused row still acted on the first card,
    // card 0 would now be "no".
    EXPECT_EQ(prefs.GetString(Card::GetUserCardKeySelectedForPlay(0)), "yes");
    Tap(Row(COUNT - 3) + "/Edit");
    EXPECT_EQ(app->GetLastSelectedUserCardIndex(), COUNT - 3);
    EXPECT_EQ(Editor().textDescription->GetText(), "Card number " + std::to_string(COUNT - 3));

    // The mouse wheel scrolls it back up.
    OpenList();
    List().scrollView->SetVerticalNormalizedPosition(0);
    Settle(0.1f);
    float before = List().scrollView->GetVerticalNormalizedPosition();
    engine::InputState wheel;
    engine::Rect r = WindowRect("Canvas/List");
    wheel.wheelY = 5;
    // The wheel acts on what lies under the pointer, so it is placed in the middle of the list.
    wheel.wheelPosition = { r.x + r.width / 2, r.y + r.height / 2 };
    backend.Frame(wheel);
    Settle(0.1f);
    EXPECT_GT(List().scrollView->GetVerticalNormalizedPosition(), before);
}

TEST_F(UserCardScreensTest, AFileDroppedOnTheListAddsItsCardsOrChangesNothing)
{
    Store(0, "Mine");
    OpenList();
    // After the header each line holds year, icon, subcategory, description and tick, separated by
    // tabs. The second card says "no" and must arrive unticked.
    std::string good = WriteFile("good.tsv", "halcyra-user-cards\t1\n1969\tmoonlanding\tSpace\tMen on the Moon\tyes\n"
                                             "1492\tcaravel\tSea\tA ship reaches America\tno\n");
    driver.DropFile(good);
    Settle();
    ASSERT_FALSE(backend.Device().toasts.empty());
    EXPECT_EQ(backend.Device().toasts.back(), "2 cards added");
    EXPECT_EQ(List().numUserCards, 3);
    // The cards are appended in file order behind the existing one at index 0, so the ship is at
    // index 2.
    EXPECT_EQ(TextAt(Row(2) + "/Title"), "A ship reaches America");
    EXPECT_FALSE(RowAt(2).toggleSelectedForPlay->GetIsOn());

    const auto before = prefs.Entries();
    driver.DropFile(WriteFile("bad.tsv", "halcyra-user-cards\t1\n1969\tbook\tA\tB\tyes\n1970\tbook\tA\n"));
    Settle();
    EXPECT_EQ(backend.Device().toasts.back(), "Nothing was added: line 3 of the file is not a valid card");
    EXPECT_EQ(prefs.Entries(), before);
    // P is no hex digit, so the escape ends after 89 and the letters follow as plain text.
    driver.DropFile(WriteFile("picture.png", "\x89PNG\r\n"));
    Settle();
    EXPECT_EQ(backend.Device().toasts.back(), "Nothing was added: this is not a card file");
    EXPECT_EQ(prefs.Entries(), before);

    // One card is counted in the singular.
    driver.DropFile(WriteFile("one.tsv", "halcyra-user-cards\t1\n1903\tcaravel\tAir\tA first flight\tyes\n"));
    Settle();
    EXPECT_EQ(backend.Device().toasts.back(), "1 card added");
    EXPECT_EQ(List().numUserCards, 4);
}

TEST_F(UserCardScreensTest, ExportWritesEveryCardIntoTheDataFolderAndSaysWhere)
{
    Store(0, "A");
    Store(1, "B", 1950, false);
    fs::path dir = fs::temp_directory_path() / ("halcyra-cards-export-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process number may have left, since the test
    // expects exactly one file in the folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
    backend.Device().dataDirectory = dir.string();
    OpenList();
    Tap("Canvas/Export");
    ASSERT_FALSE(backend.Device().toasts.empty());
    std::string toast = backend.Device().toasts.back();
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(dir))
        written.push_back(entry.path());
    // Asserted because the lines below read the first entry.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(toast, "2 cards saved to " + written[0].string());
    std::ifstream in(written[0], std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UserCardDeckFile::ReadResult read = UserCardDeckFile::Parse(text);
    ASSERT_TRUE(read.Ok());
    // Reading the file back must give the same cards as the store, including B, which is unticked:
    // the export takes every card, not just those in play.
    EXPECT_EQ(read.cards, UserCardDeckFile::ReadFromPreferences());

    // Without a data folder nothing is written and the player is told.
    backend.Device().dataDirectory.clear();
    Tap("Canvas/Export");
    EXPECT_EQ(backend.Device().toasts.back(), "The cards could not be saved");
    fs::remove_all(dir);
}

// A device that keeps no files (the browser): Export hands over the file the
// data folder would get, and files handed over by content meet the same
// checks and toasts as a dropped file.
TEST_F(UserCardScreensTest, WhereTheDeviceKeepsNoFilesExportOffersTheDeckAndReceivedFilesAreChecked)
{
    Store(0, "A");
    Store(1, "B", 1950, false);
    engine::NullDevice& device = backend.Device();
    device.offersFiles = true;
    OpenList();
    EXPECT_EQ(driver.Find("Canvas/DropHint"), nullptr) << "nothing to drop on a phone";
    Tap("Canvas/ChooseFile");
    ASSERT_EQ(device.chooserExtensions.size(), 1u);
    EXPECT_EQ(device.chooserExtensions[0].rfind(".tsv", 0), 0u) << device.chooserExtensions[0];

    Tap("Canvas/Export");
    ASSERT_EQ(device.offers.size(), 1u);
    // A copy: later offers grow the list.
    const engine::NullDevice::Offer offer = device.offers[0];
    EXPECT_EQ(offer.file.name, "halcyra-cards-2026-01-01.tsv") << "the data folder's name rule";
    EXPECT_FALSE(offer.file.share) << "a download, not the share sheet";
    EXPECT_EQ(offer.bytes, UserCardDeckFile::Write(UserCardDeckFile::ReadFromPreferences()));
    size_t toastsBefore = device.toasts.size();
    device.AnswerOffers(engine::FileOffer::Downloaded);
    ASSERT_EQ(device.toasts.size(), toastsBefore + 1);
    EXPECT_EQ(device.toasts.back(), "2 cards downloaded as " + offer.file.name);
    Tap("Canvas/Export");
    device.AnswerOffers(engine::FileOffer::Failed);
    EXPECT_EQ(device.toasts.back(), "The cards could not be saved");

    auto receive = [this](engine::ReceivedFile file) {
        engine::InputState input;
        input.receivedFiles.push_back(std::move(file));
        backend.Frame(input);
        Settle();
    };
    const auto before = prefs.Entries();
    // Too large: refused before it is read as cards, even with a good header.
    std::string huge = "halcyra-user-cards\t1\n";
    huge.resize(UserCardDeckFile::MAX_FILE_BYTES + 1, '#');
    receive({ "huge.tsv", huge });
    EXPECT_EQ(device.toasts.back(), "Nothing was added: this is not a card file");
    receive({ "gone.tsv", "", true });
    EXPECT_EQ(device.toasts.back(), "Nothing was added: this is not a card file");
    receive({ "bad.tsv", "halcyra-user-cards\t1\n1969\tbook\tA\tB\tyes\n1970\tbook\tA\n" });
    EXPECT_EQ(device.toasts.back(), "Nothing was added: line 3 of the file is not a valid card");
    EXPECT_EQ(prefs.Entries(), before);

    // The deck it offered holds the cards stored: none of them is added twice.
    receive({ "class.tsv", offer.bytes });
    EXPECT_EQ(device.toasts.back(), "Nothing added: the 2 cards were already there");
    EXPECT_EQ(List().numUserCards, 2);
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "A", "B" }));
}

}

namespace {

const std::string UNDO = "Canvas/Undo";
const std::string UNDO_BUTTON = "Canvas/Undo/Button";

TEST_F(UserCardScreensTest, ADeletedCardCanBeBroughtBackForAFewSeconds)
{
    Store(0, "A", 1900);
    Store(1, "B", 1901, false);
    Store(2, "C", 1902);
    UserCardStore::StoreCounts();
    OpenList();
    EXPECT_FALSE(IsShown(UNDO));

    // Deleted from the editor: gone at once, and the list offers it back.
    Tap(Row(1) + "/Edit");
    Tap(DELETE);
    EXPECT_EQ(ActiveScene(), Scenes::USERCARDLIST);
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "A", "C" }));
    ASSERT_TRUE(IsShown(UNDO));
    EXPECT_EQ(TextAt(UNDO + "/Text"), "Card deleted");
    Tap(UNDO_BUTTON);
    EXPECT_FALSE(IsShown(UNDO));
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_EQ(prefs.GetString("usercards/1/selected"), "no") << "back with its own switch";
    EXPECT_EQ(UserCardStore::GetNumSelectedCards(), 2);
    EXPECT_EQ(TextAt(Row(1) + "/Title"), "B");

    // Left alone, the offer goes and the deletion stays.
    Tap(Row(0) + "/Edit");
    Tap(DELETE);
    ASSERT_TRUE(IsShown(UNDO));
    Settle(static_cast<float>(InterfaceUserCardList::UNDO_SECONDS) + 0.5f);
    EXPECT_FALSE(IsShown(UNDO));
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "B", "C" }));
    OpenList();
    EXPECT_FALSE(IsShown(UNDO));
}

// Another game on the same store adds and deletes cards while the list shows:
// the list follows at its next frame, and a tick changes the card it showed.
TEST_F(UserCardScreensTest, TheListFollowsAnotherGameOnTheSameStore)
{
    OneStoreFile file("halcyra-list-two", prefs);
    auto& mine = file.mine;
    auto& other = file.other;
    engine::Services::InstallPrefs(mine.get());
    Store(0, "A", 1900);
    Store(1, "B", 1901);
    UserCardStore::StoreCounts();
    OpenList();
    ASSERT_EQ(List().numUserCards, 2);

    // The other game deletes A and adds C.
    engine::Services::InstallPrefs(other.get());
    UserCardStore::Remove({ { 0, *UserCardStore::Read(0) } });
    UserCardStore::Add({ "C", 1903, "book", "Mine", true });
    engine::Services::InstallPrefs(mine.get());
    Settle(0.1f);
    EXPECT_EQ(List().numUserCards, 2);
    EXPECT_EQ(TextAt(Row(0) + "/Title"), "B");
    EXPECT_EQ(TextAt(Row(1) + "/Title"), "C");

    // The other game puts a card before them: the tick shown for B changes B.
    engine::Services::InstallPrefs(other.get());
    UserCardStore::Restore({ { 0, { "A", 1900, "book", "Mine", true } } });
    engine::Services::InstallPrefs(mine.get());
    ASSERT_TRUE(driver.Tap(Row(0) + "/Tick"));
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_EQ(mine->GetString("usercards/1/selected"), "no");
    EXPECT_EQ(mine->GetString("usercards/0/selected"), "yes");
    Settle(0.1f);
    EXPECT_EQ(TextAt(Row(0) + "/Title"), "A");
}

// With thousands of cards the editor opens at once and reads the other cards'
// descriptions a part a frame: the same-event hint comes once it reaches them.
TEST_F(UserCardScreensTest, TheEditorOpensAtOnceAndFindsAnEventAmongThousandsOfCards)
{
    const int count = 3 * InterfaceEditUserCard::USER_EVENTS_PER_FRAME + 5;
    engine::PreferencesTransaction fill(prefs);
    for (int i = 0; i < count; ++i)
        Store(i, "Event number " + std::to_string(i), 1000 + i % 900);
    fill.Commit();
    UserCardStore::StoreCounts();
    OpenList();
    // The add button is far down the list: the editor of a new card directly.
    app->SetLastSelectedUserCardIndex(count);
    backend.LoadScene(Scenes::EDITUSERCARD);
    Settle();
    TypeInto(DESCRIPTION, "Event number " + std::to_string(count - 1));
    Settle(0.5f);
    const auto& shown = Editor().GetShownHints();
    EXPECT_NE(std::find(shown.begin(), shown.end(), Hint::SameEvent), shown.end());
}

}

namespace {

// Many cards deleted at once: chosen by their ticks, deleted together, and
// brought back together by the same undo; choosing leaves every switch alone.
TEST_F(UserCardScreensTest, ChosenCardsAreDeletedTogetherAndComeBackTogether)
{
    for (int i = 0; i < 5; ++i)
        Store(i, std::string(1, static_cast<char>('A' + i)), 1900 + i, i != 3);
    UserCardStore::StoreCounts();
    OpenList();
    const auto before = prefs.Entries();
    EXPECT_FALSE(IsShown("Canvas/DeleteChosen"));

    Tap("Canvas/TitleBar/Choose");
    ASSERT_TRUE(List().IsChoosing());
    EXPECT_FALSE(IsShown(Row(0) + "/Edit"));
    EXPECT_FALSE(IsShown("Canvas/Export"));
    EXPECT_FALSE(IsShown("Canvas/DeleteChosen")) << "nothing chosen yet";
    for (int i : { 1, 3, 4 })
        Tap(Row(i) + "/Tick");
    Tap(Row(4) + "/Tick");
    EXPECT_EQ(TextAt("Canvas/DeleteChosen/Label"), "Delete (2)");
    EXPECT_EQ(prefs.Entries(), before) << "choosing changes nothing stored";

    Tap("Canvas/DeleteChosen");
    EXPECT_FALSE(List().IsChoosing());
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "A", "C", "E" }));
    EXPECT_EQ(UserCardStore::GetNumSelectedCards(), 3);
    ASSERT_TRUE(IsShown(UNDO));
    EXPECT_EQ(TextAt(UNDO + "/Text"), "2 cards deleted");
    Tap(UNDO_BUTTON);
    EXPECT_EQ(prefs.Entries(), before);

    // Cancel and the back key leave everything as it was.
    Tap("Canvas/TitleBar/Choose");
    Tap(Row(0) + "/Tick");
    Tap("Canvas/CancelChoice");
    EXPECT_FALSE(List().IsChoosing());
    EXPECT_TRUE(IsShown(Row(0) + "/Edit"));
    Tap("Canvas/TitleBar/Choose");
    Tap(Row(2) + "/Tick");
    Back();
    EXPECT_EQ(ActiveScene(), Scenes::USERCARDLIST);
    EXPECT_FALSE(List().IsChoosing());
    EXPECT_EQ(prefs.Entries(), before);
    EXPECT_TRUE(RowAt(0).toggleSelectedForPlay->GetIsOn()) << "the tick shows the switch again";
    EXPECT_FALSE(RowAt(3).toggleSelectedForPlay->GetIsOn());
}

}

namespace {

// A card another game adds while the list shows is never taken for the new
// card the player starts, nor is a card edited that another game moved.
TEST_F(UserCardScreensTest, TheEditorOpensTheCardThePlayerChoseWhateverAnotherGameDid)
{
    OneStoreFile file("halcyra-editor-two", prefs);
    auto& mine = file.mine;
    auto& other = file.other;
    engine::Services::InstallPrefs(mine.get());
    Store(0, "B", 1901);
    UserCardStore::StoreCounts();
    OpenList();
    auto byOther = [&](const std::function<void()>& change) {
        engine::Services::InstallPrefs(other.get());
        change();
        engine::Services::InstallPrefs(mine.get());
    };

    // 1. The player starts a new card just as the other game adds one.
    byOther([] { UserCardStore::Add({ "From the other game", 1950, "book", "Mine", true }); });
    List().OnAddNewCard();
    Settle();
    ASSERT_EQ(ActiveScene(), Scenes::EDITUSERCARD);
    EXPECT_TRUE(Editor().isCreatingNewCard);
    TypeInto(DESCRIPTION, "Mine");
    Tap(EDIT_OK);
    EXPECT_EQ(StoredDescriptions(), (std::vector<std::string> { "B", "From the other game", "Mine" }));

    // 2. The player edits B just as the other game puts a card before it.
    Settle(0.1f);
    Tap(Row(0) + "/Edit");
    Back();
    byOther([] { UserCardStore::Restore({ { 0, { "First", 1900, "book", "Mine", true } } }); });
    ASSERT_TRUE(driver.Tap(Row(0) + "/Edit"));
    Settle();
    ASSERT_EQ(ActiveScene(), Scenes::EDITUSERCARD);
    EXPECT_EQ(Editor().textDescription->GetText(), "B") << "the card the row showed";
}

}
