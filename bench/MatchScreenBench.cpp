// The match screen's CPU cost on the headless backend: its start (scene
// build, scroll-level measuring on the mock timelines, the match and the
// initial card) must fit in one 60 Hz frame; one placement on a timeline of
// 100 cards (insertion, the sides of every card below, hidden gaps, the
// glide's target) with the layout frame that follows.
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneManager.h"
#include "framework/app/AppHost.h"
#include "game/Scenes.h"
#include "game/HalcyraApp.h"
#include "match/GameScene.h"
#include "match/InterfaceGame.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "model/Card.h"
#include "model/Category.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct MatchScreenFixture {
    engine::MemoryPreferences prefs;
    std::unique_ptr<engine::HeadlessBackend> backend;

    MatchScreenFixture()
    {
        engine::Services::InstallPrefs(&prefs);
        backend = std::make_unique<engine::HeadlessBackend>();
        backend->Pictures().SetAcceptAll(true);
        GameScene::Register();
        backend->Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::make_unique<HalcyraApp>());
        backend->Frame();
    }
    ~MatchScreenFixture()
    {
        backend.reset();
        engine::Services::InstallPrefs(nullptr);
    }

    InterfaceGame* Game() { return backend->Scenes().FindComponent<InterfaceGame>(); }
};

MatchScreenFixture& Fixture()
{
    static MatchScreenFixture fixture;
    return fixture;
}

void BM_MatchScreenStart(benchmark::State& state)
{
    MatchScreenFixture& f = Fixture();
    for (auto _ : state) {
        // The frame that replaces the scene: old screen gone, new one built
        // and started.
        f.backend->LoadScene(Scenes::GAME);
        benchmark::DoNotOptimize(f.Game());
    }
}
BENCHMARK(BM_MatchScreenStart)->Unit(benchmark::kMillisecond);

// A timeline of `cards` cards laid oldest first, one year apart from 1000 on
// in steps of three (so no gap is hidden).
std::vector<std::shared_ptr<Card>> FillTimeline(SlotManager& slots, int cards)
{
    std::vector<std::shared_ptr<Card>> laid;
    for (int i = 0; i < cards; ++i) {
        auto card = std::make_shared<Card>("The Battle of Waterloo takes place", "basketball", Category::Id::WarAndPeace,
            std::string("Battles"), true);
        card->SetYear(1000 + 3 * i);
        laid.push_back(card);
        // Below the last card: the last gap.
        SlotSelectorController* last = slots.GetSelector(slots.GetNumCardSlots());
        slots.InsertCard(card, nullptr, slots.GetNumCardSlots() == 0 ? nullptr : last);
    }
    slots.ReorderCardSlots();
    return laid;
}

void BM_PlacementOn100CardTimeline(benchmark::State& state)
{
    MatchScreenFixture& f = Fixture();
    f.backend->LoadScene(Scenes::GAME);
    InterfaceGame& game = *f.Game();
    SlotManager& slots = *game.GetSlotManager();
    std::vector<std::shared_ptr<Card>> laid = FillTimeline(slots, 100);
    f.backend->Frame();
    auto oldest = std::make_shared<Card>("The first card of all", "basketball", Category::Id::Art, std::string("Painting"), true);
    oldest->SetYear(500);
    for (auto _ : state) {
        // The worst place: the first gap, so every card below changes side.
        game.PlaceCard(oldest, nullptr, slots.GetFirstSelector());
        slots.ReorderCardSlots();
        slots.HideImpossibleSelectorSlots();
        f.backend->Frame();

        state.PauseTiming();
        // Take the card and its gap out again and put the sides back.
        slots.DestroySlot(3);
        slots.DestroySlot(2);
        slots.ReorderCardSlots();
        f.backend->Frame();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(laid.size());
}
BENCHMARK(BM_PlacementOn100CardTimeline)->Unit(benchmark::kMillisecond);

}
