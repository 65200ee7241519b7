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
};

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

template <typename Cache>
OpenAttempt TryOpen(const std::string& path, Cache& cache)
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
    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK)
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
    const char* check = bytes <= SqlitePreferences::FULL_CHECK_MAX_BYTES ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)";
    if ((rc = QueryText(db, check, text)) != SQLITE_OK)
        return Fail(db, rc, "check");
    if (text != "ok")
        return Fail(db, SQLITE_CORRUPT, "check", text);
    // 2. Our one table, created only when it is missing, so a file another
    // program holds for writing can still be read.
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
    // 3. Every row into the cache.
    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM preferences", -1, &select, nullptr);
    if (rc != SQLITE_OK)
        return Fail(db, rc, "read");
    cache.clear();
    int skipped = 0;
    int unreadable = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(select, 0);
        int keyLength = sqlite3_column_bytes(select, 0);
        int kind = sqlite3_column_int(select, 1);
        if (!key) {
            ++skipped;
            continue;
        }
        std::string keyText(reinterpret_cast<const char*>(key), static_cast<std::size_t>(keyLength));
        if (kind == KIND_TEXT && sqlite3_column_type(select, 2) == SQLITE_TEXT) {
            const unsigned char* value = sqlite3_column_text(select, 2);
            int length = sqlite3_column_bytes(select, 2);
            cache.insert_or_assign(std::move(keyText),
                                   std::string(reinterpret_cast<const char*>(value), static_cast<std::size_t>(length)));
            continue;
        }
        if (kind == KIND_INT && sqlite3_column_type(select, 2) == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(select, 2);
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                cache.insert_or_assign(std::move(keyText), static_cast<int>(value));
                continue;
            }
        }
        // The key is there, its value is not one we can read: a list counted
        // by its first missing key must not end here.
        cache.insert_or_assign(std::move(keyText), std::variant_alternative_t<2, typename Cache::mapped_type> {});
        ++unreadable;
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE)
        return Fail(db, rc, "read");
    if (skipped > 0)
        Log("Preferences: ignored " + std::to_string(skipped) + " rows without a key in " + path);
    if (unreadable > 0)
        Log("Preferences: " + std::to_string(unreadable) + " values in " + path
            + " are not of their kind or range and read as defaults");

    // 4. A first write tells whether the file takes changes at all (a write
    // lock held elsewhere, a write-ahead log another user owns). The store
    // opens either way; one that cannot write says so.
    OpenAttempt attempt;
    attempt.outcome = OpenOutcome::Ok;
    attempt.db = db;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE; PRAGMA user_version = 1; COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        attempt.message = OneLine(sqlite3_errmsg(db));
        attempt.writable = false;
        if (sqlite3_get_autocommit(db) == 0)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return attempt;
}

// Another program holding the file gets a little time to let it go.
template <typename Cache>
OpenAttempt TryOpenWhileLocked(const std::string& path, Cache& cache)
{
    constexpr int PAUSE_MS = 50;
    OpenAttempt attempt = TryOpen<Cache>(path, cache);
    for (int waited = 0; attempt.outcome == OpenOutcome::Locked && waited < SqlitePreferences::OPEN_LOCK_RETRY_MS;
         waited += PAUSE_MS) {
        std::this_thread::sleep_for(std::chrono::milliseconds(PAUSE_MS));
        attempt = TryOpen<Cache>(path, cache);
    }
    return attempt;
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
    return true;
}

}

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::string& path, OpenResult* result,
                                                           std::string* failure)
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
    Cache cache;
    OpenAttempt attempt = TryOpenWhileLocked(path, cache);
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
        attempt = TryOpenWhileLocked(path, cache);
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
        new SqlitePreferences(path, attempt.db, std::move(cache), attempt.writable));
    if (!store->PrepareStatements()) {
        return fail("Preferences: cannot prepare statements for " + path);
    }
    if (!attempt.writable)
        Log(LogLevel::Error, "Preferences: " + path + " refuses writes (" + attempt.message
            + "); changes are kept in memory and written when it takes them");
    report(recovered ? OpenResult::RecoveredCorrupt : OpenResult::Opened);
    return store;
}

SqlitePreferences::SqlitePreferences(std::string path, sqlite3* db, Cache cache, bool saving)
    : path(std::move(path)), db(db), cache(std::move(cache)), saving(saving)
{
    if (!saving)
        lastAttempt = std::chrono::steady_clock::now();
}

SqlitePreferences::~SqlitePreferences()
{
    assert(journals.empty() && "SqlitePreferences destroyed inside a transaction");
    // A last chance for changes the file refused so far.
    if (!pending.empty() && !Flush())
        Log(LogLevel::Error, "Preferences: " + std::to_string(pending.size()) + " changed keys could not be saved in "
                                 + path + " before the game ended");
    sqlite3_finalize(upsertStatement);
    sqlite3_finalize(deleteStatement);
    sqlite3_close_v2(db);
}

bool SqlitePreferences::PrepareStatements()
{
    // An upsert on the primary key: the row of a key is updated in place,
    // never deleted and inserted again.
    return sqlite3_prepare_v2(db,
                              "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                              -1, &upsertStatement, nullptr)
        == SQLITE_OK
        && sqlite3_prepare_v2(db, "DELETE FROM preferences WHERE key = ?1", -1, &deleteStatement, nullptr) == SQLITE_OK;
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto it = cache.find(key);
    if (it != cache.end()) {
        if (auto* text = std::get_if<std::string>(&it->second))
            return *text;
    }
    return std::string(defaultValue);
}

int SqlitePreferences::GetInt(std::string_view key, int defaultValue) const
{
    auto it = cache.find(key);
    if (it != cache.end()) {
        if (auto* number = std::get_if<int>(&it->second))
            return *number;
    }
    return defaultValue;
}

bool SqlitePreferences::HasKey(std::string_view key) const { return cache.find(key) != cache.end(); }

std::vector<std::string> SqlitePreferences::KeysWithPrefix(std::string_view prefix) const
{
    std::vector<std::string> keys;
    for (auto it = cache.lower_bound(prefix); it != cache.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value)
{
    Change(key, Value(std::string(value)));
}

void SqlitePreferences::SetInt(std::string_view key, int value) { Change(key, Value(value)); }

void SqlitePreferences::DeleteKey(std::string_view key)
{
    if (cache.find(key) == cache.end() && pending.find(key) == pending.end())
        return;
    Change(key, std::nullopt);
}

void SqlitePreferences::Change(std::string_view key, std::optional<Value> value)
{
    if (!journals.empty()) {
        UndoRecord record;
        record.key = std::string(key);
        if (auto it = cache.find(key); it != cache.end())
            record.cached = it->second;
        if (auto it = pending.find(key); it != pending.end()) {
            record.wasPending = true;
            record.pendingValue = it->second;
        }
        journals.back().push_back(std::move(record));
    }
    // The game keeps the value for this run even when the file refuses it.
    if (value)
        cache.insert_or_assign(std::string(key), *value);
    else if (auto it = cache.find(key); it != cache.end())
        cache.erase(it);
    pending.insert_or_assign(std::string(key), std::move(value));
    if (!journals.empty())
        return;
    // A file that refused the last attempt is not asked again on every tap:
    // that would hold the frame for the busy timeout each time.
    if (saving || std::chrono::steady_clock::now() - lastAttempt >= std::chrono::milliseconds(RETRY_INTERVAL_MS))
        Flush();
}

void SqlitePreferences::RetryPendingWrites()
{
    if (!journals.empty() || (saving && pending.empty()))
        return;
    if (++framesSinceAttempt < RETRY_INTERVAL_FRAMES
        && std::chrono::steady_clock::now() - lastAttempt < std::chrono::milliseconds(RETRY_INTERVAL_MS))
        return;
    Flush();
}

bool SqlitePreferences::WritePending()
{
    for (const auto& [key, value] : pending) {
        sqlite3_stmt* statement = value ? upsertStatement : deleteStatement;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (auto* text = std::get_if<std::string>(&*value)) {
                sqlite3_bind_int(statement, 2, KIND_TEXT);
                sqlite3_bind_text64(statement, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
            } else {
                sqlite3_bind_int(statement, 2, KIND_INT);
                sqlite3_bind_int(statement, 3, std::get<int>(*value));
            }
        }
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (rc != SQLITE_DONE)
            return false;
    }
    return true;
}

bool SqlitePreferences::Flush()
{
    lastAttempt = std::chrono::steady_clock::now();
    framesSinceAttempt = 0;
    // 1. The write lock, or nothing: without it each statement would commit
    // on its own and a kill could leave half of a change in the file.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        MarkNotSaving(sqlite3_errmsg(db));
        return false;
    }
    // 2. Every pending change, the last value of each key; with nothing
    // pending, a write that only tells whether the file takes writes again.
    bool written = pending.empty()
        ? sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr) == SQLITE_OK
        : WritePending();
    // 3. All of it reaches the file, or none of it.
    if (!written || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string reason = sqlite3_errmsg(db);
        if (sqlite3_get_autocommit(db) == 0)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        MarkNotSaving(reason);
        return false;
    }
    pending.clear();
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

// Transactions live in memory: the file sees only the outermost commit, as
// one transaction of its own, so an inner rollback undoes only its level.
void SqlitePreferences::BeginTransaction() { journals.emplace_back(); }

void SqlitePreferences::CommitTransaction()
{
    assert(!journals.empty() && "CommitTransaction without BeginTransaction");
    if (journals.empty())
        return;
    auto finished = std::move(journals.back());
    journals.pop_back();
    if (!journals.empty()) {
        // The enclosing level may still roll everything back.
        journals.back().insert(journals.back().end(), std::make_move_iterator(finished.begin()),
                               std::make_move_iterator(finished.end()));
        return;
    }
    if (!pending.empty()
        && (saving || std::chrono::steady_clock::now() - lastAttempt >= std::chrono::milliseconds(RETRY_INTERVAL_MS)))
        Flush();
}

void SqlitePreferences::RollbackTransaction()
{
    assert(!journals.empty() && "RollbackTransaction without BeginTransaction");
    if (journals.empty())
        return;
    auto journal = std::move(journals.back());
    journals.pop_back();
    for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
        if (it->cached)
            cache.insert_or_assign(it->key, *it->cached);
        else
            cache.erase(it->key);
        if (it->wasPending)
            pending.insert_or_assign(it->key, it->pendingValue);
        else
            pending.erase(it->key);
    }
}

std::unique_ptr<Preferences> OpenPreferencesStore(const std::string& dataDir, const std::string& fileName)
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
    std::unique_ptr<SqlitePreferences> store = SqlitePreferences::Open((dir / fileName).string(), nullptr, &failure);
    if (!store) {
        Log(failure + "; settings are kept in memory for this run only");
        return std::make_unique<MemoryPreferences>(MemoryPreferences::Lasting::No);
    }
    return store;
}

}
