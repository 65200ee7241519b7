// Shared fixture of the timeline tests: a headless screen holding the real
// timeline (TimelineLook) in a 1500-unit viewport, a listener that records
// the gaps reported, cards made to order, taps on nodes, and the check of
// the timeline's shape that every structural test runs.
#pragma once

#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/audio/Mixer.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/layout/Layout.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "game/audio/HalcyraAudioManager.h"
#include "game/HalcyraApp.h"
#include "match/ScrollController.h"
#include "match/SlotCardController.h"
#include "match/SlotEmptyController.h"
#include "match/SlotListener.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "match/TimelineLook.h"
#include "framework/text/TextProvider.h"
#include "model/Card.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace matchtest {

struct SlotReport {
    SlotSelectorController* selector;
    Card* before;
    Card* after;
};

class RecordingSlotListener : public SlotListener {
public:
    void OnSlotSelected(SlotSelectorController* slotSelector, Card* before, Card* after) override
    {
        reports.push_back({ slotSelector, before, after });
    }
    std::vector<SlotReport> reports;
};

inline std::shared_ptr<Card> MakeCard(int year, Category::Id category = Category::Id::Art,
                                      const std::string& description = "The Battle of Waterloo takes place")
{
    auto card = std::make_shared<Card>(description, "basketball", category, std::string("History"), true);
    card->SetYear(year);
    return card;
}

class TimelineFixture : public ::testing::Test {
protected:
    static constexpr float VIEWPORT_HEIGHT = 1500;

    // The window defaults to the reference size; pass another to look at
    // the timeline as a smaller window shows it.
    explicit TimelineFixture(int windowWidth = 1080, int windowHeight = 1920) : backend(windowWidth, windowHeight)
    {
        engine::Services::InstallPrefs(&prefs);
        engine::SceneManager::Register("TimelineTest", [this](engine::Node& root) {
            engine::Node& canvas = engine::Widgets::CreateCanvas(root);
            engine::Node& area = engine::Widgets::CreateNode(canvas, "Area", 1080, VIEWPORT_HEIGHT);
            parts = TimelineLook::Build(area, &listener);
        });
        backend.Pictures().AddPicture("Cards\\basketball");
        backend.LoadScene("TimelineTest");
        backend.Frame();
    }
    ~TimelineFixture() override
    {
        VestrelAudioManager::Uninstall();
        app.reset();
        engine::Services::InstallPrefs(nullptr);
    }

    SlotManager& Slots() { return *parts.slotManager; }
    ScrollController& Scroll() { return *parts.scrollController; }
    engine::Node& Container() { return *parts.slotContainer; }
    int Count() { return Container().GetChildCount(); }
    engine::Node& Slot(int index) { return Container().GetChild(index); }

    // An application object in the given tutorial mode and language.
    HalcyraApp& StartApp(HalcyraApp::TutorialType mode = HalcyraApp::TutorialType::None,
                         VestrelLanguage language = VestrelLanguage::English)
    {
        app = std::make_unique<HalcyraApp>();
        EXPECT_TRUE(app->Awake());
        app->SetTutorialMode(mode);
        app->SetLanguage(language);
        return *app;
    }

    HalcyraAudioManager& InstallAudio()
    {
        auto* manager = new HalcyraAudioManager(&mixer);
        VestrelAudioManager::Install(std::unique_ptr<VestrelAudioManager>(manager));
        manager->InitializeAudio();
        return *manager;
    }

    // The slot kinds in child order: E spacer, S gap (s when hidden), L/R card.
    std::string Kinds()
    {
        std::string kinds;
        for (int i = 0; i < Count(); ++i) {
            engine::Node& slot = Slot(i);
            if (slot.GetComponent<SlotEmptyController>())
                kinds += 'E';
            else if (auto* selector = slot.GetComponent<SlotSelectorController>())
                kinds += selector->IsShown() ? 'S' : 's';
            else if (auto* card = slot.GetComponent<SlotCardController>())
                kinds += card->left ? 'L' : 'R';
            else
                kinds += '?';
        }
        return kinds;
    }

    // Spacer, gap, card, gap, ..., card, gap, spacer; years strictly rising;
    // every card on the side its index asks for; the template of that side.
    void ExpectLayoutInvariant()
    {
        int n = Count();
        ASSERT_GE(n, 3) << Kinds();
        ASSERT_EQ(n % 2, 1) << Kinds();
        EXPECT_NE(Slot(0).GetComponent<SlotEmptyController>(), nullptr) << Kinds();
        EXPECT_NE(Slot(n - 1).GetComponent<SlotEmptyController>(), nullptr) << Kinds();
        int lastYear = 0;
        bool first = true;
        for (int i = 1; i < n - 1; ++i) {
            if (i % 2 == 1) {
                EXPECT_NE(Slot(i).GetComponent<SlotSelectorController>(), nullptr) << "index " << i << " " << Kinds();
                continue;
            }
            auto* card = Slot(i).GetComponent<SlotCardController>();
            ASSERT_NE(card, nullptr) << "index " << i << " " << Kinds();
            EXPECT_EQ(card->left, SlotManager::IsLeftCardSlot(i)) << "index " << i << " " << Kinds();
            EXPECT_EQ(Slot(i).GetName(), card->left ? TimelineLook::LEFT_CARD_NAME : TimelineLook::RIGHT_CARD_NAME);
            ASSERT_NE(card->GetCard(), nullptr);
            int year = card->GetCard()->GetYear();
            if (!first) {
                EXPECT_LT(lastYear, year) << "index " << i << " " << Kinds();
            }
            lastYear = year;
            first = false;
        }
        EXPECT_EQ(Slots().GetNumCardSlots(), (n - 3) / 2);
    }

    // Taps the middle of a node through the real hit-testing.
    void TapNode(engine::Node& node)
    {
        engine::Rect r = backend.GetEngine().GetCanvas().ToWindow(node.GetWorldRect());
        driver.TapAt(r.x + r.width / 2, r.y + r.height / 2);
    }

    // Lays the years out as the match would: each into the one gap it fits.
    void PlaceInOrder(const std::vector<int>& years, const Player* player = nullptr)
    {
        for (int year : years)
            PlaceYear(year, player);
    }
    void PlaceYear(int year, const Player* player = nullptr)
    {
        SlotSelectorController* gap = nullptr;
        if (Slots().GetNumCardSlots() > 0) {
            for (int i = 1; i < Count() - 1; i += 2) {
                SlotCardController* after = Slots().GetCardSlot(i + 1);
                if (!after || year < after->GetCard()->GetYear()) {
                    gap = Slot(i).GetComponent<SlotSelectorController>();
                    break;
                }
            }
        }
        auto card = MakeCard(year);
        cards.push_back(card);
        Slots().InsertCard(card, player, gap);
        Slots().ReorderCardSlots();
        Slots().HideImpossibleSelectorSlots();
    }

    engine::MemoryPreferences prefs;
    // Declared before anything that owns sources, so it is destroyed after them.
    engine::Mixer mixer { 48000, 1 };
    engine::HeadlessBackend backend;
    engine::TestDriver driver { backend };
    RecordingSlotListener listener;
    TimelineParts parts;
    std::unique_ptr<HalcyraApp> app;
    std::vector<std::shared_ptr<Card>> cards;
};

}
