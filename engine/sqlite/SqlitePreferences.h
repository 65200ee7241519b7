// The preferences store kept in one SQLite database file: every row is cached
// in memory for reads, and every change reaches the file (WAL,
// synchronous=FULL) before the call returns whenever the file takes it. When
// the file refuses (another program holds its write lock, it became read-only,
// its shared-memory file is unusable) the changes stay in memory, the store
// says it is not saving, and it writes them later, whole, in one transaction.
#pragma once

#include "engine/Preferences.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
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
        Failed,           // no database could be opened, created or read here
    };

    // How long Open keeps trying a file another program holds locked before
    // it gives up on it; start-up is the one place a wait this long is allowed.
    static constexpr int OPEN_LOCK_RETRY_MS = 1500;
    // How long one write waits on another program's lock. A frame is 16 ms;
    // a write never holds the frame for longer than a part of one.
    static constexpr int BUSY_TIMEOUT_MS = 5;
    // While the file refuses writes, pending changes are tried again when
    // this much time or this many frames have passed since the last try
    // (frames too, so scripted runs, whose frames take no real time, retry
    // as a played game does).
    static constexpr int RETRY_INTERVAL_MS = 250;
    static constexpr int RETRY_INTERVAL_FRAMES = 15;
    // Files up to this size get the full integrity check at open (which also
    // compares every index with its table); larger ones the quick check.
    static constexpr long long FULL_CHECK_MAX_BYTES = 8LL * 1024 * 1024;

    // Opens (creating it when missing) the database at path. A file that is
    // not a readable preferences database is renamed to
    // path + ".corrupt-<unix time>" and a fresh one is started; both cases log
    // one line. A file that opens but refuses a first write opens anyway, not
    // saving (see IsSaving). nullptr when no database can be opened or read
    // at all (a file locked by another program for longer than
    // OPEN_LOCK_RETRY_MS among them); that is logged too, unless `failure` is
    // given to take the line instead.
    static std::unique_ptr<SqlitePreferences> Open(const std::string& path, OpenResult* result = nullptr,
                                                   std::string* failure = nullptr);

    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    // A stored row this store cannot read as its kind (an integer beyond the
    // int range, a value of another type) is still a key: HasKey is true and
    // both getters give the caller's default. The row stays as it is until
    // the key is written.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const override;

    bool IsSaving() const override { return saving; }
    void RetryPendingWrites() override;

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    const std::string& GetPath() const { return path; }
    // The number of keys changed in memory that the file has not taken yet.
    std::size_t GetNumPendingChanges() const { return pending.size(); }

private:
    struct Unreadable {
        bool operator==(const Unreadable&) const = default;
    };
    using Value = std::variant<std::string, int, Unreadable>;
    using Cache = std::map<std::string, Value, std::less<>>;
    // A change the file has not taken: the value to write, or nullopt to delete.
    using Pending = std::map<std::string, std::optional<Value>, std::less<>>;

    // What a key held before a write inside a transaction, in the cache and
    // among the pending changes; replayed backwards on rollback.
    struct UndoRecord {
        std::string key;
        std::optional<Value> cached;
        bool wasPending = false;
        std::optional<Value> pendingValue;
    };

    SqlitePreferences(std::string path, sqlite3* db, Cache cache, bool saving);

    bool PrepareStatements();
    void Change(std::string_view key, std::optional<Value> value);
    // Writes every pending change in one transaction; false when the file
    // refused, and then nothing of them is in it.
    bool Flush();
    bool WritePending();
    void MarkSaving();
    void MarkNotSaving(const std::string& reason);

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    Cache cache;
    Pending pending;
    // One undo journal per open transaction level.
    std::vector<std::vector<UndoRecord>> journals;
    bool saving = true;
    std::chrono::steady_clock::time_point lastAttempt {};
    int framesSinceAttempt = 0;
};

// The game's store in dataDir (created when missing): the SQLite file
// `fileName` there, or an in-memory store that says it is not saving, with a
// log line, when no file can be opened there.
std::unique_ptr<Preferences> OpenPreferencesStore(const std::string& dataDir, const std::string& fileName);

}
