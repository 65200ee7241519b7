// Shared fixture of the match screen tests: a headless engine with the game's
// application object on its surviving node, the real "Game" scene, and the
// moves of a player: touching the card, choosing the right or a wrong gap,
// closing the hand-over, with the timeline's shape checked on the way.
#pragma once

#include "engine/MemoryPreferences.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/audio/Mixer.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/AppHost.h"
#include "game/audio/HalcyraAudioManager.h"
#include "framework/text/TextProvider.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "match/GameScene.h"
#include "match/InterfaceGame.h"
#include "match/OverlayCardController.h"
#include "match/OverlayScoreController.h"
#include "match/PlayerScoreController.h"
#include "match/ScrollController.h"
#include "match/SlotCardController.h"
#include "match/SlotEmptyController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "model/Card.h"
#include "model/Match.h"
#include "model/MatchConfig.h"
#include "model/Player.h"

#include "support/SeededRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace gamescreentest {

inline const char* CARD_FRONT = "Canvas/CardOverlay/Card/Flipper/CardFront";
inline const char* CARD_BACK = "Canvas/CardOverlay/Card/Flipper/CardBack";
inline const char* TOUCH_AREA = "Canvas/CardOverlay/ImageOverlay";
inline const char* CHANGE_PLAYER = "Canvas/CardOverlay/ChangePlayer";
inline const char* SCORE_BUTTON = "Canvas/Header/ScoreButton";
inline const char* MENU_BUTTON = "Canvas/Header/MenuButton";

class GameScreenFixture : public ::testing::Test {
protected:
    // Longer than any overlay or gap animation.
    static constexpr float SETTLE = 1.0f;

    // The window defaults to the reference size; pass another to play in a
    // smaller one.
    explicit GameScreenFixture(int windowWidth = 1080, int windowHeight = 1920) : backend(windowWidth, windowHeight)
    {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallRandom(&random);
        GameScene::Register();
        backend.Pictures().SetAcceptAll(true);
        auto* manager = new HalcyraAudioManager(&mixer);
        VestrelAudioManager::Install(std::unique_ptr<VestrelAudioManager>(manager));
        audio = manager;
        auto owned = std::make_unique<HalcyraApp>();
        app = owned.get();
        backend.Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::move(owned));
        // The first frame runs the app's first start: configuration and catalogue.
        backend.Frame();
    }
    ~GameScreenFixture() override
    {
        VestrelAudioManager::Uninstall();
        engine::Services::InstallRandom(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }

    MatchConfig& Config() { return *app->GetMatchConfig(); }

    void SetUpMultiplayer(const std::vector<std::string>& names, int rounds)
    {
        std::vector<Player> players;
        for (size_t i = 0; i < names.size(); ++i)
            players.emplace_back(names[i], Player::GetAvailableColor(int(i)));
        Config().SetPlayers(players);
        Config().SetMultiplayerMode();
        Config().SetNumRounds(rounds);
    }

    // Loads "Game" and lets the initial card come in.
    void StartGame()
    {
        backend.LoadScene(Scenes::GAME);
        game = backend.Scenes().FindComponent<InterfaceGame>();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->GetMatch(), nullptr);
        Settle();
    }

    void Settle(float seconds = SETTLE) { driver.AdvanceTime(seconds); }

    Match& CurrentMatch() { return *game->GetMatch(); }
    Match::State State() { return game->GetMatch()->GetState(); }
    OverlayCardController& CardOverlay() { return *game->GetOverlayCardController(); }
    SlotManager& Slots() { return *game->GetSlotManager(); }
    engine::Node& Container() { return *game->GetSlotContainer(); }
    int Count() { return Container().GetChildCount(); }
    engine::Node& Slot(int index) { return Container().GetChild(index); }
    std::string HeaderName() { return game->GetSceneParts().headerPlayerName->GetText(); }
    engine::Node* Find(const std::string& path) { return driver.Find(path); }
    bool IsShown(const std::string& path)
    {
        engine::Node* node = Find(path);
        return node && node->IsActiveInHierarchy();
    }
    std::string TextAt(const std::string& path)
    {
        engine::Text* text = driver.Find<engine::Text>(path);
        return text ? text->GetText() : "<no text at " + path + ">";
    }

    // Touches the overlay where a player would: the card when its face is
    // up, otherwise the dimmed area.
    void TouchOverlay()
    {
        for (const char* path : { CARD_FRONT, CARD_BACK, TOUCH_AREA }) {
            if (driver.IsTappable(path)) {
                ASSERT_TRUE(driver.Tap(path)) << driver.LastError();
                return;
            }
        }
        FAIL() << "nothing of the card overlay can be touched";
    }

    // Taps a node through the real hit-testing, even when its path is not
    // unique (the timeline's slots share their names).
    void TapNode(engine::Node& node)
    {
        engine::Rect r = backend.GetEngine().GetCanvas().ToWindow(node.GetWorldRect());
        driver.TapAt(r.x + r.width / 2, r.y + r.height / 2);
    }

    // The k-th gap whose neighbours the current card fits between (or not).
    SlotSelectorController* FindGap(bool fitting)
    {
        int year = CurrentMatch().GetCurrentCard()->GetYear();
        for (int i = 1; i < Count() - 1; i += 2) {
            auto* gap = Slot(i).GetComponent<SlotSelectorController>();
            if (!gap || !gap->IsShown())
                continue;
            SlotCardController* before = Slots().GetCardSlot(i - 1);
            SlotCardController* after = Slots().GetCardSlot(i + 1);
            bool fits = (!before || before->GetCard()->GetYear() < year) && (!after || year < after->GetCard()->GetYear());
            if (fits == fitting)
                return gap;
        }
        return nullptr;
    }

    // Brings a gap to the middle of the view and taps its press area.
    void TapGap(SlotSelectorController& gap)
    {
        engine::Node& slot = gap.GetNode();
        int index = slot.GetSiblingIndex();
        game->GetScrollController()->CenterOnSlot(index);
        driver.AdvanceTime(2.5f);
        TapNode(gap.selector ? *gap.selector : slot);
    }

    // A whole turn from the card's entrance: minimise, choose, see the
    // verdict, let the card go.
    void PlayTurn(bool correct)
    {
        ASSERT_EQ(State(), Match::State::ShowingCard);
        TouchOverlay();
        Settle();
        ASSERT_EQ(State(), Match::State::Select);
        ExpectNothingCovered();
        SlotSelectorController* gap = FindGap(correct);
        ASSERT_NE(gap, nullptr) << "no " << (correct ? "fitting" : "wrong") << " gap";
        TapGap(*gap);
        Settle();
        ASSERT_EQ(State(), correct ? Match::State::Correct : Match::State::Incorrect);
        TouchOverlay();
        Settle();
        ExpectLayoutInvariant();
    }

    // The touch that lays the initial card.
    void PlaceInitialCard()
    {
        ASSERT_EQ(State(), Match::State::InitialCard);
        TouchOverlay();
        Settle();
        ExpectLayoutInvariant();
    }

    // Spacer, gap, card, gap, ..., card, gap, spacer (without the gaps once
    // the match has finished); years strictly rising; each card on the side
    // its index asks for.
    // What can be read or tapped on the timeline is in the open: no card
    // panel, year or gap in view lies under an end label, under the header or,
    // while the player chooses, under the minimised card.
    void ExpectNothingCovered()
    {
        auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x < b.x + b.width - 1 && b.x < a.x + a.width - 1 && a.y < b.YMax() - 1 && b.y < a.YMax() - 1;
        };
        engine::Node* viewportNode = game->GetRtViewport();
        ASSERT_NE(viewportNode, nullptr);
        engine::Rect view = viewportNode->GetWorldRect();
        std::vector<std::pair<std::string, engine::Rect>> covers;
        for (engine::Node* label : { game->GetSceneParts().infoOld, game->GetSceneParts().infoNew })
            if (label && label->IsActiveInHierarchy())
                covers.push_back({ label->GetName(), label->GetWorldRect() });
        if (engine::Node* header = Find("Canvas/" + std::string(GameScene::HEADER_NAME)))
            covers.push_back({ "header", header->GetWorldRect() });
        if (State() == Match::State::Select)
            if (engine::Node* card = Find("Canvas/CardOverlay/Card"); card && card->IsActiveInHierarchy())
                covers.push_back({ "minimised card", card->GetWorldRect() });
        for (int i = 0; i < Count(); ++i) {
            engine::Node& slot = Slot(i);
            if (!slot.IsActiveInHierarchy())
                continue;
            for (const char* part : { "Panel", "Ring", "Selector" }) {
                engine::Node* node = slot.Find(part);
                if (!node || !node->IsActiveInHierarchy())
                    continue;
                // Only the part in view counts: what the view clips is scrolled
                // away, not covered.
                engine::Rect whole = node->GetWorldRect();
                if (!overlap(whole, view))
                    continue;
                float x0 = std::max(whole.x, view.x), x1 = std::min(whole.x + whole.width, view.x + view.width);
                float y0 = std::max(whole.y, view.y), y1 = std::min(whole.YMax(), view.YMax());
                engine::Rect r { x0, y0, x1 - x0, y1 - y0 };
                for (const auto& [what, rect] : covers)
                    EXPECT_FALSE(overlap(r, rect)) << slot.GetName() << " " << i << "/" << part << " under the " << what;
            }
        }
    }

    void ExpectLayoutInvariant()
    {
        ExpectNothingCovered();
        int n = Count();
        bool finished = State() == Match::State::Finish;
        ASSERT_GE(n, finished ? 2 : 3);
        EXPECT_NE(Slot(0).GetComponent<SlotEmptyController>(), nullptr);
        EXPECT_NE(Slot(n - 1).GetComponent<SlotEmptyController>(), nullptr);
        int lastYear = 0;
        bool first = true;
        for (int i = 1; i < n - 1; ++i) {
            bool cardHere = finished || i % 2 == 0;
            if (!cardHere) {
                EXPECT_NE(Slot(i).GetComponent<SlotSelectorController>(), nullptr) << "index " << i;
                continue;
            }
            auto* card = Slot(i).GetComponent<SlotCardController>();
            ASSERT_NE(card, nullptr) << "index " << i;
            if (!finished) {
                EXPECT_EQ(card->left, SlotManager::IsLeftCardSlot(i)) << "index " << i;
            }
            ASSERT_NE(card->GetCard(), nullptr);
            if (!first) {
                EXPECT_LT(lastYear, card->GetCard()->GetYear()) << "index " << i;
            }
            lastYear = card->GetCard()->GetYear();
            first = false;
        }
        if (!finished) {
            ASSERT_EQ(n % 2, 1);
            EXPECT_EQ(Slots().GetNumCardSlots(), (n - 3) / 2);
        }
    }

    // The hand-over texts shown now.
    struct HandOver {
        std::string desc, name, descEnd;
    };
    HandOver ShownHandOver()
    {
        return { TextAt(std::string(CHANGE_PLAYER) + "/Desc"), TextAt(std::string(CHANGE_PLAYER) + "/NamePill/Name"),
                 IsShown(std::string(CHANGE_PLAYER) + "/DescEnd") ? TextAt(std::string(CHANGE_PLAYER) + "/DescEnd") : "" };
    }

    engine::MemoryPreferences prefs;
    testsupport::SeededRandom random { 7 };
    engine::Mixer mixer { 48000, 1 };
    engine::HeadlessBackend backend;
    engine::TestDriver driver { backend };
    HalcyraApp* app = nullptr;
    HalcyraAudioManager* audio = nullptr;
    InterfaceGame* game = nullptr;
};

}
