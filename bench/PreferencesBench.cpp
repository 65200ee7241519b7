// The cost of the preferences store: one durable write to the SQLite file,
// 10,000 cached reads, and what a write and a frame's retry cost while
// another program holds the file's write lock (each must stay well inside a
// 16 ms frame).
#include "engine/sqlite/SqlitePreferences.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A store in a fresh temporary directory, removed afterwards.
class BenchStore {
public:
    BenchStore()
    {
        std::string pattern = (fs::temp_directory_path() / "halcyra-bench-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()))
            dir = buffer.data();
        store = engine::SqlitePreferences::Open((fs::path(dir) / "halcyra.db").string());
    }
    ~BenchStore()
    {
        store.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
    std::unique_ptr<engine::SqlitePreferences> store;
};

void BM_PreferencesWrite(benchmark::State& state)
{
    BenchStore bench;
    if (!bench.store) {
        state.SkipWithError("no store");
        return;
    }
    int value = 0;
    for (auto _ : state)
        bench.store->SetInt("misc/numappstarts", ++value);
}
BENCHMARK(BM_PreferencesWrite)->Unit(benchmark::kMicrosecond);

void BM_PreferencesTenThousandReads(benchmark::State& state)
{
    BenchStore bench;
    if (!bench.store) {
        state.SkipWithError("no store");
        return;
    }
    // A store the size of a long-played game: players, categories, user cards.
    std::vector<std::string> keys;
    {
        engine::PreferencesTransaction fill(*bench.store);
        for (int i = 0; i < 200; ++i) {
            keys.push_back("usercards/" + std::to_string(i) + "/description");
            bench.store->SetString(keys.back(), "The Battle of Waterloo takes place");
        }
        fill.Commit();
    }
    for (auto _ : state) {
        std::size_t total = 0;
        for (int i = 0; i < 10000; ++i)
            total += bench.store->GetString(keys[static_cast<std::size_t>(i) % keys.size()]).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PreferencesTenThousandReads)->Unit(benchmark::kMicrosecond);

// Another connection holding the write lock for as long as it lives.
class LockHolder {
public:
    explicit LockHolder(const std::string& path)
    {
        if (sqlite3_open(path.c_str(), &db) == SQLITE_OK)
            held = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~LockHolder()
    {
        if (held)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    sqlite3* db = nullptr;
    bool held = false;
};

void BM_PreferencesWriteWhileLocked(benchmark::State& state)
{
    BenchStore bench;
    if (!bench.store) {
        state.SkipWithError("no store");
        return;
    }
    LockHolder other(bench.store->GetPath());
    if (!other.held) {
        state.SkipWithError("no lock");
        return;
    }
    int value = 0;
    for (auto _ : state)
        bench.store->SetInt("settings/numrounds", ++value);
    state.counters["pending"] = static_cast<double>(bench.store->GetNumPendingChanges());
}
BENCHMARK(BM_PreferencesWriteWhileLocked)->Unit(benchmark::kMicrosecond);

// One frame's retry when it is due: the busy timeout is the most it waits.
void BM_PreferencesRetryWhileLocked(benchmark::State& state)
{
    BenchStore bench;
    if (!bench.store) {
        state.SkipWithError("no store");
        return;
    }
    LockHolder other(bench.store->GetPath());
    bench.store->SetString("players/0/name", "Ada");
    for (auto _ : state) {
        for (int frame = 0; frame < engine::SqlitePreferences::RETRY_INTERVAL_FRAMES; ++frame)
            bench.store->RetryPendingWrites();
    }
}
BENCHMARK(BM_PreferencesRetryWhileLocked)->Unit(benchmark::kMillisecond);

}
