// The application's debug log holds every line of the process: the engine's
// (even from before the application object existed), the framework's and the
// game model's, each once and in the order they were written.
#include "engine/Log.h"
#include "engine/NullDevice.h"
#include "engine/Services.h"
#include "engine/sqlite/SqlitePreferences.h"
#include "game/HalcyraApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string MakeTempDir()
{
    std::string pattern = (fs::temp_directory_path() / "halcyra-log-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? made : "";
}

// Index of the first line that starts with `prefix`; -1 when none does.
int FindLine(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

class ProcessLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = MakeTempDir();
        ASSERT_FALSE(dir.empty());
        engine::Services::InstallDevice(&device);
    }
    void TearDown() override
    {
        app.reset();
        engine::Services::InstallPrefs(nullptr);
        engine::Services::InstallDevice(nullptr);
        prefs.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::string dir;
    engine::NullDevice device;
    std::unique_ptr<engine::SqlitePreferences> prefs;
    std::unique_ptr<HalcyraApp> app;
};

TEST_F(ProcessLogTest, EngineFrameworkAndModelLinesAllReachTheAppsLog)
{
    // 1. As the entry point does: keep the early lines, then open a store whose
    // file is not a database. The engine logs its recovery before any app exists.
    engine::KeepEarlyLines();
    const std::string path = (fs::path(dir) / "prefs.db").string();
    std::ofstream(path) << "this is not a database, just some words in a file";
    prefs = engine::SqlitePreferences::Open(path);
    ASSERT_NE(prefs, nullptr);
    engine::Services::InstallPrefs(prefs.get());

    // 2. A stored player whose colour is not a colour text: the framework's colour
    // parser complains, then the model's configuration gives the player a colour.
    prefs->SetString(HalcyraApp::GetPlayerNameKey(0), "Ana");
    prefs->SetString(HalcyraApp::GetPlayerColorKey(0), "zzzzzz");

    app = std::make_unique<HalcyraApp>();
    ASSERT_TRUE(app->Awake());
    app->Start();
    // 3. A line of the engine's after the app exists, at a level stderr hides.
    engine::Log(engine::LogLevel::Debug, "[Engine] frame 1 drawn");

    const std::vector<std::string>& lines = app->GetDebugLogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], VestrelApp::CREATION_LOG_LINE);
    const int store = FindLine(lines, "Preferences: " + path + " was unreadable");
    const int colourText = FindLine(lines, "VestrelColorTools. Not a colour text: zzzzzz");
    const int playerColour = FindLine(lines, "MatchConfig. Player 0 has no colour stored");
    const int frame = FindLine(lines, "[Engine] frame 1 drawn");
    EXPECT_GT(store, 0) << app->GetLogContents();
    EXPECT_GT(colourText, store);
    EXPECT_GT(playerColour, colourText);
    EXPECT_EQ(frame, static_cast<int>(lines.size()) - 1);
    // Each line once: the early line is not repeated by the live listener.
    for (const std::string& line : lines)
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
}

TEST_F(ProcessLogTest, AGoneAppHearsNothingAndTheNextOneStartsClean)
{
    engine::Services::InstallPrefs(nullptr);
    auto memoryPrefs = engine::SqlitePreferences::Open((fs::path(dir) / "ok.db").string());
    ASSERT_NE(memoryPrefs, nullptr);
    engine::Services::InstallPrefs(memoryPrefs.get());
    {
        HalcyraApp first;
        ASSERT_TRUE(first.Awake());
        first.Start();
        engine::Log("for the first");
        EXPECT_EQ(first.GetDebugLogLines().back(), "for the first");
    }
    // No app: the line goes to stderr only, and nothing is left listening.
    engine::Log("for nobody");
    HalcyraApp second;
    ASSERT_TRUE(second.Awake());
    second.Start();
    EXPECT_EQ(second.GetLogContents(), VestrelApp::CREATION_LOG_LINE);
    engine::Services::InstallPrefs(nullptr);
}

}
