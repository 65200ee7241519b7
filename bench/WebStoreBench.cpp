// The browser's store (one localStorage value holding every key) with the
// player's own cards, run natively over a text in memory: opening it (the
// page's start reads and decodes the whole value) and one change of a card
// (a transaction reads the stored value again and writes it whole), at 0 to
// 100,000 own cards. Counter storedMiB: the size of the stored value, against
// the 5 MiB a browser typically allows an origin's localStorage.
#include "engine/Services.h"
#include "engine/web/WebPreferences.h"
#include "model/UserCardStore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view FORMAT = "halcyra-bench-store";

engine::WebPreferences::Storage Over(std::string& text)
{
    engine::WebPreferences::Storage storage;
    storage.read = [&text](bool& has, bool& failed) {
        has = !text.empty();
        failed = false;
        return text;
    };
    storage.write = [&text](const std::string& value) {
        text = value;
        return true;
    };
    return storage;
}

// The stored value of a store holding `cards` own cards, written by the game's own change.
std::string StoredWith(int cards)
{
    std::string text;
    engine::WebPreferences store(Over(text), FORMAT);
    engine::Services::InstallPrefs(&store);
    std::vector<UserCardStore::Stored> deck;
    for (int i = 0; i < cards; ++i)
        deck.push_back({ "Event number " + std::to_string(i) + " of the history course", 1 + (i * 7) % 2030, "book",
                         "Class " + std::to_string(i % 5), i % 3 != 0 });
    UserCardStore::StoreCounts();
    UserCardStore::AddMissing(deck);
    store.SetString("misc/tutorialdone", "yes");
    engine::Services::InstallPrefs(nullptr);
    return text;
}

void BM_WebStoreOpenWithOwnCards(benchmark::State& state)
{
    std::string text = StoredWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::WebPreferences store(Over(text), FORMAT);
        benchmark::DoNotOptimize(store.GetString("misc/tutorialdone"));
    }
    state.counters["storedMiB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WebStoreOpenWithOwnCards)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Switching one card off and on again (two changes, as two taps on the list).
void BM_WebStoreCardSwitchWithOwnCards(benchmark::State& state)
{
    std::string text = StoredWith(static_cast<int>(state.range(0)) + 1);
    engine::WebPreferences store(Over(text), FORMAT);
    engine::Services::InstallPrefs(&store);
    std::optional<UserCardStore::Stored> card = UserCardStore::Read(0);
    for (auto _ : state) {
        UserCardStore::SetSelectedForPlay(0, *card, false);
        UserCardStore::SetSelectedForPlay(0, *UserCardStore::Read(0), true);
    }
    engine::Services::InstallPrefs(nullptr);
}
BENCHMARK(BM_WebStoreCardSwitchWithOwnCards)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}
