// Every screen in every window shape and language keeps the layout rules
// (tests/support/LayoutChecks.h): texts fit and read, touch targets are big
// enough, nothing leaves the window, nothing in front is covered. The table
// crosses the screens (and their pop-ups) with a tall phone, a tablet both
// ways, a desktop and an ultra-wide window, in every language the game offers.
#include "WholeGameFixture.h"

#include "support/LayoutChecks.h"
#include "framework/ui/Theme.h"
#include "match/InterfaceGame.h"
#include "match/OverlayCardController.h"
#include "match/OverlayCardLook.h"
#include "match/ScrollController.h"
#include "match/SlotCardController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "model/Card.h"
#include "model/MatchHistory.h"
#include "model/UserCardStore.h"
#include "model/catalogue/GameLanguages.h"

using engine::Node;
using namespace wholegame;

namespace {

struct Shape {
    const char* name;
    int width, height;
};

const Shape SHAPES[] = {
    { "Phone", 390, 844 },     // 9:19.5 upright
    { "TabletTall", 768, 1024 }, // 3:4
    { "TabletWide", 1024, 768 }, // 4:3
    { "Desktop", 1920, 1080 }, // 16:9
    { "UltraWide", 2520, 1080 }, // 21:9
};

struct Screen {
    const char* name;
    const char* scene;
    // Taps after the scene opened (a pop-up, a panel).
    std::vector<std::string> taps;
    // The player has cards of their own (without, the user's tile says how to make some).
    bool ownCards = true;
};

const Screen SCREENS[] = {
    { "Start", "Start", {} },
    { "Players", "Players", {} },
    { "PlayerPopUp", "Players", { "Canvas/Players/Player0" } },
    { "Categories", "Categories", {} },
    { "CategoriesNoOwnCards", "Categories", {}, false },
    { "UserCards", "UserCardList", {} },
    { "CardEditor", "EditUserCard", {} },
    { "IconChooser", "EditUserCard", { "Canvas/Icon" } },
    { "Settings", "Settings", {} },
    { "About", "About", {} },
    { "Licence", "About", { "Canvas/List/Viewport/Content/Entry3" } },
    { "Feedback", "Feedback", {} },
    { "Agreement", "Agreement", {} },
    { "Apps", "Apps", {} },
    { "Statistics", "Statistics", {} },
    { "DailyResult", "Start", { "Canvas/Buttons/Daily" } },
};

// A history to show: solo, daily and multiplayer matches with cards of every
// category and of five centuries, and today's daily played.
void SeedHistory(engine::Preferences& store)
{
    MatchHistory history(store);
    const int years[] = { -44, 1492, 1815, 1969, 2007 };
    for (int m = 0; m < 12; ++m) {
        MatchRecord record;
        record.date = "2027-01-0" + std::to_string(1 + m % 3);
        record.mode = m % 4 == 3 ? MatchRecord::Mode::Multi : MatchRecord::Mode::Solo;
        record.rounds = 6;
        record.scores = { m % 7 };
        int i = 0;
        for (Category::Id id : Category::REGISTRATION_ORDER)
            record.cards.push_back({ id, years[size_t(i++ % 5)], (m + i) % 3 != 0 });
        history.Add(record);
    }
    MatchRecord daily;
    daily.date = HalcyraApp::Today();
    daily.mode = MatchRecord::Mode::Daily;
    daily.scores = { 7 };
    for (int i = 0; i < 10; ++i)
        daily.cards.push_back({ Category::Id::Art, 1900 + i, i % 4 != 0 });
    history.Add(daily);
}

struct Case {
    const Shape* shape;
    const char* language;
    const Screen* screen;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.screen->name << " " << c.shape->name << " " << c.language; }

class LayoutInvariantTest : public WholeGameFixture, public ::testing::WithParamInterface<Case> { };

TEST_P(LayoutInvariantTest, NothingCoveredClippedUnreadableOrTooSmallToTouch)
{
    const Case& c = GetParam();
    backend.SetWindowSize(c.shape->width, c.shape->height);
    prefs.SetString("settings/language", c.language);
    prefs.SetString("misc/tutorialdone", "yes");
    prefs.SetInt("misc/numappstarts", 6);
    // Long names, a full roster and a few own cards are part of the look.
    const char* names[] = { "Bartholomew the Great", "李明", "Ana", "Zoë", "Jean-Baptiste", "Mó", "Ola" };
    for (int i = 0; i < 7; ++i) {
        prefs.SetString(HalcyraApp::GetPlayerNameKey(i), names[i]);
        prefs.SetString(HalcyraApp::GetPlayerColorKey(i), std::string(Player::AVAILABLE_COLORS[i]));
    }
    for (int i = 0; i < (c.screen->ownCards ? 5 : 0); ++i)
        UserCardStore::SetCardInPreferences(i, "A card of my own with a long description", 1900 + i, "basketball", "Mine", i < 3);
    Launch();
    if (std::string(c.screen->name) != "Start")
        SeedHistory(prefs);
    if (std::string(c.screen->scene) != Scenes::START) {
        backend.LoadScene(c.screen->scene);
        Settle();
    }
    for (const std::string& path : c.screen->taps)
        Tap(path);
    layoutchecks::Limits limits;
    limits.minTextSize = Theme::Current().metrics.MinReadableSize();
    limits.minTouch = Theme::Current().metrics.touchTarget;
    std::vector<std::string> faults = layoutchecks::Check(backend.Scenes(), limits);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << layoutchecks::Join(faults);
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Screen& screen : SCREENS)
        for (const Shape& shape : SHAPES)
            for (const GameLanguage& language : GetGameLanguages())
                cases.push_back({ &shape, language.code.data(), &screen });
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.screen->name) + "_" + info.param.shape->name + "_" + info.param.language;
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutInvariantTest, ::testing::ValuesIn(Cases()), CaseName);

// The match screen with a timeline of 1, 10 and 60 laid cards, while the
// player chooses a gap for the next one.
struct MatchCase {
    const Shape* shape;
    const char* language;
    int cards;
};

void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.cards << " cards " << c.shape->name << " " << c.language; }

class MatchLayoutFixture : public WholeGameFixture {
protected:
    // The match in a window of `width` x `height`, `cards` laid (the initial
    // one by a touch, the others straight into the timeline, oldest first,
    // long descriptions among them), and the player choosing a gap.
    void LayCards(int width, int height, const char* language, int cards)
    {
        backend.SetWindowSize(width, height);
        prefs.SetString("settings/language", language);
        prefs.SetString("misc/tutorialdone", "yes");
        Launch();
        Config().SetNumRounds(MatchConfig::MAX_ROUNDS);
        backend.LoadScene(Scenes::GAME);
        Settle();
        FindGame();
        TouchCard();
        SlotManager& slots = *game->GetSlotManager();
        for (int i = 1; i < cards; ++i) {
            auto card = std::make_shared<Card>(i % 3 ? "The Battle of Waterloo takes place" : "A very long description of an event that fills every line the card has to show it",
                "basketball", Category::Id::WarAndPeace, std::string("Battles"), true);
            card->SetYear(2030 - cards + i);
            slots.InsertCard(card, nullptr, slots.GetSelector(slots.GetNumCardSlots()));
        }
        slots.ReorderCardSlots();
        Settle();
        ASSERT_EQ(slots.GetNumCardSlots(), cards);
        TouchCard();
        ASSERT_EQ(State(), Match::State::Select);
    }
};

class MatchLayoutInvariantTest : public MatchLayoutFixture, public ::testing::WithParamInterface<MatchCase> { };

TEST_P(MatchLayoutInvariantTest, NothingCoveredClippedUnreadableOrTooSmallToTouch)
{
    const MatchCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LayCards(c.shape->width, c.shape->height, c.language, c.cards));
    layoutchecks::Limits limits;
    limits.minTextSize = Theme::Current().metrics.MinReadableSize();
    limits.minTouch = Theme::Current().metrics.touchTarget;
    std::vector<std::string> faults = layoutchecks::Check(backend.Scenes(), limits);
    // The minimised card lies over no card or gap of the timeline in view.
    engine::Rect card = OverlayCardLook::CornerRect(game->GetOverlayCardController()->GetNode());
    engine::Rect view = game->GetRtViewport()->GetWorldRect();
    Node* container = game->GetSlotContainer();
    for (int i = 0; i < container->GetChildCount(); ++i) {
        Node& slot = container->GetChild(i);
        for (const char* part : { "Panel", "Ring", "Selector" }) {
            Node* node = slot.FindByName(part);
            if (!node || !node->IsActiveInHierarchy())
                continue;
            engine::Rect shown = node->GetWorldRect().Intersect(view);
            if (!shown.Empty() && !shown.Intersect(card).Empty())
                faults.push_back(node->GetPath() + " of slot " + std::to_string(i) + " lies under the minimised card");
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << layoutchecks::Join(faults);
}

// How many laid cards a wide desktop window shows at once, against an
// upright window: at least twice as many, the timeline running across. (The
// same match in both: the window is resized while the player chooses.)
class LaidCardsInViewTest : public MatchLayoutFixture {
protected:
    // Whole and partly shown cards (panel and year) with the timeline's
    // middle gap on the centre line.
    std::pair<int, int> CardsInView()
    {
        Node* container = game->GetSlotContainer();
        game->GetScrollController()->CenterOnSlot(container->GetChildCount() / 2 / 2 * 2 + 1);
        Settle(3);
        engine::Rect view = game->GetRtViewport()->GetWorldRect();
        int whole = 0, partly = 0;
        for (int i = 0; i < container->GetChildCount(); ++i) {
            Node& slot = container->GetChild(i);
            Node* panel = slot.FindByName("Panel");
            Node* ring = slot.FindByName("Ring");
            if (!slot.GetComponent<SlotCardController>() || !panel || !ring)
                continue;
            engine::Rect p = panel->GetWorldRect(), r = ring->GetWorldRect();
            auto inside = [&](const engine::Rect& a) { return a.x >= view.x - 0.5f && a.XMax() <= view.XMax() + 0.5f && a.y >= view.y - 0.5f && a.YMax() <= view.YMax() + 0.5f; };
            if (inside(p) && inside(r))
                ++whole;
            if (!p.Intersect(view).Empty() || !r.Intersect(view).Empty())
                ++partly;
        }
        return { whole, partly };
    }
};

TEST_F(LaidCardsInViewTest, ADesktopWindowShowsTwiceAsManyAsAnUprightOne)
{
    ASSERT_NO_FATAL_FAILURE(LayCards(540, 960, "en", 20));
    auto [uprightWhole, uprightPartly] = CardsInView();
    // The same match, the window made a desktop one.
    backend.SetWindowSize(1920, 1080);
    Settle();
    auto [wideWhole, widePartly] = CardsInView();
    std::cout << "laid cards in view, 20 laid, choosing: 540x960 " << uprightWhole << " whole (" << uprightPartly
              << " partly), 1920x1080 " << wideWhole << " whole (" << widePartly << " partly)\n";
    EXPECT_GE(uprightWhole, 3);
    EXPECT_GE(wideWhole, 2 * uprightWhole);
}

std::vector<MatchCase> MatchCases()
{
    std::vector<MatchCase> cases;
    // Every shape of the screens' table, and a phone turned on its side (the
    // lowest window the timeline runs across in).
    static const Shape TURNED_PHONE { "PhoneTurned", 844, 390 };
    std::vector<const Shape*> shapes;
    for (const Shape& shape : SHAPES)
        shapes.push_back(&shape);
    shapes.push_back(&TURNED_PHONE);
    for (const Shape* shape : shapes)
        for (const GameLanguage& language : GetGameLanguages())
            for (int cards : { 1, 10, 60 })
                cases.push_back({ shape, language.code.data(), cards });
    return cases;
}

std::string MatchCaseName(const ::testing::TestParamInfo<MatchCase>& info)
{
    return std::to_string(info.param.cards) + "Cards_" + info.param.shape->name + "_" + info.param.language;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MatchLayoutInvariantTest, ::testing::ValuesIn(MatchCases()), MatchCaseName);

// The finished match once the final table is closed: the match-over bar
// with one miss, and with more than its list shows (the cue under the cut
// row), in every shape: along the bottom upright, a column at the right
// across. Its miss rows are tapped, so they are touch targets too.
class MatchOverLayoutInvariantTest : public WholeGameFixture, public ::testing::WithParamInterface<MatchCase> { };

TEST_P(MatchOverLayoutInvariantTest, NothingCoveredClippedUnreadableOrTooSmallToTouch)
{
    const MatchCase& c = GetParam();
    int misses = c.cards;
    backend.SetWindowSize(c.shape->width, c.shape->height);
    prefs.SetString("settings/language", c.language);
    prefs.SetString("misc/tutorialdone", "yes");
    Launch();
    Config().SetNumRounds(misses + 1);
    backend.LoadScene(Scenes::GAME);
    Settle();
    FindGame();
    TouchCard();
    for (int i = 0; i < misses; ++i)
        ASSERT_NO_FATAL_FAILURE(PlayTurn(false));
    ASSERT_NO_FATAL_FAILURE(PlayTurn(true));
    ASSERT_EQ(State(), Match::State::Finish);
    Tap(SCORE_OK);
    Settle(2);
    ASSERT_TRUE(IsShown("Canvas/MatchOverBar"));
    ASSERT_EQ(game->GetMisses().size(), size_t(misses));
    ASSERT_TRUE(IsShown("Canvas/MatchOverBar/Misses/Viewport/Content/Miss0"));
    layoutchecks::Limits limits;
    limits.minTextSize = Theme::Current().metrics.MinReadableSize();
    limits.minTouch = Theme::Current().metrics.touchTarget;
    std::vector<std::string> faults = layoutchecks::Check(backend.Scenes(), limits);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << layoutchecks::Join(faults);
}

std::vector<MatchCase> MatchOverCases()
{
    std::vector<MatchCase> cases;
    for (const MatchCase& c : MatchCases())
        if (c.cards == 1)
            for (int misses : { 1, 5 })
                cases.push_back({ c.shape, c.language, misses });
    return cases;
}

std::string MatchOverCaseName(const ::testing::TestParamInfo<MatchCase>& info)
{
    return std::to_string(info.param.cards) + "Misses_" + info.param.shape->name + "_" + info.param.language;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MatchOverLayoutInvariantTest, ::testing::ValuesIn(MatchOverCases()), MatchOverCaseName);

}
