// The game on a real store file that another program holds locked while the
// player edits the roster: nothing of a change reaches the file half-done, the
// screen's roster is kept, the player is told once, and the whole roster is
// written when the lock is let go.
#include "model/ModelTestSupport.h"

#include "game/HalcyraApp.h"

#include "engine/sqlite/SqlitePreferences.h"
#include "framework/util/VestrelColorTools.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class StoreContentionTest : public modeltest::StartedAppFixture<HalcyraApp> {
protected:
    StoreContentionTest()
    {
        dir = fs::temp_directory_path() / ("halcyra-contention-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "halcyra.db").string();
        file = engine::SqlitePreferences::Open(path);
        engine::Services::InstallPrefs(file.get());
    }
    ~StoreContentionTest() override
    {
        app.reset();
        engine::Services::InstallPrefs(&prefs);
        file.reset();
        if (other)
            sqlite3_close_v2(other);
        fs::remove_all(dir);
    }
    void Hold()
    {
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void LetGo() { ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }
    // The roster names as the file holds them, read by another connection.
    std::vector<std::string> FileRoster()
    {
        std::vector<std::string> names;
        sqlite3* reader = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
        for (int i = 0;; ++i) {
            sqlite3_stmt* statement = nullptr;
            std::string key = "players/" + std::to_string(i) + "/name";
            sqlite3_prepare_v2(reader, "SELECT value FROM preferences WHERE key = ?1", -1, &statement, nullptr);
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            bool found = sqlite3_step(statement) == SQLITE_ROW;
            if (found)
                names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            sqlite3_finalize(statement);
            if (!found)
                break;
        }
        sqlite3_close_v2(reader);
        return names;
    }

    fs::path dir;
    std::string path;
    std::unique_ptr<engine::SqlitePreferences> file;
    sqlite3* other = nullptr;
};

TEST_F(StoreContentionTest, RosterEditsUnderAHeldLockAreKeptWholeAndWrittenOnceItIsFree)
{
    StartApp();
    for (const char* name : { "P0", "P1", "P2", "P3" })
        Config().AddPlayer(Player(name, Player::GetAvailableColor(static_cast<int>(Config().GetPlayers().size()))));
    ASSERT_EQ(FileRoster(), (std::vector<std::string> { "P0", "P1", "P2", "P3" }));
    app->Update();
    EXPECT_TRUE(device.toasts.empty());

    Hold();
    Config().RemovePlayer(1);
    Config().AddPlayer(Player("P4", Player::GetAvailableColor(1)));
    // The file still holds the roster from before, whole; the game shows the new one.
    EXPECT_EQ(FileRoster(), (std::vector<std::string> { "P0", "P1", "P2", "P3" }));
    EXPECT_FALSE(file->IsSaving());
    for (int frame = 0; frame < 3; ++frame)
        app->Update();
    EXPECT_EQ(device.toasts, std::vector<std::string> { "Your changes are not being saved" });

    LetGo();
    usleep((engine::SqlitePreferences::RETRY_INTERVAL_MS + 50) * 1000);
    file->RetryPendingWrites();
    app->Update();
    EXPECT_EQ(FileRoster(), (std::vector<std::string> { "P0", "P2", "P3", "P4" }));
    EXPECT_EQ(device.toasts.back(), "Your changes are being saved again");

    // What the next run loads is what this run showed.
    Config().LoadFromPreferences();
    std::vector<std::string> shown;
    for (const Player& player : Config().GetPlayers())
        shown.push_back(player.GetName());
    EXPECT_EQ(shown, FileRoster());
}

}
