// The game with up to 100,000 of the player's own cards in a real store
// file, on the headless backend: the start to rest beside the same start with
// none, the screens that list or count the cards opening (categories, the
// list, the editor, the match that deals from them; each must fit in one
// 60 Hz frame), deleting a card near the start of the list, and an import of
// 100,000 cards with its peak memory over the idle game (counter
// peakOverIdleMiB). The argument is the number of own cards: compare each
// size with /0, measured in the same run. Each benchmark opens and closes its
// own store and game; the store files live in one folder per process, removed
// when the process ends (and a folder an earlier, killed run left behind is
// removed at the next run).
#include "engine/Services.h"
#include "engine/sqlite/SqlitePreferences.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneManager.h"
#include "framework/app/AppHost.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "model/BagManager.h"
#include "model/MatchConfig.h"
#include "model/UserCardDeckFile.h"
#include "model/UserCardStore.h"
#include "match/GameScene.h"
#include "setup/SetupScenes.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int MANY = 100000;
constexpr std::string_view WORK_PREFIX = "halcyra-own-cards-bench-";

fs::path WorkDirPath()
{
    return fs::temp_directory_path() / (std::string(WORK_PREFIX) + std::to_string(getpid()));
}

// Removes this process's folder on every way out: a normal end (also after a
// benchmark skipped with an error), exit(), and the signals a failing or
// interrupted run ends with.
void RemoveWorkDir()
{
    std::error_code ignored;
    fs::remove_all(WorkDirPath(), ignored);
}

extern "C" void RemoveWorkDirAndDie(int signal)
{
    RemoveWorkDir();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The folders of earlier runs whose process is gone (killed before it could
// clean up).
void RemoveStaleWorkDirs()
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), error)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(WORK_PREFIX))
            continue;
        std::string pid = name.substr(WORK_PREFIX.size());
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (!fs::exists(fs::path("/proc") / pid))
            fs::remove_all(entry.path(), error);
    }
}

fs::path WorkDir()
{
    static const bool ready = [] {
        RemoveStaleWorkDirs();
        std::atexit(RemoveWorkDir);
        for (int signal : { SIGINT, SIGTERM, SIGHUP, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL })
            std::signal(signal, RemoveWorkDirAndDie);
        return true;
    }();
    (void)ready;
    fs::path dir = WorkDirPath();
    fs::create_directories(dir);
    return dir;
}

// A store of `cards` user cards as the game keeps them (the five keys of each
// and the kept numbers), written once per process and copied for each run.
fs::path TemplateStore(int cards, bool keptNumbers = true)
{
    fs::path path = WorkDir() / ("template-" + std::to_string(cards) + (keptNumbers ? "" : "-old") + ".db");
    if (fs::exists(path))
        return path;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                 "NOT NULL, value); BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO preferences VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    auto row = [&](const std::string& key, int kind, const std::string& text, int number) {
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, kind);
        if (kind == 0)
            sqlite3_bind_text(insert, 3, text.c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int(insert, 3, number);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    };
    row("misc/tutorialdone", 0, "yes", 0);
    int selected = 0;
    for (int i = 0; i < cards; ++i) {
        std::string base = "usercards/" + std::to_string(i) + "/";
        row(base + "description", 0, "Event number " + std::to_string(i) + " of the history course", 0);
        row(base + "year", 1, "", 1 + (i * 7) % 2030);
        row(base + "icon", 0, "book", 0);
        row(base + "subcategory", 0, "Class " + std::to_string(i % 5), 0);
        row(base + "selected", 0, i % 3 != 0 ? "yes" : "no", 0);
        selected += i % 3 != 0 ? 1 : 0;
    }
    if (keptNumbers) {
        row(std::string(UserCardStore::COUNT_KEY), 1, "", cards);
        row(std::string(UserCardStore::SELECTED_COUNT_KEY), 1, "", selected);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

// A copy of a template store in a folder of its own, for one benchmark.
fs::path CopyOf(const fs::path& store, const std::string& name)
{
    fs::path dir = WorkDir() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(store, dir / "halcyra.db");
    return dir / "halcyra.db";
}

// The game on a store: opened, started, on the start screen at rest.
struct Game {
    std::unique_ptr<engine::SqlitePreferences> store;
    std::unique_ptr<engine::HeadlessBackend> backend;

    explicit Game(const fs::path& path)
    {
        store = engine::SqlitePreferences::Open(path.string());
        engine::Services::InstallPrefs(store.get());
        backend = std::make_unique<engine::HeadlessBackend>();
        backend->Pictures().SetAcceptAll(true);
        SetupScenes::Register();
        GameScene::Register();
        backend->Scenes().GetPersistentRoot().AddChild("App").AddComponent<AppHost>(std::make_unique<HalcyraApp>());
        backend->LoadScene(Scenes::START);
        ToRest();
    }
    ~Game()
    {
        backend.reset();
        engine::Services::InstallPrefs(nullptr);
        store.reset();
    }
    int ToRest()
    {
        int frames = 0;
        do
            backend->Frame();
        while (backend->GetEngine().NeedsRedraw() && ++frames < 600);
        return frames;
    }
};

// From opening the store to the start screen at rest.
void BM_StartToRestWithOwnCards(benchmark::State& state)
{
    fs::path path = CopyOf(TemplateStore(static_cast<int>(state.range(0))), "start");
    for (auto _ : state) {
        auto game = std::make_unique<Game>(path);
        benchmark::DoNotOptimize(game->backend->Scenes().GetActiveSceneName());
        // The tear-down is no part of the start.
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["ownCards"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StartToRestWithOwnCards)->Arg(0)->Arg(1000)->Arg(10000)->Arg(MANY)->Unit(benchmark::kMillisecond);

// The frame that opens a screen, with state.range(0) own cards.
void OpenScreen(benchmark::State& state, const std::string& scene, int lastSelected)
{
    fs::path path = CopyOf(TemplateStore(static_cast<int>(state.range(0))), "screen");
    Game game(path);
    for (auto _ : state) {
        HalcyraApp::Instance()->SetLastSelectedUserCardIndex(lastSelected);
        game.backend->LoadScene(scene);
        benchmark::DoNotOptimize(game.backend->Scenes().GetActiveSceneName());
    }
}

void BM_CategoriesOpenWithOwnCards(benchmark::State& state) { OpenScreen(state, Scenes::CATEGORIES, 0); }
BENCHMARK(BM_CategoriesOpenWithOwnCards)->Arg(0)->Arg(1000)->Arg(10000)->Arg(MANY)->Unit(benchmark::kMillisecond);

void BM_UserCardListOpenWithOwnCards(benchmark::State& state) { OpenScreen(state, Scenes::USERCARDLIST, 0); }
BENCHMARK(BM_UserCardListOpenWithOwnCards)->Arg(0)->Arg(1000)->Arg(10000)->Arg(MANY)->Unit(benchmark::kMillisecond);

// The match screen as the categories screen leads to it (their catalogue
// rebuilt, nothing of the own cards read yet), every category chosen, the
// own cards among them: the deck is dealt from the own cards too.
void BM_MatchOpenWithOwnCards(benchmark::State& state)
{
    fs::path path = CopyOf(TemplateStore(static_cast<int>(state.range(0))), "match");
    Game game(path);
    std::vector<Category::Id> every;
    for (const std::shared_ptr<Category>& category : HalcyraApp::Instance()->GetBagManager()->GetCategories())
        every.push_back(category->GetId());
    HalcyraApp::Instance()->GetMatchConfig()->SetCategories(every);
    for (auto _ : state) {
        state.PauseTiming();
        HalcyraApp::Instance()->GetBagManager()->Initialize();
        state.ResumeTiming();
        game.backend->LoadScene(Scenes::GAME);
        benchmark::DoNotOptimize(game.backend->Scenes().GetActiveSceneName());
    }
}
BENCHMARK(BM_MatchOpenWithOwnCards)->Arg(0)->Arg(1000)->Arg(10000)->Arg(MANY)->Unit(benchmark::kMillisecond);

// The editor of the last card (a new card with none); the other cards'
// descriptions are read a part a frame afterwards
// (BM_EditUserCardEventFrame100k).
void BM_EditUserCardOpenWithOwnCards(benchmark::State& state)
{
    OpenScreen(state, Scenes::EDITUSERCARD, std::max(0, static_cast<int>(state.range(0)) - 1));
}
BENCHMARK(BM_EditUserCardOpenWithOwnCards)->Arg(0)->Arg(1000)->Arg(10000)->Arg(MANY)->Unit(benchmark::kMillisecond);

// One of the frames after the editor opened that read a part of the other
// cards' descriptions for the same-event hint.
void BM_EditUserCardEventFrame100k(benchmark::State& state)
{
    fs::path path = CopyOf(TemplateStore(MANY), "editor");
    Game game(path);
    HalcyraApp::Instance()->SetLastSelectedUserCardIndex(MANY - 1);
    game.backend->LoadScene(Scenes::EDITUSERCARD);
    int frames = 0;
    for (auto _ : state) {
        game.backend->Frame();
        if (++frames >= 90) {
            state.PauseTiming();
            game.backend->LoadScene(Scenes::EDITUSERCARD);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_EditUserCardEventFrame100k)->Unit(benchmark::kMillisecond);

// Deleting the second card of the list (the tap on its delete button, as the
// list does it): every later card moves down one place.
void BM_DeleteSecondOwnCard(benchmark::State& state)
{
    const int cards = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fs::path path = CopyOf(TemplateStore(cards), "delete");
        auto game = std::make_unique<Game>(path);
        std::optional<UserCardStore::Stored> second = UserCardStore::Read(1);
        state.ResumeTiming();
        auto removed = UserCardStore::Remove({ { 1, *second } });
        state.PauseTiming();
        if (removed.size() != 1 || UserCardStore::GetNumCards() != cards - 1)
            state.SkipWithError("the card was not deleted");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteSecondOwnCard)->Arg(1000)->Arg(10000)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(2);

// The first start on a store of 100,000 cards written before the kept
// numbers: they are counted once, in one transaction.
void BM_FirstStartAfterUpgrade100k(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        fs::path path = CopyOf(TemplateStore(MANY, false), "upgrade");
        state.ResumeTiming();
        Game game(path);
        benchmark::DoNotOptimize(game.backend->Scenes().GetActiveSceneName());
    }
}
BENCHMARK(BM_FirstStartAfterUpgrade100k)->Unit(benchmark::kMillisecond)->Iterations(2);

long StatusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    }
    return -1;
}

// Adding a deck of 100,000 cards to the store of the idle game (on its start
// screen, with none of its own): the time, and the peak memory over the idle
// game's (the process's peak is reset just before the import).
void BM_ImportDeck100k(benchmark::State& state)
{
    std::vector<UserCardRecord> cards;
    for (int i = 0; i < MANY; ++i)
        cards.push_back({ 1 + (i * 7) % 2030, "book", "Class " + std::to_string(i % 5),
                          "Event number " + std::to_string(i) + " of the history course", i % 3 != 0 });
    fs::path deck = WorkDir() / "deck.tsv";
    std::ofstream(deck, std::ios::binary) << UserCardDeckFile::Write(cards);
    cards.clear();
    cards.shrink_to_fit();
    double peakOverIdle = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path path = CopyOf(TemplateStore(0), "import");
        auto game = std::make_unique<Game>(path);
        long idle = StatusKiB("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5";
        state.ResumeTiming();
        UserCardDeckFile::ReadResult result = UserCardDeckFile::ImportFile(deck.string());
        state.PauseTiming();
        long peak = StatusKiB("VmHWM:");
        if (!result.Ok() || result.added != MANY)
            state.SkipWithError("the deck was not imported");
        peakOverIdle = std::max(peakOverIdle, (peak - idle) / 1024.0);
        game.reset();
        state.ResumeTiming();
    }
    state.counters["peakOverIdleMiB"] = peakOverIdle;
}
BENCHMARK(BM_ImportDeck100k)->Unit(benchmark::kMillisecond)->Iterations(2);

}

namespace {

// Adding a deck of ten cards (one of them there already) from the list's
// import, into a store of state.range(0) own cards.
void BM_ImportTenCardsWithOwnCards(benchmark::State& state)
{
    const int cards = static_cast<int>(state.range(0));
    std::vector<UserCardRecord> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back({ 1 + (i * 7) % 2030, "book", "Class " + std::to_string(i % 5),
                        i == 0 && cards > 0 ? "Event number 0 of the history course" : "New event " + std::to_string(i),
                        true });
    fs::path deck = WorkDir() / "ten.tsv";
    std::ofstream(deck, std::ios::binary) << UserCardDeckFile::Write(ten);
    for (auto _ : state) {
        state.PauseTiming();
        fs::path path = CopyOf(TemplateStore(cards), "ten");
        auto game = std::make_unique<Game>(path);
        state.ResumeTiming();
        UserCardDeckFile::ReadResult result = UserCardDeckFile::ImportFile(deck.string());
        state.PauseTiming();
        if (!result.Ok() || result.added != (cards > 0 ? 9 : 10))
            state.SkipWithError("the deck was not imported");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportTenCardsWithOwnCards)->Arg(0)->Arg(1000)->Arg(10000)->Arg(MANY)->Unit(benchmark::kMillisecond)->Iterations(3);

}
