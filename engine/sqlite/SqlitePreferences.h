// The preferences store kept in one SQLite database file. Values are read
// from the file when first asked for and the hot ones kept in memory; every
// change reaches the file (WAL, synchronous=FULL) before the call returns
// whenever the file takes it. A change made in a transaction is made to what
// the file holds now: the outermost transaction takes the file's write lock
// first and forgets what it read if another program wrote in between, so two
// games on one file never write over each other's changes. When the file
// refuses (another program holds its write lock, it became read-only, its
// shared-memory file is unusable) the changes stay in memory, the store says
// it is not saving, and it writes them later, whole, in one transaction.
#pragma once

#include "engine/Preferences.h"

#include "engine/PreferencesCache.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <memory>
#include <string>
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
    // How long a change the player just made waits for another game's
    // write to end before it is kept in memory. A commit takes milliseconds,
    // but a loaded machine's disk may take far longer to sync one, and a
    // change that goes on without the lock may be made to a stale store.
    // Once the file is known to refuse writes no change waits at all.
    static constexpr int CHANGE_LOCK_WAIT_MS = 1000;
    // Read values kept in memory before the cache starts afresh.
    static constexpr std::size_t CACHE_MAX_ENTRIES = 8192;
    // While the file refuses writes, pending changes are tried again when
    // this much time or this many frames have passed since the last try
    // (frames too, so scripted runs, whose frames take no real time, retry
    // as a played game does).
    static constexpr int RETRY_INTERVAL_MS = 250;
    static constexpr int RETRY_INTERVAL_FRAMES = 15;
    // Files up to this size get the full integrity check at open (which also
    // compares every index with its table); larger ones the quick check,
    // beside the game after the start (damage it finds stops this run's
    // writes to the file and has the next open keep the file aside). A store
    // of settings, players and a long match history stays below it; one with
    // the player's own cards passes it at some hundreds of cards, so the
    // start does not grow with them (checking 4 MB took 11 ms of a 1 ms start).
    static constexpr long long FULL_CHECK_MAX_BYTES = 256LL * 1024;

    // Opens (creating it when missing) the database at path. A file that is
    // not a readable preferences database is renamed to
    // path + ".corrupt-<unix time>" and a fresh one is started; both cases log
    // one line. A file that opens but whose write lock cannot be taken opens
    // anyway, not saving (see IsSaving); finding that out writes nothing. nullptr when no database can be opened or read
    // at all (a file locked by another program for longer than
    // OPEN_LOCK_RETRY_MS among them); that is logged too, unless `failure` is
    // given to take the line instead.
    // `lockWaitMs` replaces OPEN_LOCK_RETRY_MS (a run that has no frame to
    // keep may wait longer).
    static std::unique_ptr<SqlitePreferences> Open(const std::string& path, OpenResult* result = nullptr,
                                                   std::string* failure = nullptr,
                                                   int lockWaitMs = OPEN_LOCK_RETRY_MS);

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
    void ReadWithPrefix(std::string_view prefix, const Visit& visit) const override;

    bool IsSaving() const override { return saving; }
    // Also looks, once a frame, whether another program wrote the file.
    void RetryPendingWrites() override;
    unsigned GetOutsideChangeCount() const override { return outsideChanges; }
    // How long a change waits for another program's write lock before it is
    // kept in memory (CHANGE_LOCK_WAIT_MS unless set).
    void SetChangeLockWaitMs(int ms) { changeLockWaitMs = ms; }

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    const std::string& GetPath() const { return path; }
    // The number of keys changed in memory that the file has not taken yet.
    std::size_t GetNumPendingChanges() const { return cache.Pending().size(); }
    // Values read from the file and kept in memory.
    std::size_t GetNumCachedValues() const { return cache.ReadOnlySize(); }

private:
    using Entry = PreferencesCache::Entry;

    SqlitePreferences(std::string path, sqlite3* db, bool saving);

    bool PrepareStatements();
    // The quick check of a large file, on a connection and thread of its own,
    // started by the first RetryPendingWrites once CHECK_DELAY_MS have passed
    // since the open: a thread reading the whole file beside the start slowed
    // the start itself (2 ms of a 1 ms start, whatever the file's size).
    static constexpr int CHECK_DELAY_MS = 500;
    void StartCheck();
    void NoticeCheck();
    // The key's state, from memory or else from the file (and then kept).
    const Entry& Read(std::string_view key) const;
    void Change(std::string_view key, Entry value);
    // Forgets what was read when another program wrote since last looked.
    void NoticeOtherWriters() const;
    // Writes every pending change in one transaction (in the one already
    // open when `locked`); false when the file refused, and then nothing of
    // them is in it.
    bool Flush(bool locked = false);
    bool WritePending();
    bool WriteOne(const std::string& key, const Entry& value);
    // The outermost commit of a transaction that holds the write lock.
    void CommitLocked();
    void MarkSaving();
    void MarkNotSaving(const std::string& reason);

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* rangeStatement = nullptr;
    sqlite3_stmt* openRangeStatement = nullptr;
    sqlite3_stmt* valuesStatement = nullptr;
    sqlite3_stmt* dataVersionStatement = nullptr;
    // Reads fill the cache, so it changes under const getters.
    mutable PreferencesCache cache;
    mutable long long dataVersion = -1;
    mutable unsigned outsideChanges = 0;
    // Open transaction levels.
    int depth = 0;
    enum { CHECK_NONE, CHECK_WAITING, CHECK_RUNNING, CHECK_DONE, CHECK_DAMAGED };
    std::chrono::steady_clock::time_point openedAt = std::chrono::steady_clock::now();
    std::atomic<int> checkState { CHECK_NONE };
    std::thread checker;
    std::mutex checkerMutex;
    sqlite3* checkerDb = nullptr;
    std::string checkMessage;
    bool damaged = false;
    // The outermost transaction holds the file's write lock: its changes go
    // straight into the file's transaction.
    bool holdsLock = false;
    bool lockedWriteFailed = false;
    std::string lockedFailure;
    // The changes of such a transaction while they are few (kept in memory
    // if the commit fails), and where each open savepoint began among them.
    static constexpr std::size_t LOCKED_COPY_MAX_KEYS = 4096;
    std::vector<std::pair<std::string, Entry>> lockedCopy;
    bool lockedCopyWhole = true;
    std::vector<std::size_t> savepointMarks;
    int changeLockWaitMs = CHANGE_LOCK_WAIT_MS;
    bool saving = true;
    std::chrono::steady_clock::time_point lastAttempt {};
    int framesSinceAttempt = 0;
};

// The game's store in dataDir (created when missing): the SQLite file
// `fileName` there, or an in-memory store that says it is not saving, with a
// log line, when no file can be opened there.
std::unique_ptr<Preferences> OpenPreferencesStore(const std::string& dataDir, const std::string& fileName,
                                                  int lockWaitMs = SqlitePreferences::OPEN_LOCK_RETRY_MS);

}
