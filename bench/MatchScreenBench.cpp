// The match screen's CPU cost on the headless backend: its start (scene
// build, scroll-level measuring on the mock timelines, the match and the
// initial card) must fit in one 60 Hz frame; one placement on a timeline of
// 100 cards (insertion, the sides of every card below, hidden gaps, the
// glide's target) with the layout frame that follows; and the frame after
// the window changes shape (a phone turned, a desktop window dragged) with
// 100 cards laid, which re-lays out the whole screen.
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

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each benchmark builds its own (gone when the benchmark returns): the engine's
// single instances (scene manager, store, app, text measurer) belong to one
// world at a time, and a world left standing would skew a later benchmark.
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

void BM_MatchScreenStart(benchmark::State& state)
{
    MatchScreenFixture f;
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
    MatchScreenFixture f;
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

// This thread's CPU time in milliseconds (a loaded machine's waits left out).
double ThreadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The frame that follows a rotation: the window swaps between a phone held
// upright and turned, the timeline turns between running down and across
// and the whole screen is laid out again; the worst frame's CPU time as
// `worst_cpu_ms`.
void BM_MatchRelayoutOnRotation100Cards(benchmark::State& state)
{
    MatchScreenFixture f;
    f.backend->SetWindowSize(390, 844);
    f.backend->LoadScene(Scenes::GAME);
    std::vector<std::shared_ptr<Card>> laid = FillTimeline(*f.Game()->GetSlotManager(), 100);
    f.backend->Frame();
    bool turned = false;
    double worst = 0;
    for (auto _ : state) {
        turned = !turned;
        f.backend->SetWindowSize(turned ? 844 : 390, turned ? 390 : 844);
        double start = ThreadCpuMs();
        f.backend->Frame();
        worst = std::max(worst, ThreadCpuMs() - start);
    }
    state.counters["worst_cpu_ms"] = worst;
    benchmark::DoNotOptimize(laid.size());
}
BENCHMARK(BM_MatchRelayoutOnRotation100Cards)->Unit(benchmark::kMillisecond);

// A desktop window dragged from 800 x 600 to 2560 x 1080 and back, a new
// size every frame: the mean frame, and the worst one's CPU time as `worst_cpu_ms`.
void BM_MatchWindowDrag100Cards(benchmark::State& state)
{
    MatchScreenFixture f;
    f.backend->SetWindowSize(800, 600);
    f.backend->LoadScene(Scenes::GAME);
    std::vector<std::shared_ptr<Card>> laid = FillTimeline(*f.Game()->GetSlotManager(), 100);
    f.backend->Frame();
    constexpr int STEPS = 120;
    double worst = 0;
    int step = 0;
    for (auto _ : state) {
        // There and back: a triangle wave over the sizes.
        int k = step % (2 * STEPS);
        float t = float(k < STEPS ? k : 2 * STEPS - k) / STEPS;
        ++step;
        f.backend->SetWindowSize(800 + int(t * 1760), 600 + int(t * 480));
        double start = ThreadCpuMs();
        f.backend->Frame();
        worst = std::max(worst, ThreadCpuMs() - start);
    }
    state.counters["worst_cpu_ms"] = worst;
    benchmark::DoNotOptimize(laid.size());
}
BENCHMARK(BM_MatchWindowDrag100Cards)->Unit(benchmark::kMillisecond);
