// The timeline of the longest match (24 rounds × 8 players: 192 turns, so at
// most 193 cards, here with 192 misses on top as an upper bound of both) on
// the headless backend: each frame of the marks'
// animations and glides, and the frame that opens the match-over bar, must
// cost less than one 60 Hz frame of CPU work.
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneManager.h"
#include "framework/app/AppHost.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "match/GameScene.h"
#include "match/InterfaceGame.h"
#include "match/MatchOverBar.h"
#include "match/RightGapMark.h"
#include "match/ScrollController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "model/Card.h"
#include "model/Category.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ROUNDS = 24;
constexpr int PLAYERS = 8;
constexpr int CARDS = 1 + ROUNDS * PLAYERS; // every turn placed right
constexpr int MISSES = ROUNDS * PLAYERS;    // and as many misses, to bound both

// Each benchmark builds its own (gone when the benchmark returns): the engine's
// single instances (scene manager, store, app, text measurer) belong to one
// world at a time, and a world left standing would skew a later benchmark.
struct FinishedTimeline {
    engine::MemoryPreferences prefs;
    std::unique_ptr<engine::HeadlessBackend> backend;
    InterfaceGame* game = nullptr;
    std::vector<std::shared_ptr<Card>> misses;

    FinishedTimeline()
    {
        engine::Services::InstallPrefs(&prefs);
        backend = std::make_unique<engine::HeadlessBackend>();
        backend->Pictures().SetAcceptAll(true);
        GameScene::Register();
        backend->Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::make_unique<HalcyraApp>());
        backend->Frame();
        backend->LoadScene(Scenes::GAME);
        game = backend->Scenes().FindComponent<InterfaceGame>();
        SlotManager& slots = *game->GetSlotManager();
        for (int i = 0; i < CARDS; ++i) {
            auto card = std::make_shared<Card>("The Battle of Waterloo takes place", "basketball", Category::Id::WarAndPeace,
                std::string("Battles"), true);
            card->SetYear(1000 + 4 * i);
            slots.InsertCard(card, nullptr, slots.GetNumCardSlots() == 0 ? nullptr : slots.GetSelector(slots.GetNumCardSlots()));
        }
        slots.ReorderCardSlots();
        for (int i = 0; i < MISSES; ++i) {
            auto miss = std::make_shared<Card>("Ayrton Senna wins his first world title", "basketball", Category::Id::Sports,
                std::string("Formula One"), true);
            miss->SetYear(1002 + 4 * i);
            misses.push_back(miss);
        }
        backend->Frame();
    }
    ~FinishedTimeline()
    {
        backend.reset();
        engine::Services::InstallPrefs(nullptr);
    }
};

// One frame of the wrong verdict's mark while the timeline glides to the
// right gap, from the far end of the timeline (the longest glide).
void BM_RightGapMarkFrame(benchmark::State& state)
{
    FinishedTimeline t;
    SlotManager& slots = *t.game->GetSlotManager();
    RightGapMark& mark = *t.game->GetSceneParts().rightGapMark;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            state.PauseTiming();
            bool top = (frame / 60) % 2 == 0;
            SlotSelectorController* gap = slots.GetSelector(top ? 1 : slots.GetNumCardSlots() - 1);
            int index = gap->GetNode().GetSiblingIndex();
            t.game->GetScrollController()->BringSlotAboveCenter(index, 620);
            mark.ShowAt(gap->GetNode());
            state.ResumeTiming();
        }
        t.backend->Frame();
    }
    state.counters["slots"] = double(t.game->GetSlotContainer()->GetChildCount());
}
BENCHMARK(BM_RightGapMarkFrame)->Unit(benchmark::kMicrosecond);

// The frame that lists every miss in the match-over bar and shows it.
void BM_MatchOverBarOpen(benchmark::State& state)
{
    FinishedTimeline t;
    MatchOverBar& bar = *t.game->GetSceneParts().matchOverBar;
    for (auto _ : state) {
        bar.Show(t.misses);
        t.backend->Frame();
    }
    state.counters["misses"] = double(t.misses.size());
}
BENCHMARK(BM_MatchOverBarOpen)->Unit(benchmark::kMicrosecond);

// One frame of a miss being shown: the glide to its place and the staying mark.
void BM_MissReviewFrame(benchmark::State& state)
{
    FinishedTimeline t;
    SlotManager& slots = *t.game->GetSlotManager();
    RightGapMark& mark = *t.game->GetSceneParts().reviewMark;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            state.PauseTiming();
            int at = 2 * ((frame / 60) * 37 % (CARDS - 1)) + 2;
            t.game->GetScrollController()->CenterOnSlot(at);
            mark.ShowBetween(&slots.GetSlotContainer()->GetChild(at), &slots.GetSlotContainer()->GetChild(at + 2));
            state.ResumeTiming();
        }
        t.backend->Frame();
    }
}
BENCHMARK(BM_MissReviewFrame)->Unit(benchmark::kMicrosecond);

}
