// The finished match screen: the winner line of the final table, then the
// "match over" header, the misses that show where each card belonged, and
// the bar's two ways on.
#include "GameScreenTestSupport.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/HalcyraApp.h"
#include "match/MatchOverBar.h"
#include "match/OverlayScoreController.h"
#include "match/RightGapMark.h"
#include "match/ScrollController.h"
#include "match/TimelineAxis.h"
#include "engine/layout/Layout.h"
#include "framework/ui/Theme.h"
#include "model/Subcategory.h"
#include "model/catalogue/CatalogueData.h"
#include "model/catalogue/GameLanguages.h"

#include <cmath>

using namespace gamescreentest;

namespace {

const std::string BAR = "Canvas/MatchOverBar/";
const std::string SCORE_OK = "Canvas/ScoreOverlay/Panel/Ok";

class MatchOverTest : public GameScreenFixture {
protected:
    // A solo match of three rounds with the given verdicts, to the final table.
    void PlaySolo(std::vector<bool> verdicts)
    {
        Config().SetNumRounds(int(verdicts.size()));
        StartGame();
        PlaceInitialCard();
        for (bool right : verdicts)
            PlayTurn(right);
        ASSERT_EQ(State(), Match::State::Finish);
        ASSERT_TRUE(game->IsScoreOverlayShown());
    }
};

// Upright the bar runs along the bottom; on a wide window (the timeline
// running across) it is a column at the right and the view ends beside it.
TEST_F(MatchOverTest, AfterTheFinalTableTheMissesShowWhereEachCardBelonged)
{
    for (auto [w, h] : { std::pair { 1080, 1920 }, std::pair { 768, 1024 }, std::pair { 1920, 1080 }, std::pair { 1024, 768 } }) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        backend.SetWindowSize(w, h);
        PlaySolo({ false, true, false, true });
        EXPECT_FALSE(IsShown(BAR)) << "the bar waits for the table to close";
        ASSERT_TRUE(driver.Tap(SCORE_OK)) << driver.LastError();
        Settle(2);
        EXPECT_TRUE(IsShown(BAR));
        EXPECT_EQ(HeaderName(), TextProvider::GetText("GameMatchOver"));
        TimelineAxis axis = TimelineAxis::Of(*game->GetScrollController()->GetScrollRect());
        ASSERT_EQ(axis.horizontal, w > h);

        const auto& misses = game->GetMisses();
        ASSERT_EQ(misses.size(), 2u);
        for (size_t i = 0; i < misses.size(); ++i) {
            SCOPED_TRACE(i);
            std::string row = BAR + "Misses/Viewport/Content/Miss" + std::to_string(i);
            EXPECT_EQ(TextAt(row + "/Label"), misses[i]->GetYearAsString() + " · " + misses[i]->GetDescription());
            ASSERT_TRUE(driver.Tap(row)) << driver.LastError();
            Settle(2.5f);
            // The mark sits on the border between the cards of the years
            // around the miss: newer than the older card, older than the later.
            auto* mark = driver.Find<RightGapMark>("Canvas/TimelineArea/Timeline/RightGapMark");
            ASSERT_NE(mark, nullptr);
            ASSERT_TRUE(mark->GetNode().IsActiveInHierarchy());
            int year = misses[i]->GetYear();
            engine::Vec2 at = mark->GetNode().GetWorldRect().Center();
            for (int s = 0; s < Count(); ++s) {
                SlotCardController* card = Slots().GetCardSlot(s);
                if (!card)
                    continue;
                engine::Rect r = card->GetNode().GetWorldRect();
                if (card->GetCard()->GetYear() < year)
                    EXPECT_LE(axis.Along(at), axis.NewerEnd(r) + 1) << "past the older card " << card->GetCard()->GetYear();
                else
                    EXPECT_GE(axis.Along(at), axis.OlderEnd(r) - 1) << "before the later card " << card->GetCard()->GetYear();
            }
            // In view: inside the timeline and clear of the bar (which lies
            // over the timeline's foot upright, beside its view across).
            engine::Rect view = game->GetRtViewport()->GetWorldRect();
            engine::Rect bar = Find(BAR)->GetWorldRect();
            EXPECT_TRUE(view.Contains(at)) << "the mark is out of view";
            // The card brought to the centre line beside the mark lies clear of the bar.
            engine::Vec2 line = Find("Canvas/TimelineArea/Timeline/Scroll/MiddleLine")->GetWorldRect().Center();
            const engine::Node* centred = nullptr;
            for (int s = 0; s < Count(); ++s)
                if (SlotCardController* card = Slots().GetCardSlot(s)) {
                    float d = std::abs(axis.Along(card->GetNode().GetWorldRect().Center()) - axis.Along(line));
                    if (!centred || d < std::abs(axis.Along(centred->GetWorldRect().Center()) - axis.Along(line)))
                        centred = &card->GetNode();
                }
            ASSERT_NE(centred, nullptr);
            EXPECT_TRUE(centred->GetWorldRect().Intersect(bar).Empty()) << "the card on the centre line is under the bar";
            if (axis.horizontal)
                EXPECT_TRUE(view.Intersect(bar).Empty()) << "the view reaches under the bar";
            else
                EXPECT_GT(at.y, bar.YMax());
        }
    }
}

// Six misses: the title counts them, the list shows two and a half rows and
// the cue how many more lie below until the list is scrolled to its end; Tab
// reaches every row, scrolling it into view.
TEST_F(MatchOverTest, ManyMissesAreCountedCuedAndAllReachedByTab)
{
    PlaySolo({ false, false, false, false, false, false });
    ASSERT_TRUE(driver.Tap(SCORE_OK)) << driver.LastError();
    Settle(2);
    EXPECT_EQ(TextAt(BAR + "MissesTitle"), "6 cards missed: touch one to see where it belongs");
    ASSERT_TRUE(IsShown(BAR + "MoreBelow"));
    auto* bar = driver.Find<MatchOverBar>("Canvas/MatchOverBar");
    ASSERT_NE(bar, nullptr);
    int below = bar->CountRowsBelow();
    EXPECT_EQ(below, 4) << "two rows whole, the third cut";
    EXPECT_EQ(TextAt(BAR + "MoreBelow"), "▼ 4 more below");
    // The cue sits under the list, clear of it and of the buttons.
    engine::Rect cue = Find(BAR + "MoreBelow")->GetWorldRect();
    engine::Rect list = Find(BAR + "Misses")->GetWorldRect();
    engine::Rect button = Find(BAR + "NewGame")->GetWorldRect();
    EXPECT_LE(cue.YMax(), list.y + 0.5f);
    EXPECT_GE(cue.y, button.YMax() - 0.5f);

    auto focused = [] {
        engine::Selectable* s = engine::EventSystem::Instance()->GetKeyFocus();
        return s ? s->GetNode().GetPath() : std::string();
    };
    engine::Rect viewport = Find(BAR + "Misses/Viewport")->GetWorldRect();
    std::vector<std::string> reached;
    for (int i = 0; i < 20 && reached.size() < 6; ++i) {
        driver.PressKey(engine::Key::Tab);
        std::string at = focused();
        if (at.find("/Content/Miss") == std::string::npos)
            continue;
        reached.push_back(at.substr(at.rfind('/') + 1));
        engine::Rect row = Find(at)->GetWorldRect();
        EXPECT_GE(row.y, viewport.y - 0.5f) << at << " scrolled into view";
        EXPECT_LE(row.YMax(), viewport.YMax() + 0.5f) << at << " scrolled into view";
    }
    EXPECT_EQ(reached, (std::vector<std::string> { "Miss0", "Miss1", "Miss2", "Miss3", "Miss4", "Miss5" }));
    // At the end of the list nothing lies below: the cue goes.
    EXPECT_EQ(bar->CountRowsBelow(), 0);
    EXPECT_FALSE(IsShown(BAR + "MoreBelow"));
}

// Counts read in their language's singular and plural ("1 carte", "2 cartes").
TEST_F(MatchOverTest, TheMissesTitleCountsInTheLanguagesForms)
{
    app->SetLanguage(VestrelLanguage::French);
    PlaySolo({ false, true });
    ASSERT_TRUE(driver.Tap(SCORE_OK)) << driver.LastError();
    Settle(2);
    EXPECT_EQ(TextAt(BAR + "MissesTitle"), "1 carte manquée\u00A0: touchez-la pour voir sa place");
    EXPECT_FALSE(IsShown(BAR + "MoreBelow")) << "every row is shown";
    app->SetLanguage(VestrelLanguage::English);
}

// The solo table of a finished match says the score is final, and when it
// beat the stored record, that it is a new high score.
TEST_F(MatchOverTest, TheFinishedSoloTableSaysFinalScoreOrNewHighScore)
{
    const std::string TITLE = "Canvas/ScoreOverlay/Panel/PanelSinglePlayer/CurrentTitle";
    const std::string key = HalcyraApp::GetHiScoreKey(GameMode::Id::SoloStandard);
    prefs.SetInt(key, 1);
    Config().SetNumRounds(1);
    StartGame();
    PlaceInitialCard();
    game->OnViewScores();
    EXPECT_EQ(TextAt(TITLE), "Current score") << "during the match";
    game->OnViewScores();
    PlayTurn(true);
    ASSERT_EQ(State(), Match::State::Finish);
    EXPECT_EQ(CurrentMatch().GetSinglePlayerScore(), 1);
    EXPECT_FALSE(CurrentMatch().IsNewHighScore()) << "equalling the record is no record";
    EXPECT_EQ(TextAt(TITLE), "Final score");

    prefs.SetInt(key, 0);
    StartGame();
    PlaceInitialCard();
    PlayTurn(true);
    ASSERT_EQ(State(), Match::State::Finish);
    EXPECT_TRUE(CurrentMatch().IsNewHighScore());
    auto* table = driver.Find<OverlayScoreController>("Canvas/ScoreOverlay");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->IsShowingNewHighScore());
    EXPECT_EQ(TextAt(TITLE), "New high score!");
    EXPECT_EQ(prefs.GetInt(key, 0), 1);
}

TEST_F(MatchOverTest, AFaultlessMatchSaysSoInsteadOfListingMisses)
{
    PlaySolo({ true, true });
    ASSERT_TRUE(driver.Tap(SCORE_OK)) << driver.LastError();
    EXPECT_TRUE(IsShown(BAR + "NoMisses"));
    EXPECT_FALSE(IsShown(BAR + "Misses"));
}

TEST_F(MatchOverTest, TheMissesTitleInChineseRunsTheWidthOfTheBar)
{
    // Broken to a card's twelve characters, the line would wrap in the
    // middle of a word with half the bar empty beside it.
    app->SetLanguage(VestrelLanguage::SimplifiedChinese);
    PlaySolo({ false });
    ASSERT_TRUE(driver.Tap(SCORE_OK)) << driver.LastError();
    Settle(2);
    ASSERT_TRUE(IsShown(BAR + "MissesTitle"));
    EXPECT_EQ(TextAt(BAR + "MissesTitle").find('\n'), std::string::npos) << TextAt(BAR + "MissesTitle");
}

// A miss row holds the year and the whole description: every catalogue card,
// in every language the game offers, reads at the least readable size inside its
// row (the longest French ones need two lines).
TEST_F(MatchOverTest, EveryCatalogueCardReadsWholeAsAMissRow)
{
    PlaySolo({ false });
    ASSERT_TRUE(driver.Tap(SCORE_OK)) << driver.LastError();
    Settle(2);
    auto* bar = driver.Find<MatchOverBar>("Canvas/MatchOverBar");
    ASSERT_NE(bar, nullptr);
    for (const GameLanguage& language : GetGameLanguages()) {
        int lang = language.column;
        std::vector<std::shared_ptr<Card>> misses;
        for (const CatalogueRecord& record : GetBuiltInCatalogue()) {
            auto card = std::make_shared<Card>(std::string(record.description[lang]), std::string(record.icon),
                Category::NameToId(record.category).value_or(Category::Id::Art),
                Subcategory::NameToId(record.subcategory).value_or(Subcategory::Id(0)), true);
            card->SetYear(record.year);
            misses.push_back(card);
        }
        app->SetLanguage(language.language);
        bar->Show(misses);
        engine::Layout::ForceUpdate();
        ASSERT_EQ(bar->list->GetChildCount(), int(misses.size()));
        for (int i = 0; i < bar->list->GetChildCount(); ++i) {
            auto* text = bar->list->GetChild(i).FindByName("Label")->GetComponent<engine::Text>();
            ASSERT_NE(text, nullptr);
            engine::Vec2 box = text->GetNode().GetRectSize();
            engine::TextBlock block = text->GetLayout();
            std::string shown;
            for (const engine::TextLine& line : block.lines)
                for (const engine::TextRun& run : line.runs)
                    shown += run.text;
            std::string what = text->GetText() + " (" + std::to_string(lang) + ")";
            EXPECT_GE(text->GetShownFontSize(), Theme::Current().metrics.MinReadableSize()) << what;
            EXPECT_LE(block.width, box.x + 0.5f) << what;
            EXPECT_LE(block.height, box.y + 0.5f) << what;
            std::string wanted = text->GetText();
            std::erase(wanted, ' ');
            std::erase(shown, ' ');
            EXPECT_EQ(shown, wanted) << what;
            if (HasFailure())
                return;
        }
    }
}

TEST_F(MatchOverTest, TheBarLeadsToANewGameAndToTheStartScreen)
{
    for (const auto& [button, scene] : { std::pair { "NewGame", Scenes::CATEGORIES }, std::pair { "Start", Scenes::START } }) {
        SCOPED_TRACE(button);
        std::vector<std::string> loaded;
        engine::SceneManager::Register(scene, [&loaded, scene = std::string(scene)](engine::Node&) { loaded.push_back(scene); });
        SetUpMultiplayer({ "Ana", "Bo" }, 1);
        StartGame();
        PlaceInitialCard();
        for (int turn = 0; turn < 2; ++turn) {
            TouchOverlay();
            Settle();
            PlayTurn(turn == 0);
        }
        ASSERT_EQ(State(), Match::State::Finish);
        ASSERT_TRUE(driver.Tap(SCORE_OK)) << driver.LastError();
        // A finished match is left without a question.
        ASSERT_TRUE(driver.Tap(BAR + button)) << driver.LastError();
        backend.Frame();
        EXPECT_EQ(loaded, std::vector<std::string> { scene });
    }
}

TEST_F(MatchOverTest, TheFinalTableNamesTheWinnerOrTheWinners)
{
    struct Case {
        std::vector<std::string> names;
        const char* line;
    } cases[] = {
        { { "Ana" }, "Ana wins!" },
        { { "Ana", "Bo" }, "Ana and Bo win!" },
        { { "Ana", "Bo", "Cy" }, "Ana, Bo and Cy win!" },
        { {}, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverlayScoreController::WinnerLine(c.names), c.line);
    app->SetLanguage(VestrelLanguage::SimplifiedChinese);
    EXPECT_EQ(OverlayScoreController::WinnerLine({ "Ana", "Bo", "Cy" }), "Ana、Bo和Cy共同获胜！");
    app->SetLanguage(VestrelLanguage::Spanish);
    EXPECT_EQ(OverlayScoreController::WinnerLine({ "Ana" }), "¡Gana Ana!");
    app->SetLanguage(VestrelLanguage::English);

    // On the table: Ana placed right, Bo wrong; the line sits between the
    // lines and the OK button. The table during the match has none.
    SetUpMultiplayer({ "Ana", "Bo" }, 1);
    StartGame();
    PlaceInitialCard();
    game->OnViewScores();
    EXPECT_FALSE(IsShown("Canvas/ScoreOverlay/Panel/Winner"));
    game->OnViewScores();
    for (int turn = 0; turn < 2; ++turn) {
        TouchOverlay();
        Settle();
        PlayTurn(turn == 0);
    }
    ASSERT_EQ(State(), Match::State::Finish);
    const std::string WINNER = "Canvas/ScoreOverlay/Panel/Winner";
    ASSERT_TRUE(IsShown(WINNER));
    EXPECT_EQ(TextAt(WINNER), "Ana wins!");
    engine::Rect winner = Find(WINNER)->GetWorldRect();
    engine::Rect ok = Find(SCORE_OK)->GetWorldRect();
    engine::Rect lines = Find("Canvas/ScoreOverlay/Panel/PanelMultiplayer/Lines")->GetChild(1).GetWorldRect();
    EXPECT_GE(winner.y, ok.YMax());
    EXPECT_LE(winner.YMax(), lines.y);
}

}
