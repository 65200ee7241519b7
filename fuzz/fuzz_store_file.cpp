// The store file reader on any bytes as halcyra.db: it opens, keeps a bad file
// aside or refuses, never faults; a store it opens takes a write that a
// second open reads back, and the file it leaves passes the integrity check.
#include "FuzzCheck.h"

#include "engine/Log.h"
#include "engine/sqlite/SqlitePreferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder of this process in memory-backed storage when there is some.
fs::path WorkFolder()
{
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("halcyra-fuzz-store-" + std::to_string(getpid()));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    static const fs::path dir = [] {
        fs::path made = WorkFolder();
        fs::create_directories(made);
        engine::SetLogSink([](std::string_view) { });
        // The folder goes when the fuzzer ends its run.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(WorkFolder(), ignored);
        });
        return made;
    }();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        fs::remove_all(entry.path(), ec);
    const std::string path = (dir / "halcyra.db").string();
    {
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    {
        auto prefs = engine::SqlitePreferences::Open(path);
        if (!prefs)
            return 0;
        for (const std::string& key : prefs->KeysWithPrefix(""))
            (void)prefs->GetString(key, prefs->GetString(key));
        prefs->SetString("fuzz/written", "yes");
        if (!prefs->IsSaving())
            return 0;
    }
    auto reopened = engine::SqlitePreferences::Open(path);
    FUZZ_CHECK(reopened != nullptr);
    FUZZ_CHECK(reopened->GetString("fuzz/written") == "yes");
    reopened.reset();

    sqlite3* db = nullptr;
    FUZZ_CHECK(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    FUZZ_CHECK(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK);
    FUZZ_CHECK(sqlite3_step(statement) == SQLITE_ROW);
    std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    FUZZ_CHECK(verdict == "ok");
    return 0;
}
