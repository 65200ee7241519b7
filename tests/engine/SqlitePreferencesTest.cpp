// The SQLite preferences store: the store contract shared with the memory
// store, durability across a killed process, transactions, and what happens
// with a corrupt file or a place where no file can be written.
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/sqlite/SqlitePreferences.h"
#include "engine/web/WebPreferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives a test a directory of its own and removes it with its contents at the end of the scope.
// The tests declare it before their stores and connections, so that these, destroyed in reverse
// order, have closed their files before the directory goes.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp writes the chosen name over the six trailing X characters, so it needs a
        // writable, null-terminated copy and not the string itself.
        std::string pattern = (fs::temp_directory_path() / "halcyra-prefs-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        char* made = mkdtemp(buffer.data());
        // An ASSERT cannot stand in a constructor, as it returns from the function it is in. A
        // failure is recorded here and leaves the path empty.
        EXPECT_NE(made, nullptr);
        path = made ? made : "";
    }
    ~TempDir()
    {
        // The error_code overloads keep a failed clean-up from throwing out of a destructor.
        std::error_code ec;
        // Entries can be removed only from a directory the owner may write to, so the owner's
        // rights are added back first. This covers the top directory alone; a test that locks a
        // directory below it has to unlock that one itself.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (fs::path(path) / name).string(); }

    std::string path;
};

// Collects the engine log lines written while it lives.
class LogCapture {
public:
    // The sink holds a pointer to this object, so the destructor must take it out. It puts in an
    // empty sink and not the one from before, so two captures must not overlap. Declared ahead of
    // a store, a capture also sees what the store logs while it closes.
    LogCapture()
    {
        // Each line is copied, because a string_view does not own its characters.
        engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::SetLogSink({}); }
    std::vector<std::string> lines;
};

// Reads in binary so that contents can be compared byte for byte. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The first column of the first row of a statement.
int QueryFirst(sqlite3* db, const char* sql, std::string& text)
{
    // Leaves the caller's text untouched when the statement does not compile.
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    // No row and a NULL column both give an empty text, so a caller that needs a row has to check
    // for emptiness as well as for SQLITE_OK.
    rc = sqlite3_step(statement);
    // The text is copied before the statement is finalized, since the pointer SQLite returns is no
    // longer valid after that.
    text = rc == SQLITE_ROW && sqlite3_column_text(statement, 0)
        ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
        : "";
    sqlite3_finalize(statement);
    // ROW and DONE are both successful ends of a step. They become SQLITE_OK so that callers can
    // compare with one value.
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Looks at the names in this one directory, not below it, and in no particular order. The tests
// pass the whole prefix up to "corrupt-", so the live database and its companion files are not
// counted.
std::vector<fs::path> FilesStartingWith(const std::string& dir, const std::string& prefix)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(prefix))
            found.push_back(entry.path());
    }
    return found;
}

// --- The contract both backends keep ---

enum class Backend { Memory, Sqlite, Web };

// Runs each contract test once per backend, through the common interface only. GoogleTest builds a
// new fixture for each run, so a test starts with an empty directory, an empty text and a new
// store.
class PreferencesContractTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        if (GetParam() == Backend::Memory) {
            store = std::make_unique<engine::MemoryPreferences>();
        } else if (GetParam() == Backend::Sqlite) {
            store = engine::SqlitePreferences::Open(dir.File("halcyra.db"));
        } else {
            engine::WebPreferences::Storage storage;
            // An empty text counts as nothing stored yet. The failed flag is cleared on each read,
            // so the store meets an absent value and not a failed read.
            storage.read = [this](bool& has, bool& failed) {
                failed = false;
                has = !stored.empty();
                return stored;
            };
            // Takes the whole text in place of the last one and returns true every time, so this
            // contract is not tested against refused writes.
            storage.write = [this](const std::string& text) {
                stored = text;
                return true;
            };
            store = std::make_unique<engine::WebPreferences>(storage, "halcyra-preferences");
        }
        // A fatal failure in SetUp keeps the test body from running, which is why the tests
        // dereference the store without a check of their own.
        ASSERT_TRUE(store);
    }

    TempDir dir;
    std::string stored;
    // Declared last and so destroyed first: the SQLite store closes its file before the directory
    // is removed, and the web store's callbacks use the text above while they live.
    std::unique_ptr<engine::Preferences> store;
};

TEST_P(PreferencesContractTest, KindsDefaultsAndDeletion)
{
    engine::Preferences& prefs = *store;
    EXPECT_FALSE(prefs.HasKey("misc/version"));
    EXPECT_EQ(prefs.GetString("misc/version", "none"), "none");
    EXPECT_EQ(prefs.GetInt("misc/numappstarts", 7), 7);

    prefs.SetString("misc/version", "1.1");
    prefs.SetInt("misc/numappstarts", 3);
    // A key holds one kind; the other kind reads as the caller's default.
    EXPECT_EQ(prefs.GetInt("misc/version", -1), -1);
    EXPECT_EQ(prefs.GetString("misc/numappstarts", "d"), "d");
    EXPECT_EQ(prefs.GetString("misc/version"), "1.1");
    EXPECT_EQ(prefs.GetInt("misc/numappstarts"), 3);

    // Rewriting with the other kind replaces the value.
    prefs.SetInt("misc/version", 5);
    EXPECT_EQ(prefs.GetInt("misc/version"), 5);
    EXPECT_EQ(prefs.GetString("misc/version", "gone"), "gone");

    // An empty text is a value, not an absence.
    prefs.SetString("players/0/name", "");
    EXPECT_TRUE(prefs.HasKey("players/0/name"));

    prefs.DeleteKey("misc/version");
    // Deleting a key that was never written must do nothing; the last check below shows that other
    // keys stay.
    prefs.DeleteKey("never/there");
    EXPECT_FALSE(prefs.HasKey("misc/version"));
    EXPECT_TRUE(prefs.HasKey("misc/numappstarts"));
}

TEST_P(PreferencesContractTest, NestedTransactionsRollBackOnlyTheirOwnLevel)
{
    engine::Preferences& prefs = *store;
    prefs.SetString("players/0/name", "Ada");
    {
        engine::PreferencesTransaction outer(prefs);
        prefs.SetString("players/0/name", "Bea");
        {
            engine::PreferencesTransaction inner(prefs);
            prefs.SetString("players/1/name", "Cy");
            prefs.DeleteKey("players/0/name");
            // Left without Commit(): rolls back.
        }
        // The inner rollback goes back to the state at the inner start, "Bea", and not to the
        // "Ada" from before both levels. The inner write and the inner deletion are both undone.
        EXPECT_EQ(prefs.GetString("players/0/name"), "Bea");
        EXPECT_FALSE(prefs.HasKey("players/1/name"));
        {
            engine::PreferencesTransaction inner(prefs);
            prefs.SetInt("settings/numrounds", 5);
            // The inner level keeps its change within the outer one, and the outer Commit() below
            // then lets it stand together with "Bea".
            inner.Commit();
        }
        outer.Commit();
    }
    EXPECT_EQ(prefs.GetString("players/0/name"), "Bea");
    EXPECT_EQ(prefs.GetInt("settings/numrounds"), 5);

    {
        // With no level around it, leaving without Commit() puts both keys back to the committed
        // "Bea" and 5.
        engine::PreferencesTransaction abandoned(prefs);
        prefs.SetString("players/0/name", "Dee");
        prefs.SetInt("settings/numrounds", 9);
    }
    EXPECT_EQ(prefs.GetString("players/0/name"), "Bea");
    EXPECT_EQ(prefs.GetInt("settings/numrounds"), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, PreferencesContractTest, ::testing::Values(Backend::Memory, Backend::Sqlite, Backend::Web),
                         [](const auto& info) {
                             // The returned text becomes the end of the test's name in place of a
                             // running index. GoogleTest accepts only letters, digits and
                             // underscores there, and each name must be different.
                             return info.param == Backend::Memory ? "Memory"
                                 : info.param == Backend::Sqlite  ? "Sqlite"
                                                                  : "Web";
                         });

// --- The file ---

TEST(SqlitePreferencesTest, ValuesSurviveReopeningIncludingHostileTexts)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    // Used as key and as value. Pasted into a statement, its quote would end the literal and the
    // rest would run as SQL; bound as a parameter, it comes back unchanged.
    const std::string hostile = "x'); DROP TABLE preferences; --";
    const std::string chinese = "\xE6\xB8\xB8\xE6\x88\x8F"; // 游戏
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(prefs);
        prefs->SetString(hostile, hostile);
        prefs->SetString("usercards/0/description", chinese);
        // The explicit length of 3 keeps the zero byte inside the value; built from the bare
        // literal, the string would end after "a".
        prefs->SetString("text/with\0nul", std::string("a\0b", 3));
        // The smallest int, written as a subtraction because 2147483648 does not fit in an int
        // before the minus sign is applied.
        prefs->SetInt("misc/numappstarts", -2147483647 - 1);
        prefs->SetInt("hiscores/single", 2147483647);
        prefs->SetString("gone", "soon");
        prefs->DeleteKey("gone");
    }
    engine::SqlitePreferences::OpenResult result {};
    // The first store was closed at the end of its block, so the values read from here on come
    // from the file and not from that store's memory.
    auto prefs = engine::SqlitePreferences::Open(path, &result);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(result, engine::SqlitePreferences::OpenResult::Opened);
    EXPECT_EQ(prefs->GetString(hostile), hostile);
    EXPECT_EQ(prefs->GetString("usercards/0/description"), chinese);
    EXPECT_EQ(prefs->GetString("text/with\0nul"), std::string("a\0b", 3));
    EXPECT_EQ(prefs->GetInt("misc/numappstarts"), -2147483647 - 1);
    EXPECT_EQ(prefs->GetInt("hiscores/single"), 2147483647);
    EXPECT_FALSE(prefs->HasKey("gone"));
}

TEST(SqlitePreferencesTest, FileIsInWriteAheadLogMode)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(prefs);
        prefs->SetInt("misc/numappstarts", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
}

TEST(SqlitePreferencesTest, RolledBackTransactionLeavesTheFileAsBefore)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(prefs);
        prefs->SetString("players/0/name", "Ada");
        prefs->SetString("players/1/name", "Bea");
        // Declared after the store and so destroyed before it: the rollback runs while the store
        // is still open.
        engine::PreferencesTransaction shift(*prefs);
        prefs->SetString("players/0/name", "Bea");
        prefs->DeleteKey("players/1/name");
        // The crash in the middle: the scope ends without Commit().
    }
    auto prefs = engine::SqlitePreferences::Open(path);
    ASSERT_TRUE(prefs);
    // Both old names must be back. A half-kept change would show "Bea" as player 0 or no player 1
    // at all.
    EXPECT_EQ(prefs->GetString("players/0/name"), "Ada");
    EXPECT_EQ(prefs->GetString("players/1/name"), "Bea");
}

// A write has reached the file when the call returns: a process killed right
// after it (no destructor, no close) leaves a store that has it.
TEST(SqlitePreferencesTest, WriteSurvivesProcessKilledRightAfterIt)
{
    TempDir dir;
    int pipeEnds[2];
    // The pipe carries one byte from the child once its writes have returned, so the kill cannot
    // come too early.
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // Opened after the fork, in the child itself, because an SQLite connection must not be
        // carried across a fork.
        auto prefs = engine::OpenPreferencesStore(dir.path, "halcyra.db");
        prefs->SetString("settings/language", "es");
        {
            engine::PreferencesTransaction transaction(*prefs);
            prefs->SetString("players/0/name", "Ada");
            prefs->SetInt("settings/numrounds", 7);
            transaction.Commit();
        }
        prefs->SetInt("misc/numappstarts", 42);
        char done = 'w';
        // _exit leaves without running destructors or exit handlers, and the child never returns
        // into the test runner that it has a copy of.
        if (write(pipeEnds[1], &done, 1) != 1)
            _exit(2);
        // Wait to be killed; never reach the store's destructor.
        for (;;)
            pause();
    }
    // With its own write end closed, the parent's read reports end of file if the child dies
    // before writing, instead of blocking for good.
    close(pipeEnds[1]);
    char signal = 0;
    ASSERT_EQ(read(pipeEnds[0], &signal, 1), 1);
    // SIGKILL cannot be caught, so nothing in the child gets to flush or close.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the store is opened
    // again.
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    // Makes sure the child died by this signal and did not leave through its own _exit(2), which
    // would make the rest of the test meaningless.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto prefs = engine::OpenPreferencesStore(dir.path, "halcyra.db");
    // OpenPreferencesStore can also hand back a memory store, so the kind is checked before the
    // values are read.
    ASSERT_NE(dynamic_cast<engine::SqlitePreferences*>(prefs.get()), nullptr);
    EXPECT_EQ(prefs->GetString("settings/language"), "es");
    EXPECT_EQ(prefs->GetString("players/0/name"), "Ada");
    EXPECT_EQ(prefs->GetInt("settings/numrounds"), 7);
    EXPECT_EQ(prefs->GetInt("misc/numappstarts"), 42);
}

// --- Bad files and places ---

struct BadFileCase {
    const char* name;
    // A std::string and not a char pointer, because some of the contents hold zero bytes.
    std::string contents;
};

class CorruptFileTest : public ::testing::TestWithParam<BadFileCase> { };

TEST_P(CorruptFileTest, IsKeptAsideAndAFreshStoreStarts)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        // The block closes the stream, which writes its buffer out, before the store looks at the
        // file.
        std::ofstream file(path, std::ios::binary);
        file << GetParam().contents;
    }
    LogCapture log;
    auto prefs = engine::OpenPreferencesStore(dir.path, "halcyra.db");
    auto* sqlite = dynamic_cast<engine::SqlitePreferences*>(prefs.get());
    ASSERT_NE(sqlite, nullptr);
    EXPECT_FALSE(prefs->HasKey("settings/language"));
    // The recovery is told in exactly one line, and that line names the file the damaged one was
    // moved to.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("halcyra.db.corrupt-"), std::string::npos) << log.lines[0];

    auto aside = FilesStartingWith(dir.path, "halcyra.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The file set aside must hold the damaged contents byte for byte, so nothing may have been
    // written into it before the move.
    EXPECT_EQ(ReadFile(aside[0].string()), GetParam().contents);

    // The fresh store works and keeps what it is given.
    prefs->SetString("settings/language", "fr");
    // Closes the fresh store, so that the value below has to come from its file.
    prefs.reset();
    auto reopened = engine::OpenPreferencesStore(dir.path, "halcyra.db");
    EXPECT_EQ(reopened->GetString("settings/language"), "fr");
}

// Three ways to fail: no SQLite signature at all, a file of 18 bytes that ends soon after the
// signature, and the 16-byte signature followed by 4080 bytes of noise, 4096 in all. The explicit
// lengths keep the zero bytes, at which a bare literal would end.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptFileTest,
    ::testing::Values(BadFileCase { "Garbage", "this is not a database, just some text a user typed\n" },
                      BadFileCase { "TruncatedHeader", std::string("SQLite format 3\0\x10\x00", 18) },
                      BadFileCase { "HeaderThenNoise", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5A') }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferencesTest, DamagedPagesBehindASoundHeaderAreDetected)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(prefs);
        engine::PreferencesTransaction many(*prefs);
        // One transaction around the 400 rows makes them a single commit. The letters repeat after
        // 26 rows, so row 27 is filled with "b" again.
        for (int i = 0; i < 400; ++i)
            prefs->SetString("usercards/" + std::to_string(i) + "/description", std::string(60, 'a' + i % 26));
        many.Commit();
    }
    // The store is closed by now, so its log has been written back into the main file and the size
    // counts the rows. More than three pages of 4096 bytes leaves pages behind the first one to
    // damage.
    ASSERT_GT(fs::file_size(path), 3 * 4096u);
    {
        // Scribble over everything after the first page.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Opened for reading and writing, the file is not cut short. The noise is exactly as long
        // as what follows byte 4096, so the size stays the same too.
        file.seekp(4096);
        std::string noise(static_cast<std::size_t>(fs::file_size(path)) - 4096, '\xA5');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    LogCapture log;
    engine::SqlitePreferences::OpenResult result {};
    auto prefs = engine::SqlitePreferences::Open(path, &result);
    ASSERT_TRUE(prefs);
    // The first page still reads as a proper database, so opening has to look further than the
    // header to come to this result.
    EXPECT_EQ(result, engine::SqlitePreferences::OpenResult::RecoveredCorrupt);
    EXPECT_FALSE(prefs->HasKey("usercards/0/description"));
    EXPECT_EQ(FilesStartingWith(dir.path, "halcyra.db.corrupt-").size(), 1u);
    EXPECT_EQ(log.lines.size(), 1u);
}

// A file too large to check at the start is checked beside the game: damage
// found then stops this run's writes (kept in memory, not saving, one log
// line), and the next open checks it first and keeps it aside.
TEST(SqlitePreferencesTest, DamageInALargeFileFoundAfterTheStartStopsWritesAndTheNextOpenKeepsItAside)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(prefs);
        engine::PreferencesTransaction many(*prefs);
        // 2000 texts of 5000 bytes make about 10 MB, which takes the file over the limit for a
        // full check at the start; the assertion below proves it.
        for (int i = 0; i < 2000; ++i)
            prefs->SetString("usercards/" + std::to_string(i) + "/description", std::string(5000, 'a' + i % 26));
        prefs->SetString("settings/language", "fr");
        many.Commit();
    }
    ASSERT_GT(static_cast<long long>(fs::file_size(path)), engine::SqlitePreferences::FULL_CHECK_MAX_BYTES);
    {
        // Scribble over the last tenth of the pages, far from what the start reads.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        auto size = static_cast<std::streamoff>(fs::file_size(path));
        // In a file of 10,000,000 bytes the noise would start at byte 9,000,000 and run to the
        // end.
        file.seekp(size - size / 10);
        std::string noise(static_cast<std::size_t>(size / 10), '\xA5');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    LogCapture log;
    {
        engine::SqlitePreferences::OpenResult result {};
        auto prefs = engine::SqlitePreferences::Open(path, &result);
        ASSERT_TRUE(prefs);
        // Opening reports a normal start although the damage is already there, because a file of
        // this size is not fully checked at this point.
        EXPECT_EQ(result, engine::SqlitePreferences::OpenResult::Opened);
        // Waits at most 500 times 10 ms, five seconds, and ends as soon as the store stops saving.
        // RetryPendingWrites is called each time round, as the frame loop would do.
        for (int i = 0; i < 500 && prefs->IsSaving(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            prefs->RetryPendingWrites();
        }
        EXPECT_FALSE(prefs->IsSaving());
        // The store goes on answering from memory: the new value reads back at once, while the
        // count shows that it has not reached the file.
        prefs->SetString("settings/language", "es");
        EXPECT_EQ(prefs->GetString("settings/language"), "es");
        EXPECT_EQ(prefs->GetNumPendingChanges(), 1u);
    }
    ASSERT_GE(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
    engine::SqlitePreferences::OpenResult result {};
    // The first store went out of scope above, so this open meets the file alone. Unlike the one
    // before, it finds the damage at once, in spite of the size.
    auto reopened = engine::SqlitePreferences::Open(path, &result);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(result, engine::SqlitePreferences::OpenResult::RecoveredCorrupt);
    EXPECT_EQ(FilesStartingWith(dir.path, "halcyra.db.corrupt-").size(), 1u);
    EXPECT_TRUE(reopened->IsSaving());
    // No file with this ending may be left once the damaged database has been set aside; otherwise
    // it could still speak against the fresh one.
    EXPECT_FALSE(fs::exists(path + "-damaged"));
}

// A large sound file opens without the check and is found sound beside it.
TEST(SqlitePreferencesTest, ALargeSoundFileIsCheckedBesideTheGameAndKeepsSaving)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        engine::PreferencesTransaction many(*prefs);
        for (int i = 0; i < 2000; ++i)
            prefs->SetString("usercards/" + std::to_string(i) + "/description", std::string(5000, 'b'));
        many.Commit();
    }
    auto prefs = engine::SqlitePreferences::Open(path);
    ASSERT_TRUE(prefs);
    // Leaves the check time to finish, so that its result can take effect before the write below.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    prefs->RetryPendingWrites();
    prefs->SetString("settings/language", "es");
    EXPECT_TRUE(prefs->IsSaving());
    // IsSaving() alone would not show that this write arrived; no pending change means that it is
    // not waiting in memory.
    EXPECT_EQ(prefs->GetNumPendingChanges(), 0u);
}

TEST(SqlitePreferencesTest, DatabaseOfAnotherShapeIsKeptAside)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // A sound database with a table of the right name but the wrong columns. No integrity check
    // objects to it, so the store has to look at the table's shape.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE preferences (name TEXT); INSERT INTO preferences VALUES ('x');", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture log;
    engine::SqlitePreferences::OpenResult result {};
    auto prefs = engine::SqlitePreferences::Open(path, &result);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(result, engine::SqlitePreferences::OpenResult::RecoveredCorrupt);
    EXPECT_EQ(FilesStartingWith(dir.path, "halcyra.db.corrupt-").size(), 1u);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SqlitePreferencesTest, UnusablePlacesFallBackToMemoryWithoutTouchingAnything)
{
    TempDir dir;
    // A data directory that cannot be created: its parent is a file.
    const std::string blocker = dir.File("blocker");
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before a store tries the path.
    std::ofstream(blocker) << "a file, not a directory";
    // A database path taken by a directory.
    const std::string taken = dir.File("taken");
    fs::create_directories(fs::path(taken) / "halcyra.db");

    for (const std::string& dataDir : { blocker + "/data", taken }) {
        SCOPED_TRACE(dataDir);
        LogCapture log;
        auto prefs = engine::OpenPreferencesStore(dataDir, "halcyra.db");
        // The caller still gets a working store, but one that lives in memory; the write and read
        // below show that it can be used as usual.
        ASSERT_NE(dynamic_cast<engine::MemoryPreferences*>(prefs.get()), nullptr);
        EXPECT_EQ(log.lines.size(), 1u);
        prefs->SetString("settings/sound", "no");
        EXPECT_EQ(prefs->GetString("settings/sound"), "no");
    }
    // Neither obstacle may be replaced or moved: a directory in the database's place is not a
    // damaged database and must not be set aside like one.
    EXPECT_EQ(ReadFile(blocker), "a file, not a directory");
    EXPECT_TRUE(fs::is_directory(fs::path(taken) / "halcyra.db"));
    EXPECT_TRUE(FilesStartingWith(taken, "halcyra.db.corrupt-").empty());
}

TEST(SqlitePreferencesTest, ReadOnlyDirectoryFallsBackToMemory)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempDir dir;
    const std::string dataDir = dir.File("locked");
    fs::create_directories(dataDir);
    // The directory can be listed and entered, but no file can be created in it.
    fs::permissions(dataDir, fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;
    auto prefs = engine::OpenPreferencesStore(dataDir, "halcyra.db");
    // An EXPECT, so that a failure still reaches the last line, which gives the rights back.
    // TempDir restores only those of its own top directory.
    EXPECT_NE(dynamic_cast<engine::MemoryPreferences*>(prefs.get()), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    fs::permissions(dataDir, fs::perms::owner_all);
}

// --- Another program on the same file, and files that refuse writes ---

// A second connection to the store's file, as another program would hold it.
class OtherConnection {
public:
    // Creates the file if there is none, which lets a test prepare a database before any store has
    // opened it.
    explicit OtherConnection(const std::string& path)
    {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Waits up to two seconds for a lock the store holds for a moment, instead of failing at
        // once.
        sqlite3_busy_timeout(db, 2000);
    }
    ~OtherConnection() { sqlite3_close_v2(db); }
    // Takes several statements separated by semicolons. SQLite stops at the first that fails, so
    // true means that all of them ran.
    bool Run(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The rows the file holds, as "key=value", in key order.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM preferences ORDER BY key", -1, &statement, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Numbers come back as their text, so 6 reads "6". A NULL has no text pointer and is
            // written out as "NULL".
            const unsigned char* value = sqlite3_column_text(statement, 1);
            rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + "="
                           + (value ? reinterpret_cast<const char*>(value) : "NULL"));
        }
        sqlite3_finalize(statement);
        return rows;
    }

    sqlite3* db = nullptr;
};

// Lets the store's retry interval pass, then asks it to retry as the frame loop does.
void RetryAfterTheInterval(engine::Preferences& prefs)
{
    // usleep counts in microseconds, hence the factor of 1000. The 50 ms on top keep the retry
    // from falling just short of the interval.
    usleep((engine::SqlitePreferences::RETRY_INTERVAL_MS + 50) * 1000);
    prefs.RetryPendingWrites();
}

TEST(SqlitePreferencesLockTest, ATransactionThatCannotTakeTheLockWritesNothingUntilItCommitsWhole)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    auto prefs = engine::SqlitePreferences::Open(path);
    ASSERT_TRUE(prefs);
    for (int i = 0; i < 4; ++i)
        prefs->SetString("players/" + std::to_string(i) + "/name", "P" + std::to_string(i));
    OtherConnection other(path);
    const std::vector<std::string> before = other.Rows();

    // The lock is held elsewhere when the change begins and let go half-way:
    // no key of the change may reach the file on its own.
    ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
    LogCapture log;
    {
        engine::PreferencesTransaction shift(*prefs);
        // The lock is free again from here on. A store that now wrote key by key would succeed
        // with the later keys, although the transaction around them had not begun in the file.
        ASSERT_TRUE(other.Run("COMMIT"));
        prefs->SetString("players/1/name", "P2");
        prefs->SetString("players/2/name", "P3");
        // The other connection still sees the four old names, even though two changes were made
        // while the file could be written.
        EXPECT_EQ(other.Rows(), before);
        prefs->DeleteKey("players/3/name");
        shift.Commit();
    }
    // The whole shift arrives with the commit: players 1 and 2 take the names after them and
    // player 3 is gone. No retry was needed for it.
    EXPECT_EQ(other.Rows(), (std::vector<std::string> { "players/0/name=P0", "players/1/name=P2", "players/2/name=P3" }));
    EXPECT_TRUE(prefs->IsSaving());
}

TEST(SqlitePreferencesLockTest, ChangesRefusedByALockedFileStayInMemoryAndAreWrittenInOrderLater)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    auto prefs = engine::SqlitePreferences::Open(path);
    ASSERT_TRUE(prefs);
    prefs->SetString("settings/language", "en");
    prefs->SetString("players/0/name", "Ada");
    prefs->SetString("players/1/name", "Bea");
    OtherConnection other(path);
    // Takes the write lock at once without changing anything. In write-ahead mode others can still
    // read, so only the store's writes are refused.
    ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));

    LogCapture log;
    prefs->SetString("settings/language", "fr");
    EXPECT_FALSE(prefs->IsSaving());
    // Later writes come while the file is still refusing: a rewrite of the
    // roster, a key written twice and a deletion.
    {
        engine::PreferencesTransaction remove(*prefs);
        prefs->SetString("players/0/name", "Bea");
        prefs->DeleteKey("players/1/name");
        remove.Commit();
    }
    prefs->SetInt("settings/numrounds", 4);
    prefs->SetInt("settings/numrounds", 6);
    {
        engine::PreferencesTransaction abandoned(*prefs);
        prefs->SetInt("settings/numrounds", 9);
    }
    // The game reads what it was told; the file still holds the old story.
    EXPECT_EQ(prefs->GetString("settings/language"), "fr");
    EXPECT_EQ(prefs->GetString("players/0/name"), "Bea");
    EXPECT_FALSE(prefs->HasKey("players/1/name"));
    EXPECT_EQ(prefs->GetInt("settings/numrounds"), 6);
    // Four keys are waiting: the language, the two player names, one of them as a deletion, and
    // the number of rounds. The two writes of 4 and 6 count once, and the abandoned 9 adds
    // nothing.
    EXPECT_EQ(prefs->GetNumPendingChanges(), 4u);
    // The lock is still held, so this retry fails as well. It must lose nothing and, as the line
    // count below shows, add no line to the log.
    RetryAfterTheInterval(*prefs);
    EXPECT_FALSE(prefs->IsSaving());
    ASSERT_TRUE(other.Run("COMMIT"));
    EXPECT_EQ(other.Rows(),
              (std::vector<std::string> { "players/0/name=Ada", "players/1/name=Bea", "settings/language=en" }));

    // With the lock gone, one retry writes the four changes, and the file then matches what the
    // game has been reading.
    RetryAfterTheInterval(*prefs);
    EXPECT_TRUE(prefs->IsSaving());
    EXPECT_EQ(prefs->GetNumPendingChanges(), 0u);
    EXPECT_EQ(other.Rows(),
              (std::vector<std::string> { "players/0/name=Bea", "settings/language=fr", "settings/numrounds=6" }));
    // One line when saving stopped, one when it came back.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("refused"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("again"), std::string::npos) << log.lines[1];

    // Opened anew, the store has only the file to read from, so the values cannot come from the
    // first store's memory.
    prefs.reset();
    auto reopened = engine::SqlitePreferences::Open(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetString("settings/language"), "fr");
    EXPECT_EQ(reopened->GetInt("settings/numrounds"), 6);
}

TEST(SqlitePreferencesLockTest, AStoreLockedForWritingAtOpenIsReadAndSaysItIsNotSaving)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(prefs);
        prefs->SetString("players/0/name", "Ada");
    }
    OtherConnection other(path);
    ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
    LogCapture log;
    engine::SqlitePreferences::OpenResult result {};
    auto prefs = engine::SqlitePreferences::Open(path, &result);
    ASSERT_TRUE(prefs);
    // A writer does not block readers in write-ahead mode, so the open counts as normal and the
    // old name can be read. That it cannot save is known before the game has written anything.
    EXPECT_EQ(result, engine::SqlitePreferences::OpenResult::Opened);
    EXPECT_EQ(prefs->GetString("players/0/name"), "Ada");
    EXPECT_FALSE(prefs->IsSaving());
    ASSERT_TRUE(other.Run("COMMIT"));
    // Nothing pending: the retry only finds out that writing works again.
    RetryAfterTheInterval(*prefs);
    EXPECT_TRUE(prefs->IsSaving());
}

// A shared-memory file that is a folder lets the store be read but refuses
// every write: the store must say so, not show changes as saved.
TEST(SqlitePreferencesLockTest, AStoreWhoseSharedMemoryFileIsAFolderSaysItIsNotSavingUntilItCanWrite)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(prefs);
        prefs->SetString("players/0/name", "Ada");
    }
    // SQLite normally removes this file when the last connection closes, so it may be gone
    // already; the error code keeps that from counting as a failure.
    std::error_code ec;
    fs::remove(path + "-shm", ec);
    fs::create_directory(path + "-shm");
    LogCapture log;
    auto prefs = engine::SqlitePreferences::Open(path);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->GetString("players/0/name"), "Ada");
    EXPECT_FALSE(prefs->IsSaving());
    prefs->SetString("players/1/name", "Bea");
    EXPECT_EQ(prefs->GetString("players/1/name"), "Bea");
    EXPECT_EQ(prefs->GetNumPendingChanges(), 1u);

    // Closed while the folder is still in place, so the waiting change has no moment at which it
    // could be written.
    prefs.reset();
    fs::remove(path + "-shm", ec);
    // Nothing of the refused change reached the file; it was the run's only copy.
    auto reopened = engine::SqlitePreferences::Open(path);
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopened->IsSaving());
    EXPECT_EQ(reopened->GetString("players/0/name"), "Ada");
    EXPECT_FALSE(reopened->HasKey("players/1/name"));
}

// A store in the older rollback-journal mode that another program holds
// exclusively cannot even be read: the game must not start it as a first run
// nor ever write it, and it says it is not saving.
TEST(SqlitePreferencesLockTest, ARollbackJournalStoreLockedAtStartIsLeftAloneAndTheRunIsNotSaved)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        // Builds the table by hand with the columns the rows further down are written in, but in
        // the rollback mode. The block closes this connection before the lock is taken.
        OtherConnection setup(path);
        ASSERT_TRUE(setup.Run("PRAGMA journal_mode=DELETE; CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, "
                              "kind INTEGER NOT NULL, value); INSERT INTO preferences VALUES ('misc/numappstarts', 1, 9)"));
    }
    OtherConnection other(path);
    // In rollback mode an exclusive transaction shuts out readers too, unlike the immediate one in
    // the tests above.
    ASSERT_TRUE(other.Run("BEGIN EXCLUSIVE"));
    LogCapture log;
    auto prefs = engine::OpenPreferencesStore(dir.path, "halcyra.db");
    ASSERT_TRUE(prefs);
    EXPECT_FALSE(prefs->IsSaving());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("locked"), std::string::npos) << log.lines[0];
    // The write a first run would make. If it reached the file, the stored 9 would become 1, which
    // the last line rules out.
    prefs->SetInt("misc/numappstarts", 1);
    prefs.reset();
    ASSERT_TRUE(other.Run("COMMIT"));
    EXPECT_EQ(other.Rows(), (std::vector<std::string> { "misc/numappstarts=9" }));
}

// --- What the file holds ---

// An index that lost its rows passes the quick check but not the full one;
// a store accepting it would show rows it cannot find again and write each
// key a second time.
TEST(SqlitePreferencesTest, AStoreWhoseIndexIsBrokenIsKeptAsideAndNoKeyIsEverDuplicated)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(prefs);
        prefs->SetString("players/0/name", "Ada");
        prefs->SetString("settings/language", "es");
    }
    {
        // Point the primary key's index at an empty tree.
        OtherConnection other(path);
        // In defensive mode SQLite refuses direct changes to its schema table, which the swap
        // below depends on.
        ASSERT_EQ(sqlite3_db_config(other.db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr), SQLITE_OK);
        // The condition 0 holds for no row, so this index has a valid tree without entries.
        ASSERT_TRUE(other.Run("CREATE INDEX empty ON preferences(key) WHERE 0"));
        std::string indexRoot, emptyRoot;
        ASSERT_EQ(QueryFirst(other.db, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_preferences_1'",
                             indexRoot),
                  SQLITE_OK);
        ASSERT_EQ(QueryFirst(other.db, "SELECT rootpage FROM sqlite_master WHERE name = 'empty'", emptyRoot), SQLITE_OK);
        // QueryFirst also returns SQLITE_OK when no row was found. An empty page number here would
        // mean that the primary key's index does not have the name asked for.
        ASSERT_FALSE(indexRoot.empty());
        // The two trees change places, so no page is left unused.
        const std::string swap = "PRAGMA writable_schema=ON; "
                                 "UPDATE sqlite_master SET rootpage = " + emptyRoot
            + " WHERE name = 'sqlite_autoindex_preferences_1'; "
              "UPDATE sqlite_master SET rootpage = " + indexRoot + " WHERE name = 'empty'; "
              "PRAGMA writable_schema=OFF";
        ASSERT_TRUE(other.Run(swap.c_str()));
    }
    {
        // A new connection reads the changed schema from the file, while the one that made the
        // change may still hold the old one in memory.
        OtherConnection check(path);
        std::string quick;
        ASSERT_EQ(QueryFirst(check.db, "PRAGMA quick_check", quick), SQLITE_OK);
        // Proves that the damage is of the kind meant here: if the quick check complained, the
        // test would not show that the store looks more closely.
        ASSERT_EQ(quick, "ok");
    }
    LogCapture log;
    engine::SqlitePreferences::OpenResult result {};
    auto prefs = engine::SqlitePreferences::Open(path, &result);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(result, engine::SqlitePreferences::OpenResult::RecoveredCorrupt);
    EXPECT_EQ(FilesStartingWith(dir.path, "halcyra.db.corrupt-").size(), 1u);
    // Two writes to one key: with an index that cannot find the first row, the second write would
    // add another. The file must end with the single row "Cy".
    prefs->SetString("players/0/name", "Bea");
    prefs->SetString("players/0/name", "Cy");
    prefs.reset();
    OtherConnection after(path);
    std::string check;
    ASSERT_EQ(QueryFirst(after.db, "PRAGMA integrity_check", check), SQLITE_OK);
    EXPECT_EQ(check, "ok");
    EXPECT_EQ(after.Rows(), (std::vector<std::string> { "players/0/name=Cy" }));
}

TEST(SqlitePreferencesTest, RowsOfTheWrongKindOrRangeAreKeysThatReadAsDefaultsAndStayUntouched)
{
    TempDir dir;
    const std::string path = dir.File("halcyra.db");
    {
        auto prefs = engine::SqlitePreferences::Open(path);
        ASSERT_TRUE(prefs);
        prefs->SetString("settings/language", "es");
    }
    {
        OtherConnection other(path);
        // Four rows the store's own setters would not write: a number too large for an int, text
        // under the number kind, a number under the text kind, and an unknown kind with no value.
        ASSERT_TRUE(other.Run("INSERT INTO preferences VALUES ('usercards/3/year', 1, 1000000000000);"
                              "INSERT INTO preferences VALUES ('usercards/4/year', 1, 'text in a number');"
                              "INSERT INTO preferences VALUES ('usercards/5/year', 0, 1969);"
                              "INSERT INTO preferences VALUES ('usercards/6/year', 7, NULL);"));
    }
    auto prefs = engine::SqlitePreferences::Open(path);
    ASSERT_TRUE(prefs);
    for (const char* key : { "usercards/3/year", "usercards/4/year", "usercards/5/year", "usercards/6/year" }) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(prefs->HasKey(key));
        // The value is neither cut to size nor converted: 1000000000000 reads as the default 1,
        // and 1969 under the wrong kind reads as 1 too.
        EXPECT_EQ(prefs->GetInt(key, 1), 1);
        EXPECT_EQ(prefs->GetString(key, "d"), "d");
    }
    // All four unreadable rows are still listed as keys; the language key lies outside the prefix.
    EXPECT_EQ(prefs->KeysWithPrefix("usercards/").size(), 4u);
    // A write to another key, followed by a close, must leave the odd rows exactly as they were,
    // which the comparison with the file below checks.
    prefs->SetString("settings/language", "fr");
    prefs.reset();
    OtherConnection after(path);
    EXPECT_EQ(after.Rows(), (std::vector<std::string> { "settings/language=fr", "usercards/3/year=1000000000000",
                                                        "usercards/4/year=text in a number", "usercards/5/year=1969",
                                                        "usercards/6/year=NULL" }));
}

}
