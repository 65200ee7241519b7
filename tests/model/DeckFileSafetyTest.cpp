// Deck files and the store's file: an export replaces only a regular file
// through a temporary file of its own, a refused import leaves the store's
// file byte for byte, and the command-line import waits for a store another
// program holds for a moment, in either journal mode.
#include "ModelTestSupport.h"

#include "engine/sqlite/SqlitePreferences.h"
#include "model/UserCardDeckFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Reads the file unchanged, without any line-end conversion. A file that cannot be opened gives an
// empty string, so a comparison with known content fails as it should.
std::string Bytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Gives each test a folder of its own and the services of the base fixture. Tests that need a
// store on disk install it for a while and put the base's prefs back.
class DeckFileSafetyTest : public modeltest::ServicesFixture {
protected:
    DeckFileSafetyTest()
    {
        // The process id and the test's name keep apart runs that happen at the same time. A
        // folder left by an earlier process with the same id is removed first.
        dir = fs::temp_directory_path()
            / ("halcyra-deck-safety-" + std::to_string(getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~DeckFileSafetyTest() override
    {
        // A failed ASSERT can leave a test while the services still point to a store that was
        // local to it. Putting the fixture's prefs back here keeps later teardown from using a
        // destroyed object.
        engine::Services::InstallPrefs(&prefs);
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to be the same each
        // time.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

TEST_F(DeckFileSafetyTest, AnExportReplacesOnlyARegularFileAndTouchesNoOtherFile)
{
    StoreUserCard(0, "One", 1900);
    struct Case {
        const char* name;
        // Makes what stands at the target (nothing at all when it does nothing).
        std::function<void(const fs::path& target)> make;
        bool written;
    };
    // Only an empty place or a plain file may be written. A link is refused even when it leads to
    // a regular file, because what counts is the target itself and not what it points to.
    const Case cases[] = {
        { "nothing there yet", [](const fs::path&) { }, true },
        { "a regular file", [](const fs::path& t) { std::ofstream(t) << "old"; }, true },
        { "a link to a character device", [](const fs::path& t) { fs::create_symlink("/dev/null", t); }, false },
        { "a link to a regular file", [](const fs::path& t) {
              std::ofstream(t.string() + "-real") << "real";
              fs::create_symlink(t.string() + "-real", t);
          },
          false },
        { "a folder", [](const fs::path& t) { fs::create_directory(t); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path target = dir / (std::string(c.name) + ".tsv");
        c.make(target);
        // A file of the player's own with the name an old export used.
        std::ofstream(target.string() + ".part") << "mine";
        std::string error;
        std::optional<int> written = UserCardDeckFile::ExportFile(target.string(), error);
        EXPECT_EQ(written.has_value(), c.written) << error;
        if (c.written) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            // Parsing the result shows that the old content is gone and that the new file is
            // complete, with the one card stored above.
            EXPECT_EQ(UserCardDeckFile::Parse(Bytes(target)).cards.size(), 1u);
        } else {
            EXPECT_NE(error.find(target.string()), std::string::npos) << error;
            // symlink_status looks at the link and does not follow it. Had the export put a new
            // file in the link's place, this would see a regular file.
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(target)));
        }
        EXPECT_EQ(Bytes(target.string() + ".part"), "mine");
    }
    // Nothing but the targets, the player's files and the links' own files.
    for (const std::string& name : Names())
        EXPECT_EQ(name.find(".halcyra-part-"), std::string::npos) << name;

    // The device itself, as a target: refused, and the command says so.
    std::ostringstream out, err;
    EXPECT_EQ(UserCardDeckFile::RunExportCommand("/dev/null", out, err), 1);
    EXPECT_NE(err.str().find("/dev/null"), std::string::npos) << err.str();
    // A user allowed to write in /dev could really replace the device by a rename, so its kind is
    // checked after the refusal.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(DeckFileSafetyTest, AnExportRemovesWhatAKilledExportLeftButNotOneBeingWritten)
{
    StoreUserCard(0, "One", 1900);
    fs::path target = dir / "cards.tsv";
    // The names differ in one point each: six characters after the marker make an export's own
    // temporary name, and "toolong" has seven.
    fs::path orphan = dir / "cards.tsv.halcyra-part-a1B2c3";
    fs::path young = dir / "cards.tsv.halcyra-part-Z9y8X7";
    fs::path other = dir / "cards.tsv.halcyra-part-toolong";
    for (const fs::path& p : { orphan, young, other })
        std::ofstream(p) << "half";
    // Two files are made an hour old and the third stays new. The export must look at both name
    // and age: the new one is spared for its age, the seven-character one only for its name.
    fs::last_write_time(orphan, fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::last_write_time(other, fs::file_time_type::clock::now() - std::chrono::hours(1));
    std::string error;
    ASSERT_TRUE(UserCardDeckFile::ExportFile(target.string(), error)) << error;
    EXPECT_FALSE(fs::exists(orphan));
    EXPECT_TRUE(fs::exists(young)) << "another export may be writing it";
    EXPECT_TRUE(fs::exists(other)) << "not a name an export makes";
}

TEST_F(DeckFileSafetyTest, ARefusedImportLeavesTheStoreFileByteForByte)
{
    const fs::path path = dir / "halcyra.db";
    {
        // The inner block closes the store before its bytes are read. The fixture's prefs go back
        // first, so the services never point to a closed store.
        auto file = engine::SqlitePreferences::Open(path.string());
        engine::Services::InstallPrefs(file.get());
        StoreUserCard(0, "One", 1900);
        UserCardStore::StoreCounts();
        engine::Services::InstallPrefs(&prefs);
    }
    const std::string before = Bytes(path);
    struct stat was {};
    ASSERT_EQ(stat(path.c_str(), &was), 0);
    // File times move in steps of some milliseconds on common systems. Without the pause, a
    // rewrite could get the same time as the first write and go unnoticed.
    usleep(20 * 1000);
    std::string bad = (dir / "bad.tsv").string();
    // The first line is the same as in a good deck; the card line has three fields where the deck
    // in the next test has five. The refusal therefore comes while the cards are read.
    std::ofstream(bad) << "halcyra-user-cards\t1\n1900\tbook\tA\n";
    {
        auto file = engine::SqlitePreferences::Open(path.string());
        engine::Services::InstallPrefs(file.get());
        std::ostringstream out, err;
        EXPECT_EQ(UserCardDeckFile::RunImportCommand(bad, out, err), 1);
        engine::Services::InstallPrefs(&prefs);
    }
    struct stat now {};
    ASSERT_EQ(stat(path.c_str(), &now), 0);
    // The bytes and the time are both needed: writing the same content again would change only the
    // time.
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(now.st_mtim.tv_nsec, was.st_mtim.tv_nsec);
    EXPECT_EQ(now.st_mtim.tv_sec, was.st_mtim.tv_sec);
}

TEST_F(DeckFileSafetyTest, TheCommandLineImportWaitsForALockHeldForHalfASecond)
{
    struct Mode {
        const char* name;
        const char* setup;
        const char* hold;
    };
    // In write-ahead mode BEGIN IMMEDIATE blocks other writers while readers go on. With a
    // rollback journal BEGIN EXCLUSIVE shuts out readers too, so there even the first read of the
    // store has to wait.
    const Mode modes[] = {
        { "write-ahead log", "PRAGMA journal_mode=WAL", "BEGIN IMMEDIATE" },
        { "rollback journal", "PRAGMA journal_mode=DELETE", "BEGIN EXCLUSIVE" },
    };
    std::string deck = (dir / "deck.tsv").string();
    std::ofstream(deck) << "halcyra-user-cards\t1\n1969\tbook\tSpace\tMoon\tyes\n";
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        const fs::path path = dir / (std::string(mode.name) + ".db");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, mode.setup, nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other,
                               "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                               "INSERT INTO preferences VALUES ('misc/numappstarts', 1, 3)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, mode.hold, nullptr, nullptr, nullptr), SQLITE_OK);
        // Lets the lock go after half a second while the main thread is opening and importing. The
        // main thread leaves this connection alone until the join, so one thread uses it at a
        // time.
        std::thread letGo([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        // What the command line does: open waiting as long as an import may.
        auto file = engine::SqlitePreferences::Open(path.string(), nullptr, nullptr,
                                                    UserCardDeckFile::IMPORT_LOCK_WAIT_MS);
        ASSERT_TRUE(file);
        // The wait for changes is set apart from the wait given to Open. The lock may still be
        // held when the import begins to write, so both get the import's limit.
        file->SetChangeLockWaitMs(UserCardDeckFile::IMPORT_LOCK_WAIT_MS);
        engine::Services::InstallPrefs(file.get());
        std::ostringstream out, err;
        EXPECT_EQ(UserCardDeckFile::RunImportCommand(deck, out, err), 0) << err.str();
        EXPECT_EQ(UserCardStore::GetNumCards(), 1);
        engine::Services::InstallPrefs(&prefs);
        // The thread must be done with its COMMIT before the connection it uses is closed.
        letGo.join();
        file.reset();
        sqlite3_close(other);
        // A fresh store reads what is really in the file. The card shows that the import was
        // written, and the old number 3 that it left other entries alone.
        auto reopened = engine::SqlitePreferences::Open(path.string());
        EXPECT_EQ(reopened->GetString("usercards/0/description"), "Moon");
        EXPECT_EQ(reopened->GetInt("misc/numappstarts"), 3);
    }
}

}
