// The SQLite preferences store and the function that opens the game's store.
#include "engine/SqlitePreferences.h"

#include "engine/Log.h"
#include "engine/MemoryPreferences.h"

#include <sqlite3.h>

#include <cassert>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// Stored in the kind column beside each value, so existing files depend on these numbers. On
// loading, the kind and the value's SQLite type must agree or the row is skipped.
constexpr int KIND_TEXT = 0;
constexpr int KIND_INT = 1;

enum class OpenOutcome { Ok, Corrupt, CannotOpen };

// Corrupt means the bytes are there but are not a preferences database we can
// read; anything else (permissions, locks, a directory in the way) leaves the
// file alone.
OpenOutcome Classify(int rc)
{
    // Extended result codes carry the primary code in their low byte, so the mask folds them
    // together: SQLITE_IOERR_READ is 266, and 266 & 0xFF is 10, SQLITE_IOERR, which lands in the
    // default branch. Only a Corrupt outcome lets Open rename the file.
    switch (rc & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR: // a database of another shape: no usable table of ours
        return OpenOutcome::Corrupt;
    default:
        return OpenOutcome::CannotOpen;
    }
}

struct OpenAttempt {
    OpenOutcome outcome = OpenOutcome::CannotOpen;
    sqlite3* db = nullptr;
    std::string message;
};

void CloseQuietly(sqlite3*& db)
{
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
}

// Turns a failed step into an outcome with a one-line message and closes the handle, leaving the
// caller's pointer null. An explicit detail wins over SQLite's own text, for checks where SQLite
// itself reported no error.
OpenAttempt Fail(sqlite3*& db, int rc, const std::string& step, const std::string& detail = "")
{
    OpenAttempt attempt;
    attempt.outcome = Classify(rc);
    // The message is copied before the handle is closed, because sqlite3_errmsg points into memory
    // the connection owns.
    attempt.message = step + ": " + (!detail.empty() ? detail : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // The log takes one line per event.
    for (char& c : attempt.message)
        if (c == '\n' || c == '\r')
            c = ' ';
    // 157 bytes plus three dots make exactly 160, so a longer message, such as a long quick_check
    // finding, still ends within the limit.
    if (attempt.message.size() > 160)
        attempt.message = attempt.message.substr(0, 157) + "...";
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
    // Cleared only once the statement has compiled; when preparing fails, the caller's text keeps
    // what it held.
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

// Opens, checks and loads in one pass; each early return goes through Fail, which closes the
// handle. On success the open handle passes to the caller in the attempt. It is a template because
// Cache is a private type of SqlitePreferences, which a free function cannot name.
template <typename Cache>
OpenAttempt TryOpen(const std::string& path, Cache& cache)
{
    sqlite3* db = nullptr;
    // SQLite usually hands back a handle even when opening fails, and it must be closed all the
    // same; Fail does that.
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return Fail(db, rc, "open");
    // A file we may only read would lose every change: treat it as unopenable.
    if (sqlite3_db_readonly(db, "main") == 1)
        return Fail(db, SQLITE_READONLY, "open", "the file can only be read");
    sqlite3_busy_timeout(db, 2000);

    std::string text;
    // 1. The header must be readable and the pages sound.
    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK)
        return Fail(db, rc, "journal mode");
    if (text != "wal")
        return Fail(db, SQLITE_CANTOPEN, "journal mode", "the file stays in mode " + text);
    if ((rc = QueryText(db, "PRAGMA synchronous=FULL", text)) != SQLITE_OK)
        return Fail(db, rc, "synchronous");
    if ((rc = QueryText(db, "PRAGMA quick_check", text)) != SQLITE_OK)
        return Fail(db, rc, "check");
    // quick_check reports damage as result rows while the call itself succeeds. The code is
    // therefore set to SQLITE_CORRUPT by hand, so that Open moves the file aside.
    if (text != "ok")
        return Fail(db, SQLITE_CORRUPT, "check", text);
    // 2. Our one table.
    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS preferences ("
                      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return Fail(db, rc, "create table");
    // 3. Every row into the cache.
    sqlite3_stmt* select = nullptr;
    // IF NOT EXISTS accepts a table called preferences whatever its columns are. If one of these
    // three is missing, it is this prepare that fails, with SQLITE_ERROR, and the file counts as
    // Corrupt.
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM preferences", -1, &select, nullptr);
    if (rc != SQLITE_OK)
        return Fail(db, rc, "read");
    // Open passes the same cache to a second attempt, so rows loaded before a failure must not
    // survive into the fresh store.
    cache.clear();
    int skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(select, 0);
        // The length is asked for after the text, so it counts the bytes of the UTF-8 form just
        // returned, and a key with an embedded zero byte keeps its full length.
        int keyLength = sqlite3_column_bytes(select, 0);
        int kind = sqlite3_column_int(select, 1);
        if (!key) {
            ++skipped;
            continue;
        }
        std::string keyText(reinterpret_cast<const char*>(key), static_cast<std::size_t>(keyLength));
        // The stored type is tested before the value is read, because the column getters convert
        // silently: a text row holding the integer 5 would otherwise load as "5". Such a row is
        // counted as skipped and stays in the file.
        if (kind == KIND_TEXT && sqlite3_column_type(select, 2) == SQLITE_TEXT) {
            const unsigned char* value = sqlite3_column_text(select, 2);
            int length = sqlite3_column_bytes(select, 2);
            cache.insert_or_assign(std::move(keyText),
                                   std::string(reinterpret_cast<const char*>(value), static_cast<std::size_t>(length)));
        } else if (kind == KIND_INT && sqlite3_column_type(select, 2) == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(select, 2);
            // The column holds 64 bits and the cache an int. With a 32-bit int, 3000000000 is
            // above 2147483647, so the row is skipped instead of being cut down to a different
            // number.
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                ++skipped;
                continue;
            }
            cache.insert_or_assign(std::move(keyText), static_cast<int>(value));
        } else {
            ++skipped;
        }
    }
    // Finalized before the result is examined, since sqlite3_close_v2 keeps a connection alive
    // while it still has statements.
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE)
        return Fail(db, rc, "read");
    if (skipped > 0)
        Log("Preferences: ignored " + std::to_string(skipped) + " malformed rows in " + path);

    OpenAttempt attempt;
    attempt.outcome = OpenOutcome::Ok;
    attempt.db = db;
    return attempt;
}

// Renames the database (and its write-ahead log) to a name no file has yet.
bool MoveAside(const std::string& path, std::string& asideName)
{
    namespace fs = std::filesystem;
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    asideName = base;
    std::error_code ec;
    // Two recoveries within one second would share a name, so a suffix is added: base, then
    // base-2, base-3. The -wal name is tested too, so the log can follow the database without
    // landing on an older one.
    for (int n = 2; fs::exists(asideName, ec) || fs::exists(asideName + "-wal", ec); ++n)
        asideName = base + "-" + std::to_string(n);
    // The database goes first: if this rename fails, nothing has been moved and Open gives up with
    // the files as they were.
    fs::rename(path, asideName, ec);
    if (ec)
        return false;
    // SQLite finds a log by the database's name plus "-wal", so both take the same new name. That
    // keeps changes found only in the log with the set-aside copy, and away from the fresh
    // database.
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
    OpenAttempt attempt = TryOpen(path, cache);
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
        // Tried once more only; a second failure of either sort ends in Failed.
        attempt = TryOpen(path, cache);
    }
    if (attempt.outcome != OpenOutcome::Ok) {
        return fail("Preferences: cannot open " + path + " (" + attempt.message + ")");
    }
    // From here the store owns the handle, so if preparing the statements fails, its destructor
    // finalizes and closes everything.
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(path, attempt.db, std::move(cache)));
    if (!store->PrepareStatements()) {
        return fail("Preferences: cannot prepare statements for " + path);
    }
    report(recovered ? OpenResult::RecoveredCorrupt : OpenResult::Opened);
    return store;
}

SqlitePreferences::SqlitePreferences(std::string path, sqlite3* db, Cache cache)
    : path(std::move(path)), db(db), cache(std::move(cache))
{
}

SqlitePreferences::~SqlitePreferences()
{
    assert(snapshots.empty() && "SqlitePreferences destroyed inside a transaction");
    // Statements go before the connection they belong to. Finalizing a null statement does
    // nothing, which covers a store whose preparation stopped halfway.
    sqlite3_finalize(upsertStatement);
    sqlite3_finalize(deleteStatement);
    // An unfinished transaction is rolled back by closing.
    sqlite3_close_v2(db);
}

bool SqlitePreferences::PrepareStatements()
{
    return sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                              &upsertStatement, nullptr)
        == SQLITE_OK
        && sqlite3_prepare_v2(db, "DELETE FROM preferences WHERE key = ?1", -1, &deleteStatement, nullptr) == SQLITE_OK;
}

void SqlitePreferences::LogFailure(const char* what)
{
    // sqlite3_errmsg describes the most recent call on the connection, so this must run before any
    // other SQLite call, resets included.
    Log(std::string("Preferences: ") + what + " failed in " + path + ": " + sqlite3_errmsg(db));
}

bool SqlitePreferences::Execute(const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    LogFailure(sql);
    return false;
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto it = cache.find(key);
    if (it != cache.end()) {
        // A key holding the other type counts as absent here: after SetInt("volume", 5),
        // GetString("volume", "x") gives "x", although HasKey is true.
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

void SqlitePreferences::WriteValue(std::string_view key, const Value& value)
{
    // A statement that has been stepped refuses new bindings until it is reset.
    sqlite3_reset(upsertStatement);
    // SQLITE_STATIC means SQLite keeps the caller's pointer without copying. The bytes must
    // outlive the step, and the bindings are cleared at the end so none is left dangling.
    sqlite3_bind_text(upsertStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(upsertStatement, 2, KIND_TEXT);
        sqlite3_bind_text(upsertStatement, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else {
        sqlite3_bind_int(upsertStatement, 2, KIND_INT);
        sqlite3_bind_int(upsertStatement, 3, std::get<int>(value));
    }
    if (sqlite3_step(upsertStatement) != SQLITE_DONE)
        LogFailure("saving a preference");
    sqlite3_reset(upsertStatement);
    sqlite3_clear_bindings(upsertStatement);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value)
{
    Value stored { std::string(value) };
    // Written before the move below, which empties the stored value.
    WriteValue(key, stored);
    // The game keeps the value for this run even when the disk refused it.
    cache.insert_or_assign(std::string(key), std::move(stored));
}

void SqlitePreferences::SetInt(std::string_view key, int value)
{
    WriteValue(key, Value(value));
    cache.insert_or_assign(std::string(key), Value(value));
}

void SqlitePreferences::DeleteKey(std::string_view key)
{
    sqlite3_reset(deleteStatement);
    sqlite3_bind_text(deleteStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(deleteStatement) != SQLITE_DONE)
        LogFailure("deleting a preference");
    sqlite3_reset(deleteStatement);
    sqlite3_clear_bindings(deleteStatement);
    // The key leaves the cache even when the file refused the delete, matching how the setters
    // treat a failed write.
    auto it = cache.find(key);
    if (it != cache.end())
        cache.erase(it);
}

// The outermost level is the file's transaction; inner levels are savepoints,
// so an inner rollback undoes only its own writes, as in MemoryPreferences.
void SqlitePreferences::BeginTransaction()
{
    // IMMEDIATE takes the write lock now, so a busy file shows up here and not at the first write.
    // Reusing the name "nested" is fine, as SQLite resolves it to the innermost savepoint.
    if (snapshots.empty())
        Execute("BEGIN IMMEDIATE");
    else
        Execute("SAVEPOINT nested");
    // Pushed even when the statement failed, so each Begin still pairs with one Commit or Rollback
    // and the depth stays right.
    snapshots.push_back(cache);
}

void SqlitePreferences::CommitTransaction()
{
    assert(!snapshots.empty() && "CommitTransaction without BeginTransaction");
    if (snapshots.empty())
        return;
    if (snapshots.size() == 1) {
        // Autocommit is nonzero when no transaction is open, as after a failed BEGIN. Each write
        // then went to the file by itself, and there is nothing to commit.
        if (sqlite3_get_autocommit(db) == 0 && !Execute("COMMIT")) {
            // The file kept none of it: make the cache agree with the file.
            Execute("ROLLBACK");
            cache = std::move(snapshots.back());
        }
    } else {
        // Releasing folds the inner writes into the enclosing level. The outer snapshot predates
        // them, so an outer rollback still undoes them.
        Execute("RELEASE nested");
    }
    snapshots.pop_back();
}

void SqlitePreferences::RollbackTransaction()
{
    assert(!snapshots.empty() && "RollbackTransaction without BeginTransaction");
    if (snapshots.empty())
        return;
    if (snapshots.size() == 1) {
        if (sqlite3_get_autocommit(db) != 0) {
            // The file transaction never began, so the writes are already in
            // the file: keep the cache telling the same story as the file.
            Log("Preferences: a rollback found no open transaction in " + path + "; the writes stay");
            snapshots.pop_back();
            return;
        }
        Execute("ROLLBACK");
    } else {
        // ROLLBACK TO undoes the writes but leaves the savepoint on the stack; RELEASE then
        // removes it, keeping SQLite's depth equal to that of the snapshots.
        Execute("ROLLBACK TO nested");
        Execute("RELEASE nested");
    }
    // With a = 1, Begin, a = 2, Begin, a = 3, the first rollback brings back 2 and the second 1.
    cache = std::move(snapshots.back());
    snapshots.pop_back();
}

// Does not return null: if the directory or the database fails, the caller gets a
// MemoryPreferences that works the same but is lost at exit.
std::unique_ptr<Preferences> OpenPreferencesStore(const std::string& dataDir)
{
    namespace fs = std::filesystem;
    fs::path dir = dataDir.empty() ? fs::path(".") : fs::path(dataDir);
    std::error_code ec;
    // An existing directory is not an error, so ec is set only when the directory cannot be had.
    fs::create_directories(dir, ec);
    if (ec) {
        Log("Preferences: cannot create " + dir.string() + " (" + ec.message()
            + "); settings are kept in memory for this run only");
        return std::make_unique<MemoryPreferences>();
    }
    // Taking the text keeps Open from logging it, so the cause and its consequence appear in a
    // single line.
    std::string failure;
    std::unique_ptr<SqlitePreferences> store = SqlitePreferences::Open((dir / "halcyra.db").string(), nullptr, &failure);
    if (!store) {
        Log(failure + "; settings are kept in memory for this run only");
        return std::make_unique<MemoryPreferences>();
    }
    return store;
}

}
