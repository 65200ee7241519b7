// The SQLite preferences store and the function that opens the game's store.
#include "engine/sqlite/SqlitePreferences.h"

#include "engine/Log.h"
#include "engine/MemoryPreferences.h"

#include <sqlite3.h>

#include <cassert>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <fstream>
#include <thread>

namespace engine {

namespace {

constexpr int KIND_TEXT = 0;
constexpr int KIND_INT = 1;

enum class OpenOutcome { Ok, Corrupt, Locked, CannotOpen };

// Corrupt means the bytes are there but are not a preferences database we can
// read; Locked that another program holds the file; anything else
// (permissions, a directory in the way) leaves the file alone too.
OpenOutcome Classify(int rc)
{
    switch (rc & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR: // a database of another shape: no usable table of ours
        return OpenOutcome::Corrupt;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OpenOutcome::Locked;
    default:
        return OpenOutcome::CannotOpen;
    }
}

struct OpenAttempt {
    OpenOutcome outcome = OpenOutcome::CannotOpen;
    sqlite3* db = nullptr;
    std::string message;
    // The first write was refused: the store opens, not saving.
    bool writable = true;
    // The file is checked beside the game, after the start.
    bool checkLater = false;
};

// Left next to a store whose check beside the game found damage: the next
// open checks it before anything else.
std::string DamageMark(const std::string& path)
{
    return path + "-damaged";
}

// One line of the log, never more.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    if (text.size() > 160)
        text = text.substr(0, 157) + "...";
    return text;
}

void CloseQuietly(sqlite3*& db)
{
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
}

OpenAttempt Fail(sqlite3*& db, int rc, const std::string& step, const std::string& detail = "")
{
    OpenAttempt attempt;
    attempt.outcome = Classify(rc);
    attempt.message = OneLine(step + ": " + (!detail.empty() ? detail : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    CloseQuietly(db);
    return attempt;
}

// Runs a statement and returns the first column of its first row ("" when none).
int QueryText(sqlite3* db, const char* sql, std::string& text)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    text.clear();
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        if (const unsigned char* value = sqlite3_column_text(statement, 0))
            text = reinterpret_cast<const char*>(value);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

OpenAttempt TryOpen(const std::string& path)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return Fail(db, rc, "open");
    // A file we may only read would lose every change: treat it as unopenable.
    if (sqlite3_db_readonly(db, "main") == 1)
        return Fail(db, SQLITE_READONLY, "open", "the file can only be read");
    sqlite3_busy_timeout(db, SqlitePreferences::BUSY_TIMEOUT_MS);

    std::string text;
    // 1. The header must be readable and the pages sound. A small file gets
    // the full check: the quick one never compares an index with its table,
    // and a broken index is how duplicate keys and another store's rows get in.
    if ((rc = QueryText(db, "PRAGMA journal_mode", text)) != SQLITE_OK)
        return Fail(db, rc, "journal mode");
    // Only a file in another mode is switched (a write); one in WAL already
    // is left byte for byte as it is.
    if (text != "wal" && (rc = QueryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK)
        return Fail(db, rc, "journal mode");
    if (text != "wal")
        return Fail(db, SQLITE_CANTOPEN, "journal mode", "the file stays in mode " + text);
    if ((rc = QueryText(db, "PRAGMA synchronous=FULL", text)) != SQLITE_OK)
        return Fail(db, rc, "synchronous");
    std::string pageCount, pageSize;
    if ((rc = QueryText(db, "PRAGMA page_count", pageCount)) != SQLITE_OK
        || (rc = QueryText(db, "PRAGMA page_size", pageSize)) != SQLITE_OK)
        return Fail(db, rc, "size");
    long long bytes = std::atoll(pageCount.c_str()) * std::atoll(pageSize.c_str());
    // A large file is checked after the start, beside the game (reading
    // every page of 40 MB would be most of the start); one whose last
    // check found damage is checked here again.
    std::error_code ec;
    bool checkNow = bytes <= SqlitePreferences::FULL_CHECK_MAX_BYTES || std::filesystem::exists(DamageMark(path), ec);
    bool checkLater = !checkNow;
    const char* check = bytes <= SqlitePreferences::FULL_CHECK_MAX_BYTES ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)";
    if (checkNow && (rc = QueryText(db, check, text)) != SQLITE_OK)
        return Fail(db, rc, "check");
    if (checkNow && text != "ok")
        return Fail(db, SQLITE_CORRUPT, "check", text);
    // 2. Our one table, created only when it is missing, so a file another
    // program holds for writing can still be read. Its shape is checked by
    // reading it: a table of another shape is not ours.
    std::string existing;
    if ((rc = QueryText(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'preferences'", existing))
        != SQLITE_OK)
        return Fail(db, rc, "schema");
    if (existing.empty()) {
        rc = sqlite3_exec(db,
                          "CREATE TABLE IF NOT EXISTS preferences ("
                          "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return Fail(db, rc, "create table");
    }
    if ((rc = QueryText(db, "SELECT key, kind, value FROM preferences LIMIT 1", text)) != SQLITE_OK)
        return Fail(db, rc, "read");

    // 3. Whether the file takes changes at all (a write lock held elsewhere,
    // a write-ahead log another user owns): the write lock is taken and let
    // go, which writes nothing. The store opens either way; one that cannot
    // write says so.
    OpenAttempt attempt;
    attempt.outcome = OpenOutcome::Ok;
    attempt.db = db;
    attempt.checkLater = checkLater;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        attempt.message = OneLine(sqlite3_errmsg(db));
        attempt.writable = false;
    }
    if (sqlite3_get_autocommit(db) == 0)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return attempt;
}

// Another program holding the file gets a little time to let it go.
OpenAttempt TryOpenWhileLocked(const std::string& path, int lockWaitMs)
{
    constexpr int PAUSE_MS = 50;
    OpenAttempt attempt = TryOpen(path);
    for (int waited = 0; attempt.outcome == OpenOutcome::Locked && waited < lockWaitMs;
         waited += PAUSE_MS) {
        std::this_thread::sleep_for(std::chrono::milliseconds(PAUSE_MS));
        attempt = TryOpen(path);
    }
    return attempt;
}

// The smallest text above every text starting with `prefix`; empty when
// there is none (a prefix of 0xFF bytes only).
std::string PastPrefix(std::string_view prefix)
{
    std::string bound(prefix);
    while (!bound.empty()) {
        auto last = static_cast<unsigned char>(bound.back());
        if (last < 0xFF) {
            bound.back() = static_cast<char>(last + 1);
            return bound;
        }
        bound.pop_back();
    }
    return bound;
}

// Renames the database (and its write-ahead log) to a name no file has yet.
bool MoveAside(const std::string& path, std::string& asideName)
{
    namespace fs = std::filesystem;
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    asideName = base;
    std::error_code ec;
    for (int n = 2; fs::exists(asideName, ec) || fs::exists(asideName + "-wal", ec); ++n)
        asideName = base + "-" + std::to_string(n);
    fs::rename(path, asideName, ec);
    if (ec)
        return false;
    if (fs::exists(path + "-wal", ec))
        fs::rename(path + "-wal", asideName + "-wal", ec);
    fs::remove(path + "-shm", ec);
    fs::remove(path + "-journal", ec);
    fs::remove(DamageMark(path), ec);
    return true;
}

}

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::string& path, OpenResult* result,
                                                           std::string* failure, int lockWaitMs)
{
    auto report = [&](OpenResult value) {
        if (result)
            *result = value;
    };
    // A failure is logged here unless the caller takes the text for its own line.
    auto fail = [&](const std::string& line) -> std::unique_ptr<SqlitePreferences> {
        if (failure)
            *failure = line;
        else
            Log(line);
        report(OpenResult::Failed);
        return nullptr;
    };
    OpenAttempt attempt = TryOpenWhileLocked(path, lockWaitMs);
    bool recovered = false;
    if (attempt.outcome == OpenOutcome::Corrupt) {
        // Keep the unreadable file for whoever wants to look at it, and start afresh.
        std::string asideName;
        if (!MoveAside(path, asideName)) {
            return fail("Preferences: " + path + " is unreadable (" + attempt.message + ") and could not be moved aside");
        }
        Log("Preferences: " + path + " was unreadable (" + attempt.message + "); kept as " + asideName
            + ", starting with empty preferences");
        recovered = true;
        attempt = TryOpenWhileLocked(path, lockWaitMs);
    }
    if (attempt.outcome == OpenOutcome::Locked) {
        // Starting on an empty store would look like a first run, and writing
        // it later would overwrite what the locked file holds: leave it alone.
        return fail("Preferences: " + path + " stays locked by another program (" + attempt.message + ")");
    }
    if (attempt.outcome != OpenOutcome::Ok) {
        return fail("Preferences: cannot open " + path + " (" + attempt.message + ")");
    }
    std::unique_ptr<SqlitePreferences> store(
        new SqlitePreferences(path, attempt.db, attempt.writable));
    std::error_code ec;
    if (attempt.checkLater)
        store->checkState = CHECK_WAITING;
    else
        std::filesystem::remove(DamageMark(path), ec);
    if (!store->PrepareStatements()) {
        return fail("Preferences: cannot prepare statements for " + path);
    }
    if (!attempt.writable)
        Log(LogLevel::Error, "Preferences: " + path + " refuses writes (" + attempt.message
            + "); changes are kept in memory and written when it takes them");
    report(recovered ? OpenResult::RecoveredCorrupt : OpenResult::Opened);
    return store;
}

SqlitePreferences::SqlitePreferences(std::string path, sqlite3* db, bool saving)
    : path(std::move(path)), db(db), saving(saving)
{
    if (!saving)
        lastAttempt = std::chrono::steady_clock::now();
}

void SqlitePreferences::StartCheck()
{
    checkState = CHECK_RUNNING;
    checker = std::thread([this] {
        sqlite3* reader = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
        std::string text;
        if (rc == SQLITE_OK) {
            {
                std::lock_guard<std::mutex> hold(checkerMutex);
                checkerDb = reader;
            }
            rc = QueryText(reader, "PRAGMA quick_check(1)", text);
            std::lock_guard<std::mutex> hold(checkerMutex);
            checkerDb = nullptr;
        }
        if (rc != SQLITE_OK && rc != SQLITE_INTERRUPT)
            text = reader ? sqlite3_errmsg(reader) : sqlite3_errstr(rc);
        sqlite3_close_v2(reader);
        {
            std::lock_guard<std::mutex> hold(checkerMutex);
            checkMessage = OneLine(text);
        }
        // Busy or locked is no damage; an interrupted check says nothing.
        bool damaged = (rc == SQLITE_OK && text != "ok") || (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB;
        checkState = damaged ? CHECK_DAMAGED : CHECK_DONE;
    });
}

void SqlitePreferences::NoticeCheck()
{
    if (checkState.load() != CHECK_DAMAGED || damaged)
        return;
    // Damage found beside the game: nothing more is written to the file this
    // run (the changes stay in memory, the player is told), and the next
    // start checks it first and keeps it aside.
    damaged = true;
    std::string message;
    {
        std::lock_guard<std::mutex> hold(checkerMutex);
        message = checkMessage;
    }
    std::ofstream(DamageMark(path)) << message << '\n';
    Log(LogLevel::Error, "Preferences: " + path + " is damaged (" + message + "); this run's changes are kept in memory");
    MarkNotSaving("the file is damaged");
}

SqlitePreferences::~SqlitePreferences()
{
    if (checker.joinable()) {
        {
            std::lock_guard<std::mutex> hold(checkerMutex);
            if (checkerDb)
                sqlite3_interrupt(checkerDb);
        }
        checker.join();
    }
    assert(depth == 0 && "SqlitePreferences destroyed inside a transaction");
    // A last chance for changes the file refused so far.
    if (!cache.Pending().empty() && !Flush())
        Log(LogLevel::Error, "Preferences: " + std::to_string(cache.Pending().size())
                                 + " changed keys could not be saved in " + path + " before the game ended");
    for (sqlite3_stmt* statement :
         { upsertStatement, deleteStatement, selectStatement, rangeStatement, openRangeStatement, valuesStatement,
           dataVersionStatement })
        sqlite3_finalize(statement);
    sqlite3_close_v2(db);
}

bool SqlitePreferences::PrepareStatements()
{
    auto prepare = [&](const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
    };
    // An upsert on the primary key: the row of a key is updated in place,
    // never deleted and inserted again.
    bool ok = prepare("INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                      upsertStatement)
        && prepare("DELETE FROM preferences WHERE key = ?1", deleteStatement)
        && prepare("SELECT kind, value FROM preferences WHERE key = ?1", selectStatement)
        // Two forms, so each is a range of the key's index (an "or" in the
        // bound would read on to the table's end).
        && prepare("SELECT key FROM preferences WHERE key >= ?1 AND key < ?2 ORDER BY key", rangeStatement)
        && prepare("SELECT key FROM preferences WHERE key >= ?1 ORDER BY key", openRangeStatement)
        && prepare("SELECT key, kind, value FROM preferences WHERE key >= ?1 AND key < ?2 ORDER BY key",
                   valuesStatement)
        && prepare("PRAGMA data_version", dataVersionStatement);
    if (ok)
        NoticeOtherWriters();
    return ok;
}

void SqlitePreferences::NoticeOtherWriters() const
{
    sqlite3_reset(dataVersionStatement);
    if (sqlite3_step(dataVersionStatement) != SQLITE_ROW) {
        sqlite3_reset(dataVersionStatement);
        return;
    }
    long long version = sqlite3_column_int64(dataVersionStatement, 0);
    sqlite3_reset(dataVersionStatement);
    if (dataVersion >= 0 && version != dataVersion && depth == 0) {
        cache.ForgetRead();
        ++outsideChanges;
    }
    dataVersion = version;
}

const SqlitePreferences::Entry& SqlitePreferences::Read(std::string_view key) const
{
    if (const Entry* known = cache.Find(key))
        return *known;
    // A cache that grew past its bound starts afresh (what a transaction
    // changed stays).
    if (cache.ReadOnlySize() >= CACHE_MAX_ENTRIES)
        cache.ForgetRead();
    Entry entry;
    sqlite3_reset(selectStatement);
    sqlite3_bind_text(selectStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(selectStatement);
    if (rc == SQLITE_ROW) {
        int kind = sqlite3_column_int(selectStatement, 0);
        int type = sqlite3_column_type(selectStatement, 1);
        if (kind == KIND_TEXT && type == SQLITE_TEXT) {
            const unsigned char* value = sqlite3_column_text(selectStatement, 1);
            int length = sqlite3_column_bytes(selectStatement, 1);
            entry = std::string(reinterpret_cast<const char*>(value), static_cast<std::size_t>(length));
        } else if (kind == KIND_INT && type == SQLITE_INTEGER
                   && sqlite3_column_int64(selectStatement, 1) >= std::numeric_limits<int>::min()
                   && sqlite3_column_int64(selectStatement, 1) <= std::numeric_limits<int>::max()) {
            entry = static_cast<int>(sqlite3_column_int64(selectStatement, 1));
        } else {
            // The key is there, its value is not one we can read: a list
            // counted by its first missing key must not end here. The row
            // stays as it is in the file.
            entry = PreferencesCache::Unreadable {};
        }
    } else if (rc != SQLITE_DONE) {
        Log(OneLine("Preferences: cannot read " + std::string(key) + " from " + path + " (" + sqlite3_errmsg(db) + ")"));
    }
    sqlite3_reset(selectStatement);
    sqlite3_clear_bindings(selectStatement);
    cache.Remember(std::string(key), std::move(entry));
    return *cache.Find(key);
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    const Entry& entry = Read(key);
    if (entry) {
        if (auto* text = std::get_if<std::string>(&*entry))
            return *text;
    }
    return std::string(defaultValue);
}

int SqlitePreferences::GetInt(std::string_view key, int defaultValue) const
{
    const Entry& entry = Read(key);
    if (entry) {
        if (auto* number = std::get_if<int>(&*entry))
            return *number;
    }
    return defaultValue;
}

bool SqlitePreferences::HasKey(std::string_view key) const { return Read(key).has_value(); }

std::vector<std::string> SqlitePreferences::KeysWithPrefix(std::string_view prefix) const
{
    std::vector<std::string> keys;
    std::string past = PastPrefix(prefix);
    sqlite3_stmt* range = past.empty() ? openRangeStatement : rangeStatement;
    sqlite3_reset(range);
    sqlite3_bind_text(range, 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_STATIC);
    if (!past.empty())
        sqlite3_bind_text(range, 2, past.data(), static_cast<int>(past.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(range)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(range, 0);
        if (key)
            keys.emplace_back(reinterpret_cast<const char*>(key), static_cast<std::size_t>(sqlite3_column_bytes(range, 0)));
    }
    if (rc != SQLITE_DONE)
        Log(OneLine("Preferences: cannot list keys from " + path + " (" + sqlite3_errmsg(db) + ")"));
    sqlite3_reset(range);
    sqlite3_clear_bindings(range);
    return cache.WithPendingKeys(std::move(keys), prefix);
}

void SqlitePreferences::ReadWithPrefix(std::string_view prefix, const Visit& visit) const
{
    // Changes not in the file yet (a file that refuses writes), or a prefix
    // without an end: one key at a time.
    std::string past = PastPrefix(prefix);
    auto pendingHere = cache.Pending().lower_bound(prefix);
    if (past.empty() || (pendingHere != cache.Pending().end() && pendingHere->first.starts_with(prefix))) {
        Preferences::ReadWithPrefix(prefix, visit);
        return;
    }
    sqlite3_reset(valuesStatement);
    sqlite3_bind_text(valuesStatement, 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_STATIC);
    sqlite3_bind_text(valuesStatement, 2, past.data(), static_cast<int>(past.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(valuesStatement)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(valuesStatement, 0);
        if (!key)
            continue;
        std::string_view name(reinterpret_cast<const char*>(key),
                              static_cast<std::size_t>(sqlite3_column_bytes(valuesStatement, 0)));
        int kind = sqlite3_column_int(valuesStatement, 1);
        int type = sqlite3_column_type(valuesStatement, 2);
        if (kind == KIND_TEXT && type == SQLITE_TEXT) {
            std::string text(reinterpret_cast<const char*>(sqlite3_column_text(valuesStatement, 2)),
                             static_cast<std::size_t>(sqlite3_column_bytes(valuesStatement, 2)));
            visit(name, &text, nullptr);
        } else if (kind == KIND_INT && type == SQLITE_INTEGER
                   && sqlite3_column_int64(valuesStatement, 2) >= std::numeric_limits<int>::min()
                   && sqlite3_column_int64(valuesStatement, 2) <= std::numeric_limits<int>::max()) {
            int number = static_cast<int>(sqlite3_column_int64(valuesStatement, 2));
            visit(name, nullptr, &number);
        } else {
            visit(name, nullptr, nullptr);
        }
    }
    if (rc != SQLITE_DONE)
        Log(OneLine("Preferences: cannot read keys from " + path + " (" + sqlite3_errmsg(db) + ")"));
    sqlite3_reset(valuesStatement);
    sqlite3_clear_bindings(valuesStatement);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value)
{
    Change(key, PreferencesCache::Value(std::string(value)));
}

void SqlitePreferences::SetInt(std::string_view key, int value) { Change(key, PreferencesCache::Value(value)); }

void SqlitePreferences::DeleteKey(std::string_view key)
{
    if (!HasKey(key) && cache.Pending().find(key) == cache.Pending().end())
        return;
    Change(key, std::nullopt);
}

void SqlitePreferences::Change(std::string_view key, Entry value)
{
    // 1. Inside a transaction that holds the write lock, straight into the
    // file's open transaction: nothing is kept twice however large the
    // change (an import of a hundred thousand cards). A small change is
    // also remembered, to keep it in memory if the commit fails.
    if (holdsLock) {
        std::string name(key);
        if (!lockedWriteFailed && !WriteOne(name, value)) {
            lockedWriteFailed = true;
            lockedFailure = sqlite3_errmsg(db);
        }
        if (lockedCopyWhole && lockedCopy.size() < LOCKED_COPY_MAX_KEYS) {
            lockedCopy.emplace_back(name, value);
        } else if (lockedCopyWhole) {
            lockedCopyWhole = false;
            lockedCopy.clear();
            lockedCopy.shrink_to_fit();
        }
        // Known as written, within the same bound as what is read.
        if (cache.ReadOnlySize() >= CACHE_MAX_ENTRIES)
            cache.ForgetRead();
        cache.Remember(std::move(name), std::move(value));
        return;
    }
    // 2. Otherwise the game keeps the value for this run even when the file
    // refuses it, and writes it at the outermost commit or later.
    cache.Change(key, std::move(value));
    if (depth > 0)
        return;
    // A file that refused the last attempt is not asked again on every tap:
    // that would hold the frame for the busy timeout each time.
    if (saving || std::chrono::steady_clock::now() - lastAttempt >= std::chrono::milliseconds(RETRY_INTERVAL_MS))
        Flush();
}

void SqlitePreferences::RetryPendingWrites()
{
    if (depth > 0)
        return;
    NoticeOtherWriters();
    if (checkState.load() == CHECK_WAITING
        && std::chrono::steady_clock::now() - openedAt >= std::chrono::milliseconds(CHECK_DELAY_MS))
        StartCheck();
    NoticeCheck();
    if (saving && cache.Pending().empty())
        return;
    if (++framesSinceAttempt < RETRY_INTERVAL_FRAMES
        && std::chrono::steady_clock::now() - lastAttempt < std::chrono::milliseconds(RETRY_INTERVAL_MS))
        return;
    Flush();
}

bool SqlitePreferences::WriteOne(const std::string& key, const Entry& value)
{
    sqlite3_stmt* statement = value ? upsertStatement : deleteStatement;
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (auto* text = std::get_if<std::string>(&*value)) {
            sqlite3_bind_int(statement, 2, KIND_TEXT);
            sqlite3_bind_text64(statement, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else if (auto* number = std::get_if<int>(&*value)) {
            sqlite3_bind_int(statement, 2, KIND_INT);
            sqlite3_bind_int(statement, 3, *number);
        } else {
            // Never written: an unreadable value only comes from the file.
            sqlite3_clear_bindings(statement);
            return true;
        }
    }
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool SqlitePreferences::WritePending()
{
    for (const auto& [key, value] : cache.Pending()) {
        if (!WriteOne(key, value))
            return false;
    }
    return true;
}

bool SqlitePreferences::Flush(bool locked)
{
    lastAttempt = std::chrono::steady_clock::now();
    framesSinceAttempt = 0;
    if (damaged)
        return false;
    // 1. The write lock, or nothing: without it each statement would commit
    // on its own and a kill could leave half of a change in the file. The
    // player's own change waits a little for another game's commit; a retry
    // never holds the frame.
    if (!locked) {
        sqlite3_busy_timeout(db, saving ? changeLockWaitMs : BUSY_TIMEOUT_MS);
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        if (rc != SQLITE_OK) {
            MarkNotSaving(sqlite3_errmsg(db));
            return false;
        }
    }
    // 2. Every pending change, the last value of each key; with nothing
    // pending, nothing is written: the lock taken tells that the file
    // takes writes again.
    bool written = WritePending();
    // 3. All of it reaches the file, or none of it.
    if (!written || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string reason = sqlite3_errmsg(db);
        if (sqlite3_get_autocommit(db) == 0)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        MarkNotSaving(reason);
        return false;
    }
    // Only other connections' commits move the data version: this one
    // leaves what the cache knows as true as it was.
    cache.ClearPending();
    MarkSaving();
    return true;
}

void SqlitePreferences::MarkNotSaving(const std::string& reason)
{
    if (!saving)
        return;
    saving = false;
    Log(LogLevel::Error, OneLine("Preferences: " + path + " refused a write (" + reason + "); changes are kept in memory and "
                + "written when it takes them"));
}

void SqlitePreferences::MarkSaving()
{
    if (saving)
        return;
    saving = true;
    Log("Preferences: " + path + " takes writes again; every pending change is saved");
}

// The outermost transaction takes the write lock first, so what it reads is
// what the file holds until it commits, and its changes go straight into the
// file's transaction (inner levels are savepoints). One that cannot take the
// lock lives in memory: the file sees only its outermost commit, as one
// transaction of its own, so an inner rollback undoes only its level.
void SqlitePreferences::BeginTransaction()
{
    if (depth == 0 && saving) {
        sqlite3_busy_timeout(db, changeLockWaitMs);
        holdsLock = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        if (!holdsLock && sqlite3_get_autocommit(db) == 0)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (holdsLock) {
            NoticeOtherWriters();
            lockedWriteFailed = false;
            lockedFailure.clear();
            lockedCopy.clear();
            lockedCopyWhole = true;
            savepointMarks.clear();
        }
    } else if (depth > 0 && holdsLock) {
        std::string savepoint = "SAVEPOINT level" + std::to_string(depth);
        if (sqlite3_exec(db, savepoint.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK && !lockedWriteFailed) {
            lockedWriteFailed = true;
            lockedFailure = sqlite3_errmsg(db);
        }
        savepointMarks.push_back(lockedCopy.size());
    }
    if (!holdsLock)
        cache.Begin();
    ++depth;
}

void SqlitePreferences::CommitTransaction()
{
    assert(depth > 0 && "CommitTransaction without BeginTransaction");
    if (depth == 0)
        return;
    --depth;
    if (holdsLock) {
        if (depth > 0) {
            std::string release = "RELEASE level" + std::to_string(depth);
            sqlite3_exec(db, release.c_str(), nullptr, nullptr, nullptr);
            savepointMarks.pop_back();
            return;
        }
        CommitLocked();
        return;
    }
    cache.Commit();
    if (depth > 0)
        return;
    if (!cache.Pending().empty()
        && (saving || std::chrono::steady_clock::now() - lastAttempt >= std::chrono::milliseconds(RETRY_INTERVAL_MS)))
        Flush();
}

void SqlitePreferences::CommitLocked()
{
    holdsLock = false;
    lastAttempt = std::chrono::steady_clock::now();
    framesSinceAttempt = 0;
    if (!lockedWriteFailed && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        lockedCopy.clear();
        return;
    }
    // Nothing of it is in the file. A change of a few keys stays in memory,
    // to be written whole later; one too large to keep twice is lost, and
    // the store says it is not saving (the player is told).
    std::string reason = lockedWriteFailed ? lockedFailure : std::string(sqlite3_errmsg(db));
    if (sqlite3_get_autocommit(db) == 0)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    cache.ForgetRead();
    if (lockedCopyWhole) {
        for (auto& [key, value] : lockedCopy)
            cache.Change(key, std::move(value));
    } else {
        Log(LogLevel::Error, "Preferences: a change too large to keep in memory could not be written to " + path);
    }
    lockedCopy.clear();
    MarkNotSaving(reason);
}

void SqlitePreferences::RollbackTransaction()
{
    assert(depth > 0 && "RollbackTransaction without BeginTransaction");
    if (depth == 0)
        return;
    --depth;
    if (holdsLock) {
        // What was read may hold what is undone now: it is read again.
        cache.ForgetRead();
        if (depth > 0) {
            std::string undo = "ROLLBACK TO level" + std::to_string(depth) + "; RELEASE level" + std::to_string(depth);
            sqlite3_exec(db, undo.c_str(), nullptr, nullptr, nullptr);
            if (lockedCopyWhole)
                lockedCopy.resize(savepointMarks.back());
            savepointMarks.pop_back();
            return;
        }
        holdsLock = false;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        lockedCopy.clear();
        return;
    }
    cache.Rollback();
}

std::unique_ptr<Preferences> OpenPreferencesStore(const std::string& dataDir, const std::string& fileName,
                                                  int lockWaitMs)
{
    namespace fs = std::filesystem;
    fs::path dir = dataDir.empty() ? fs::path(".") : fs::path(dataDir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log("Preferences: cannot create " + dir.string() + " (" + ec.message()
            + "); settings are kept in memory for this run only");
        return std::make_unique<MemoryPreferences>(MemoryPreferences::Lasting::No);
    }
    std::string failure;
    std::unique_ptr<SqlitePreferences> store
        = SqlitePreferences::Open((dir / fileName).string(), nullptr, &failure, lockWaitMs);
    if (!store) {
        Log(failure + "; settings are kept in memory for this run only");
        return std::make_unique<MemoryPreferences>(MemoryPreferences::Lasting::No);
    }
    return store;
}

}
