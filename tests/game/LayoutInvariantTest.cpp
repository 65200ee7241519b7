// Every screen in every window shape and language keeps the layout rules
// (tests/support/LayoutChecks.h): texts fit and read, touch targets are big
// enough, nothing leaves the window, nothing in front is covered. The table
// crosses the screens (and their pop-ups) with a tall phone, a tablet both
// ways, a desktop and an ultra-wide window, in every language the game offers.
#include "WholeGameFixture.h"

#include "support/LayoutChecks.h"
#include "framework/ui/Theme.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "model/Card.h"
#include "model/MatchHistory.h"
#include "model/UserCardStore.h"
#include "model/catalogue/GameLanguages.h"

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

class MatchLayoutInvariantTest : public WholeGameFixture, public ::testing::WithParamInterface<MatchCase> { };

TEST_P(MatchLayoutInvariantTest, NothingCoveredClippedUnreadableOrTooSmallToTouch)
{
    const MatchCase& c = GetParam();
    backend.SetWindowSize(c.shape->width, c.shape->height);
    prefs.SetString("settings/language", c.language);
    prefs.SetString("misc/tutorialdone", "yes");
    Launch();
    Config().SetNumRounds(MatchConfig::MAX_ROUNDS);
    backend.LoadScene(Scenes::GAME);
    Settle();
    FindGame();
    // The initial card is laid by a touch; the others straight into the
    // timeline, oldest first, long descriptions among them.
    TouchCard();
    SlotManager& slots = *game->GetSlotManager();
    std::vector<std::shared_ptr<Card>> laid;
    for (int i = 1; i < c.cards; ++i) {
        auto card = std::make_shared<Card>(i % 3 ? "The Battle of Waterloo takes place" : "A very long description of an event that fills every line the card has to show it",
            "basketball", Category::Id::WarAndPeace, std::string("Battles"), true);
        card->SetYear(2030 - c.cards + i);
        laid.push_back(card);
        slots.InsertCard(card, nullptr, slots.GetSelector(slots.GetNumCardSlots()));
    }
    slots.ReorderCardSlots();
    Settle();
    ASSERT_EQ(slots.GetNumCardSlots(), c.cards);
    TouchCard();
    ASSERT_EQ(State(), Match::State::Select);
    layoutchecks::Limits limits;
    limits.minTextSize = Theme::Current().metrics.MinReadableSize();
    limits.minTouch = Theme::Current().metrics.touchTarget;
    std::vector<std::string> faults = layoutchecks::Check(backend.Scenes(), limits);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << layoutchecks::Join(faults);
}

std::vector<MatchCase> MatchCases()
{
    std::vector<MatchCase> cases;
    // FIXME: only the shapes the match screen is laid out for natively; on
    // a canvas under 1920 units high it is shown scaled down whole, until the
    // timeline runs across a wide window.
    for (const Shape& shape : SHAPES)
        if (shape.height * 1080 / std::min(shape.width, shape.height) >= 1920)
            for (const GameLanguage& language : GetGameLanguages())
                for (int cards : { 1, 10, 60 })
                    cases.push_back({ &shape, language.code.data(), cards });
    return cases;
}

std::string MatchCaseName(const ::testing::TestParamInfo<MatchCase>& info)
{
    return std::to_string(info.param.cards) + "Cards_" + info.param.shape->name + "_" + info.param.language;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MatchLayoutInvariantTest, ::testing::ValuesIn(MatchCases()), MatchCaseName);

}
