// Speed of the catalogue rebuild (with and without a large user card store)
// and of building a match deck.
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneManager.h"
#include "framework/app/AppHost.h"
#include "game/HalcyraApp.h"
#include "model/BagManager.h"
#include "model/MatchConfig.h"

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// An in-memory store with `userCards` user cards spread over the years.
struct ModelBenchStore {
    explicit ModelBenchStore(int userCards)
    {
        engine::Services::InstallPrefs(&prefs);
        // Written key by key: the in-memory store copies itself for every
        // transaction, which would make filling it the slow part.
        for (int i = 0; i < userCards; ++i) {
            prefs.SetString(Card::GetUserCardKeyDescription(i), "User card " + std::to_string(i));
            prefs.SetInt(Card::GetUserCardKeyYear(i), 1 + (i * 7) % 2030);
            prefs.SetString(Card::GetUserCardKeyIcon(i), "adn");
            prefs.SetString(Card::GetUserCardKeySubcategory(i), "Mine");
            prefs.SetString(Card::GetUserCardKeySelectedForPlay(i), i % 3 != 0 ? "yes" : "no");
        }
    }
    ~ModelBenchStore() { engine::Services::InstallPrefs(nullptr); }
    engine::MemoryPreferences prefs;
};

void BM_BagManagerInitialize(benchmark::State& state)
{
    ModelBenchStore store(static_cast<int>(state.range(0)));
    BagManager bags;
    for (auto _ : state) {
        bags.Initialize();
        benchmark::DoNotOptimize(bags.GetNumberOfUserCards());
    }
    state.counters["userCards"] = static_cast<double>(bags.GetNumberOfUserCards());
}
BENCHMARK(BM_BagManagerInitialize)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

// The application object, which the configuration asks for the keys it is
// stored under; made for the benchmark that needs it and gone with it.
struct AppWorld {
    engine::HeadlessBackend backend;
    AppWorld()
    {
        backend.Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::make_unique<HalcyraApp>());
        backend.Frame();
    }
};

// range(0): players (1 = single player), range(1): rounds.
void BM_CreateMatchDeck(benchmark::State& state)
{
    ModelBenchStore store(0);
    AppWorld app;
    BagManager bags;
    bags.Initialize();
    MatchConfig config;
    config.LoadFromPreferences(bags);
    int players = static_cast<int>(state.range(0));
    if (players > 1) {
        config.SetMultiplayerMode();
        // Names built with += : GCC 12 warns falsely about "P" + std::to_string at -O2.
        for (int i = 0; i < players; ++i) {
            std::string name = "P";
            name += std::to_string(i);
            config.GetPlayers().emplace_back(std::move(name), Player::GetAvailableColor(i));
        }
    }
    size_t size = 0;
    for (auto _ : state) {
        config.SetNumRounds(static_cast<int>(state.range(1)));
        CardList deck = bags.CreateMatchDeck(config);
        size = deck.size();
        benchmark::DoNotOptimize(deck.data());
    }
    state.counters["deckCards"] = static_cast<double>(size);
}
BENCHMARK(BM_CreateMatchDeck)->Args({ 1, 3 })->Args({ 8, 24 })->Unit(benchmark::kMicrosecond);

}
