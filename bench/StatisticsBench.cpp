// The match history at its bound: opening the statistics screen with 1,000
// stored matches (read, worked out and laid out) must fit in one 60 Hz frame
// of CPU work, and recording one more match (which folds the oldest into the
// summary) must add no visible pause at the end of a match. The SQLite store
// is the one the game uses.
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/sqlite/SqlitePreferences.h"
#include "framework/app/AppHost.h"
#include "game/HalcyraApp.h"
#include "game/HalcyraProduct.h"
#include "game/Scenes.h"
#include "model/MatchHistory.h"
#include "setup/InterfaceStatistics.h"
#include "setup/SetupScenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <memory>

namespace fs = std::filesystem;

namespace {

// A solo or daily match of 24 cards of every category and many centuries.
MatchRecord Record(int n)
{
    MatchRecord record;
    record.date = "2026-" + std::string(n % 12 < 9 ? "0" : "") + std::to_string(1 + n % 12) + "-1" + std::to_string(n % 10);
    record.mode = n % 5 == 0 ? MatchRecord::Mode::Daily : n % 7 == 0 ? MatchRecord::Mode::Multi : MatchRecord::Mode::Solo;
    record.rounds = 24;
    record.categories = { Category::Id::Art, Category::Id::Sports, Category::Id::Cinema };
    record.scores = { n % 25 };
    for (int c = 0; c < 24; ++c)
        record.cards.push_back({ Category::REGISTRATION_ORDER[size_t(c % 6)], 1000 + (n * 37 + c * 53) % 1020, (n + c) % 3 != 0 });
    return record;
}

struct History {
    fs::path dir = fs::temp_directory_path() / ("halcyra-stats-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::SqlitePreferences> prefs;
    std::unique_ptr<engine::HeadlessBackend> backend;

    History()
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
        prefs = engine::SqlitePreferences::Open((dir / HalcyraProduct().storeFileName).string());
        engine::Services::InstallPrefs(prefs.get());
        MatchHistory history(*prefs);
        for (int n = 0; n < MatchHistory::MAX_RECORDS; ++n)
            history.Add(Record(n));
        backend = std::make_unique<engine::HeadlessBackend>();
        backend->Pictures().SetAcceptAll(true);
        SetupScenes::Register();
        backend->Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::make_unique<HalcyraApp>());
        backend->Frame();
    }
    ~History()
    {
        backend.reset();
        engine::Services::InstallPrefs(nullptr);
        prefs.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_StatisticsOpen1000(benchmark::State& state)
{
    History h;
    for (auto _ : state) {
        h.backend->LoadScene(Scenes::STATISTICS);
        benchmark::DoNotOptimize(h.backend->Scenes().FindComponent<InterfaceStatistics>());
    }
}
BENCHMARK(BM_StatisticsOpen1000)->Unit(benchmark::kMillisecond);

void BM_RecordAMatchAtTheBound(benchmark::State& state)
{
    History h;
    MatchHistory history(*h.prefs);
    int n = MatchHistory::MAX_RECORDS;
    for (auto _ : state)
        history.Add(Record(n++));
}
BENCHMARK(BM_RecordAMatchAtTheBound)->Unit(benchmark::kMillisecond);

}
