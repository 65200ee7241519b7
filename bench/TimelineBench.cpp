// Timeline figures: the scroll precalculation the match screen runs when it
// starts, one layout pass of a 100-card timeline, and one placement on it
// (into the first gap, where every card below changes side, and into the
// last gap, where none does).
#include "engine/headless/HeadlessBackend.h"
#include "engine/layout/Layout.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "match/ScrollController.h"
#include "match/SlotCardController.h"
#include "match/SlotManager.h"
#include "match/SlotSelectorController.h"
#include "match/TimelineLook.h"
#include "model/Card.h"
#include "model/Player.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A headless screen with the timeline under a header, as the match screen has it.
struct TimelineScreen {
    engine::HeadlessBackend backend;
    TimelineParts parts;
    std::vector<std::shared_ptr<Card>> cards;
    Player player { "Ann", Player::GetAvailableColor(0) };

    TimelineScreen()
    {
        engine::SceneManager::Register("TimelineBench", [this](engine::Node& root) {
            engine::Node& canvas = engine::Widgets::CreateCanvas(root);
            engine::Node& area = engine::Widgets::CreateStretched(canvas, "Area");
            area.SetSizeDelta({ 0, -170 });
            area.SetAnchoredPosition({ 0, -85 });
            parts = TimelineLook::Build(area, nullptr);
        });
        backend.Pictures().AddPicture("Cards\\basketball");
        backend.LoadScene("TimelineBench");
        backend.Frame();
    }

    std::shared_ptr<Card> NewCard(int year)
    {
        auto card = std::make_shared<Card>("The Battle of Waterloo takes place", "basketball", Category::Id::WarAndPeace,
            std::string("Battles"), true);
        card->SetYear(year);
        cards.push_back(card);
        return card;
    }

    // `count` cards, two years apart, laid out as a match would leave them.
    void Fill(int count)
    {
        SlotManager& slots = *parts.slotManager;
        slots.CreateInitialSlots();
        for (int k = 0; k < count; ++k) {
            SlotSelectorController* last = slots.GetSelector(slots.GetNumCardSlots());
            slots.InsertCard(NewCard(1000 + 2 * k), &player, k == 0 ? nullptr : last);
            slots.ReorderCardSlots();
            slots.HideImpossibleSelectorSlots();
        }
        backend.Frame();
    }
};

void BM_TimelineScreenStart(benchmark::State& state)
{
    TimelineScreen screen;
    for (auto _ : state) {
        // What the match screen does with its timeline when it starts.
        screen.parts.scrollController->PrecalculateScrollPositions();
        screen.parts.slotManager->CreateInitialSlots();
        screen.parts.scrollController->CenterOnSlot(1);
        state.PauseTiming();
        screen.parts.scrollController->DestroyAllSlots();
        engine::Node::FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TimelineScreenStart)->Unit(benchmark::kMillisecond);

void BM_LayoutPassTimeline100Cards(benchmark::State& state)
{
    TimelineScreen screen;
    screen.Fill(100);
    for (auto _ : state) {
        engine::Node::MarkLayoutChanged();
        engine::Layout::ForceUpdate();
        benchmark::DoNotOptimize(screen.parts.slotContainer->GetRectSize());
    }
    state.counters["slots"] = double(screen.parts.slotContainer->GetChildCount());
}
BENCHMARK(BM_LayoutPassTimeline100Cards)->Unit(benchmark::kMicrosecond);

// One placement as the match screen makes it: insert, centre, reorder, hide,
// then the frame that lays it out and draws it. Undone outside the timing.
void PlaceOnTimeline100Cards(benchmark::State& state, bool firstGap)
{
    TimelineScreen screen;
    screen.Fill(100);
    SlotManager& slots = *screen.parts.slotManager;
    for (auto _ : state) {
        SlotSelectorController* gap = firstGap ? slots.GetFirstSelector() : slots.GetSelector(slots.GetNumCardSlots());
        int year = firstGap ? 10 : 3000;
        int index = slots.InsertCard(screen.NewCard(year), &screen.player, gap);
        screen.parts.scrollController->CenterOnSlot(index);
        slots.ReorderCardSlots();
        slots.HideImpossibleSelectorSlots();
        screen.backend.Frame();
        state.PauseTiming();
        slots.DestroySlot(index + 1);
        slots.DestroySlot(index);
        slots.ReorderCardSlots();
        screen.parts.scrollController->StopCenteringSlot();
        screen.cards.pop_back();
        screen.backend.Frame();
        state.ResumeTiming();
    }
}

void BM_PlacementFirstGapTimeline100Cards(benchmark::State& state) { PlaceOnTimeline100Cards(state, true); }
BENCHMARK(BM_PlacementFirstGapTimeline100Cards)->Unit(benchmark::kMicrosecond);

void BM_PlacementLastGapTimeline100Cards(benchmark::State& state) { PlaceOnTimeline100Cards(state, false); }
BENCHMARK(BM_PlacementLastGapTimeline100Cards)->Unit(benchmark::kMicrosecond);

}
