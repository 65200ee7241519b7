// The preferences store kept in one SQLite database file: every row is cached
// in memory for reads, and every write reaches the file (WAL, synchronous=FULL)
// before the call returns.
#pragma once

#include "engine/Preferences.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferences : public Preferences {
public:
    enum class OpenResult {
        Opened,           // the file was read, or created empty
        RecoveredCorrupt, // the file was unreadable: kept aside, a fresh one started
        Failed,           // no database could be opened or created here
    };

    // Opens (creating it when missing) the database at path. A file that is
    // not a readable preferences database is renamed to
    // path + ".corrupt-<unix time>" and a fresh one is started; both cases log
    // one line. nullptr when no database can be opened at all; that is logged
    // too, unless `failure` is given to take the line instead.
    static std::unique_ptr<SqlitePreferences> Open(const std::string& path, OpenResult* result = nullptr,
                                                   std::string* failure = nullptr);

    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    const std::string& GetPath() const { return path; }

private:
    using Value = std::variant<std::string, int>;
    using Cache = std::map<std::string, Value, std::less<>>;

    SqlitePreferences(std::string path, sqlite3* db, Cache cache);

    bool Execute(const char* sql);
    bool PrepareStatements();
    void WriteValue(std::string_view key, const Value& value);
    void LogFailure(const char* what);

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    Cache cache;
    // One snapshot of the cache per open transaction level, restored on rollback.
    std::vector<Cache> snapshots;
};

// The game's store in dataDir (created when missing): the SQLite file
// "halcyra.db", or an in-memory store with a log line when no file can be
// opened there.
std::unique_ptr<Preferences> OpenPreferencesStore(const std::string& dataDir);

}
