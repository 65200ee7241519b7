// The user card screens with a large store on the headless backend: opening
// the list of 10,000 cards, the editor and the categories screen must each
// fit in one 60 Hz frame of CPU work, a frame of the list while it scrolls
// must too;
// adding a deck file of 10,000 cards to the SQLite store must take under a
// second.
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/sqlite/SqlitePreferences.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"
#include "framework/app/AppHost.h"
#include "game/HalcyraApp.h"
#include "game/HalcyraProduct.h"
#include "game/Scenes.h"
#include "model/Card.h"
#include "model/UserCardDeckFile.h"
#include "setup/InterfaceUserCardList.h"
#include "setup/SetupScenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int CARDS = 10000;

// A deck of `count` cards spread over the dealt years, a third switched off.
std::vector<UserCardRecord> Deck(int count)
{
    std::vector<UserCardRecord> cards;
    for (int i = 0; i < count; ++i)
        cards.push_back({ 1 + (i * 7) % 2030, "book", "Class " + std::to_string(i % 5),
                          "Event number " + std::to_string(i) + " of the history course", i % 3 != 0 });
    return cards;
}

// Each benchmark builds its own (gone when the benchmark returns): the engine's
// single instances (scene manager, store, app, text measurer) belong to one
// world at a time, and a world left standing would skew a later benchmark.
struct UserCardScreens {
    engine::MemoryPreferences prefs;
    std::unique_ptr<engine::HeadlessBackend> backend;

    UserCardScreens()
    {
        engine::Services::InstallPrefs(&prefs);
        // Written key by key, outside a transaction, so filling stays cheap.
        std::vector<UserCardRecord> deck = Deck(CARDS);
        for (int i = 0; i < CARDS; ++i) {
            const UserCardRecord& card = deck[static_cast<size_t>(i)];
            prefs.SetString(Card::GetUserCardKeyDescription(i), card.description);
            prefs.SetInt(Card::GetUserCardKeyYear(i), card.year);
            prefs.SetString(Card::GetUserCardKeyIcon(i), card.iconName);
            prefs.SetString(Card::GetUserCardKeySubcategory(i), card.subcategory);
            prefs.SetString(Card::GetUserCardKeySelectedForPlay(i), card.selectedForPlay ? "yes" : "no");
        }
        backend = std::make_unique<engine::HeadlessBackend>();
        backend->Pictures().SetAcceptAll(true);
        SetupScenes::Register();
        backend->Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::make_unique<HalcyraApp>());
        backend->Frame();
    }
    ~UserCardScreens()
    {
        backend.reset();
        engine::Services::InstallPrefs(nullptr);
    }
};

void BM_UserCardListOpen10000(benchmark::State& state)
{
    UserCardScreens s;
    for (auto _ : state) {
        // The frame that replaces the scene: the old list gone, the new one
        // read from the store, built and started.
        s.backend->LoadScene(Scenes::USERCARDLIST);
        benchmark::DoNotOptimize(s.backend->Scenes().FindComponent<InterfaceUserCardList>());
    }
}
BENCHMARK(BM_UserCardListOpen10000)->Unit(benchmark::kMillisecond);

void BM_UserCardListScrollFrame10000(benchmark::State& state)
{
    UserCardScreens s;
    s.backend->LoadScene(Scenes::USERCARDLIST);
    engine::ScrollView* scroll = s.backend->Scenes().FindComponent<InterfaceUserCardList>()->scrollView;
    float position = 1;
    for (auto _ : state) {
        // A fast fling: about three rows a frame, top to bottom and round again.
        position -= 0.00006f;
        if (position < 0)
            position = 1;
        scroll->SetVerticalNormalizedPosition(position);
        s.backend->Frame();
    }
}
BENCHMARK(BM_UserCardListScrollFrame10000)->Unit(benchmark::kMicrosecond);

void BM_EditUserCardOpen10000(benchmark::State& state)
{
    UserCardScreens s;
    // The editor of the last card: every other card is read for the
    // same-event hint.
    HalcyraApp::Instance()->SetLastSelectedUserCardIndex(CARDS - 1);
    for (auto _ : state) {
        s.backend->LoadScene(Scenes::EDITUSERCARD);
        benchmark::DoNotOptimize(s.backend->Scenes().GetActiveSceneName());
    }
}
BENCHMARK(BM_EditUserCardOpen10000)->Unit(benchmark::kMillisecond);

void BM_CategoriesOpen10000(benchmark::State& state)
{
    UserCardScreens s;
    for (auto _ : state) {
        s.backend->LoadScene(Scenes::CATEGORIES);
        benchmark::DoNotOptimize(s.backend->Scenes().GetActiveSceneName());
    }
}
BENCHMARK(BM_CategoriesOpen10000)->Unit(benchmark::kMillisecond);

// Reading a deck file of 10,000 cards and adding them to a fresh SQLite store.
void BM_ImportDeckFile10000(benchmark::State& state)
{
    fs::path dir = fs::temp_directory_path() / "halcyra-bench-import";
    fs::create_directories(dir);
    std::string deckPath = (dir / "deck.tsv").string();
    std::ofstream(deckPath, std::ios::binary) << UserCardDeckFile::Write(Deck(CARDS));
    engine::Preferences* previous = &engine::Services::Prefs();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(dir / "halcyra.db");
        fs::remove(dir / "halcyra.db-wal");
        fs::remove(dir / "halcyra.db-shm");
        std::unique_ptr<engine::Preferences> store = engine::OpenPreferencesStore(dir.string(), HalcyraProduct().storeFileName);
        engine::Services::InstallPrefs(store.get());
        state.ResumeTiming();
        UserCardDeckFile::ReadResult result = UserCardDeckFile::ImportFile(deckPath);
        if (!result.Ok() || result.cards.size() != CARDS)
            state.SkipWithError("the deck was not imported");
        state.PauseTiming();
        engine::Services::InstallPrefs(previous);
        store.reset();
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_ImportDeckFile10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}
