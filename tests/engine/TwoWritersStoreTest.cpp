// Two stores on one lasting copy (two games on one file, two tabs of one
// page): every change either makes survives the other's, each reads what the
// other wrote, and nothing is read from the file before it is asked for.
#include "engine/sqlite/SqlitePreferences.h"
#include "engine/web/WebPreferences.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The test parameter: it decides whether SharedCopy opens its stores on a database file or on a
// string held in memory.
enum class Backend { Sqlite, Web };

// One lasting copy and the stores opened on it.
class SharedCopy {
public:
    // Each copy starts on an empty directory, and with no stored text for the web backend.
    explicit SharedCopy(Backend backend) : backend(backend)
    {
        // The process id keeps test programs running side by side apart, and the serial number
        // keeps copies within one process apart.
        dir = fs::temp_directory_path() / ("halcyra-two-writers-" + std::to_string(getpid()) + "-"
                                           + std::to_string(++serial));
        // Process ids come round again, so a directory left by an earlier run could bring old keys
        // into this one.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // A copy must outlive its stores: the web callbacks use its members through this. The tests
    // declare it first, so it is destroyed last.
    ~SharedCopy() { fs::remove_all(dir); }

    // Each call makes a separate store on the same file or the same string, so two stores meet
    // only through the lasting copy.
    std::unique_ptr<engine::Preferences> Open()
    {
        if (backend == Backend::Sqlite)
            return engine::SqlitePreferences::Open((dir / "halcyra.db").string());
        engine::WebPreferences::Storage storage;
        // With nothing written yet, has is false and the text empty, which differs from a stored
        // empty text, where has is true.
        storage.read = [this](bool& has, bool& failed) {
            failed = false;
            has = stored.has_value();
            return stored.value_or("");
        };
        // A write replaces the whole text, so a store that wrote from an outdated picture would
        // wipe out the other's keys.
        storage.write = [this](const std::string& text) {
            stored = text;
            ++writes;
            return true;
        };
        // The page's count of storage events (its own writes counted too:
        // reading an unchanged value again changes nothing).
        storage.outsideChanges = [this] { return writes; };
        return std::make_unique<engine::WebPreferences>(storage, "halcyra-preferences");
    }

    Backend backend;
    fs::path dir;
    // The web backend's lasting copy, shared by the stores through their callbacks and without a
    // value until the first write.
    std::optional<std::string> stored;
    // Goes up at each web write, whichever store made it.
    unsigned writes = 0;
    static inline int serial = 0;
};

// What another frame does for a store: look for other writers' changes.
void NextFrame(engine::Preferences& store) { store.RetryPendingWrites(); }

// A count kept in the store, moved by one in a transaction, as the roster
// and the card list move theirs.
void AddOne(engine::Preferences& store, const std::string& key)
{
    // The transaction opens before the count is read: a sum made from a number read earlier would
    // lose a step the other store had made.
    engine::PreferencesTransaction transaction(store);
    store.SetInt(key, store.GetInt(key, 0) + 1);
    // Without this the destructor would roll the new count back.
    transaction.Commit();
}

// The two stores are closed after run, and a third one is compared with expected. The keys in
// expected stand in the order the check collects them: players/, then settings/, then usercards/.
struct Scenario {
    const char* name;
    // a and b are two stores on one copy; both may have read before.
    std::function<void(engine::Preferences& a, engine::Preferences& b)> run;
    // What a store opened afterwards reads.
    std::vector<std::pair<std::string, std::string>> expected;
};

const Scenario SCENARIOS[] = {
    { "each adds its own key",
      [](engine::Preferences& a, engine::Preferences& b) {
          a.SetString("players/0/name", "Ada");
          b.SetString("players/1/name", "Bea");
      },
      { { "players/0/name", "Ada" }, { "players/1/name", "Bea" } } },
    { "a count both read, then each moves in a transaction",
      [](engine::Preferences& a, engine::Preferences& b) {
          // Both stores read 0 first, so each may remember it. The additions must still give 1, 2
          // and 3; if b added to its remembered 0, one step would be lost.
          EXPECT_EQ(a.GetInt("usercards/count", 0), 0);
          EXPECT_EQ(b.GetInt("usercards/count", 0), 0);
          AddOne(a, "usercards/count");
          AddOne(b, "usercards/count");
          AddOne(a, "usercards/count");
      },
      { { "usercards/count", "3" } } },
    { "a key one deletes is gone for the other at its next frame",
      [](engine::Preferences& a, engine::Preferences& b) {
          a.SetString("players/2/name", "Cy");
          // Outside a transaction, b takes up the change at its frame.
          NextFrame(b);
          EXPECT_EQ(b.GetString("players/2/name"), "Cy");
          a.DeleteKey("players/2/name");
          NextFrame(b);
          EXPECT_FALSE(b.HasKey("players/2/name"));
          EXPECT_TRUE(b.KeysWithPrefix("players/").empty());
          // b writes after the deletion, so a store that saved its old picture along with the new
          // key would bring Cy back and fail the key comparison.
          b.SetString("settings/language", "fr");
      },
      { { "settings/language", "fr" } } },
    { "a transaction reads what the other wrote without waiting for a frame",
      [](engine::Preferences& a, engine::Preferences& b) {
          // b asks for the missing key first, so a remembered absence has to be dropped when the
          // transaction begins.
          EXPECT_FALSE(b.HasKey("players/0/name"));
          a.SetString("players/0/name", "Ada");
          engine::PreferencesTransaction transaction(b);
          EXPECT_EQ(b.KeysWithPrefix("players/").size(), 1u);
          // The value written depends on what b reads here: had it missed the other's key, "lost
          // Ada" would reach the lasting copy and differ from the expected "Bea".
          b.SetString("players/1/name", b.HasKey("players/0/name") ? "Bea" : "lost Ada");
          transaction.Commit();
      },
      { { "players/0/name", "Ada" }, { "players/1/name", "Bea" } } },
    { "a rolled back transaction leaves the other's changes alone",
      [](engine::Preferences& a, engine::Preferences& b) {
          a.SetInt("settings/numrounds", 5);
          {
              // Destroyed at the brace without a commit, so the 9 must vanish from b's own memory
              // as well as from the lasting copy.
              engine::PreferencesTransaction abandoned(b);
              b.SetInt("settings/numrounds", 9);
          }
          NextFrame(b);
          EXPECT_EQ(b.GetInt("settings/numrounds"), 5);
      },
      { { "settings/numrounds", "5" } } },
};

// Turns a string or an integer into text, so that expected values can be written as strings alone.
std::string Shown(engine::Preferences& store, const std::string& key)
{
    if (!store.HasKey(key))
        return "(none)";
    // The odd default marks a value that is no string: when it comes back, the key is read as an
    // integer. A count of 3 is thus shown as "3".
    std::string text = store.GetString(key, "\x01");
    return text != "\x01" ? text : std::to_string(store.GetInt(key));
}

class TwoWritersStoreTest : public ::testing::TestWithParam<Backend> { };

TEST_P(TwoWritersStoreTest, EveryChangeOfEitherSurvivesTheOther)
{
    for (const Scenario& scenario : SCENARIOS) {
        SCOPED_TRACE(scenario.name);
        // A new copy for each scenario, so no key is carried over from the one before.
        SharedCopy copy(GetParam());
        {
            // Both stores are gone at the end of this block, so the checks below see only what
            // reached the lasting copy.
            auto a = copy.Open();
            auto b = copy.Open();
            ASSERT_TRUE(a && b);
            scenario.run(*a, *b);
        }
        auto after = copy.Open();
        std::vector<std::string> keys;
        for (const char* prefix : { "players/", "settings/", "usercards/" })
            for (std::string& key : after->KeysWithPrefix(prefix))
                keys.push_back(std::move(key));
        std::vector<std::string> expectedKeys;
        for (const auto& [key, value] : scenario.expected) {
            expectedKeys.push_back(key);
            EXPECT_EQ(Shown(*after, key), value) << key;
        }
        // Comparing the whole lists also catches a key that should be gone, which the value checks
        // above would pass over.
        EXPECT_EQ(keys, expectedKeys);
    }
}

TEST_P(TwoWritersStoreTest, TheOtherWritersChangeIsCountedForTheScreensToReadAgain)
{
    SharedCopy copy(GetParam());
    auto a = copy.Open();
    auto b = copy.Open();
    // Changes are measured from here, so the test does not depend on where the count starts.
    unsigned before = b->GetOutsideChangeCount();
    b->SetString("players/0/name", "Bea");
    NextFrame(*b);
    // On the web backend b's write raises outsideChanges too, so b has to notice that the text it
    // reads again is its own.
    EXPECT_EQ(b->GetOutsideChangeCount(), before) << "its own write is no outside change";
    a->SetString("players/0/name", "Ada");
    NextFrame(*b);
    // Only a rise is asked for: how far one change moves the count is left open.
    EXPECT_GT(b->GetOutsideChangeCount(), before);
    EXPECT_EQ(b->GetString("players/0/name"), "Ada");
}

INSTANTIATE_TEST_SUITE_P(Backends, TwoWritersStoreTest, ::testing::Values(Backend::Sqlite, Backend::Web),
                         [](const auto& info) { return info.param == Backend::Sqlite ? "Sqlite" : "Web"; });

// --- The file store reads on demand ---

TEST(SqliteReadThroughTest, OpeningReadsNoRowAndKeepsOnlyABoundedNumberInMemory)
{
    SharedCopy copy(Backend::Sqlite);
    {
        auto store = copy.Open();
        engine::PreferencesTransaction fill(*store);
        // Three times the bound, so the reads further down cannot all stay in memory.
        for (int i = 0; i < 3 * static_cast<int>(engine::SqlitePreferences::CACHE_MAX_ENTRIES); ++i)
            store->SetInt("usercards/" + std::to_string(i) + "/year", 1000 + i);
        fill.Commit();
    }
    // Opened directly instead of through the copy, to keep the concrete type that gives the cache
    // count.
    auto opened = engine::SqlitePreferences::Open((copy.dir / "halcyra.db").string());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->GetNumCachedValues(), 0u);
    // Row 5 holds 1005, and 1005 - 1000 - 5 is 0, so right values add nothing to the sum.
    long long sum = 0;
    for (int i = 0; i < 3 * static_cast<int>(engine::SqlitePreferences::CACHE_MAX_ENTRIES); ++i)
        sum += opened->GetInt("usercards/" + std::to_string(i) + "/year") - 1000 - i;
    EXPECT_EQ(sum, 0);
    EXPECT_LE(opened->GetNumCachedValues(), engine::SqlitePreferences::CACHE_MAX_ENTRIES);
    // The closing slash matters: "usercards/1/" matches the year of card 1 but not
    // "usercards/10/year".
    EXPECT_EQ(opened->KeysWithPrefix("usercards/1/").size(), 1u);
    // The listing must be complete although memory holds at most a third of the rows.
    EXPECT_EQ(opened->KeysWithPrefix("usercards/").size(), 3 * engine::SqlitePreferences::CACHE_MAX_ENTRIES);
}

// Reads in binary, so no byte is translated on the way; a file that cannot be opened gives an
// empty string.
std::string Bytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(SqliteReadThroughTest, ARunThatChangesNothingLeavesTheFileByteForByte)
{
    SharedCopy copy(Backend::Sqlite);
    const fs::path file = copy.dir / "halcyra.db";
    {
        auto store = copy.Open();
        store->SetString("players/0/name", "Ada");
    }
    const std::string before = Bytes(file);
    struct stat was {};
    ASSERT_EQ(stat(file.c_str(), &was), 0);
    // Time passes before the second run, so a rewrite would show in the file's modification time.
    usleep(20 * 1000);
    {
        auto store = copy.Open();
        EXPECT_TRUE(store->IsSaving());
        EXPECT_EQ(store->GetString("players/0/name"), "Ada");
        // Committing a transaction without changes must not touch the file either.
        engine::PreferencesTransaction nothing(*store);
        nothing.Commit();
        NextFrame(*store);
    }
    struct stat now {};
    ASSERT_EQ(stat(file.c_str(), &now), 0);
    EXPECT_EQ(Bytes(file), before);
    // A rewrite with the same bytes would pass the comparison above; the modification time gives
    // it away.
    EXPECT_EQ(now.st_mtim.tv_sec, was.st_mtim.tv_sec);
    EXPECT_EQ(now.st_mtim.tv_nsec, was.st_mtim.tv_nsec);
}

// --- The browser store reads entry by entry ---

struct StoredText {
    const char* name;
    std::string text;
    // Keys readable afterwards with their values; the unreadable key.
    std::vector<std::pair<std::string, std::string>> readable;
    std::string unreadable;
};

// Length in bytes, a colon, then the text: "Ada" becomes "3:Ada". With the length in front, the
// text may itself hold colons or line ends.
std::string Piece(const std::string& s) { return std::to_string(s.size()) + ":" + s; }
// A kind letter, the key, the value and a line end: 'S', "players/0/name" and "Ada" give
// "S14:players/0/name3:Ada".
std::string Record(char kind, const std::string& key, const std::string& value)
{
    return std::string(1, kind) + Piece(key) + Piece(value) + "\n";
}
const std::string HEADER = "halcyra-preferences 1\n";

TEST(WebStoreEntriesTest, AnUnreadableValueHidesNothingElseAndIsWrittenBackAsItWas)
{
    // The twenty digits exceed a signed 64-bit integer. The bad record stands between good ones or
    // ahead of them, so reading has to go on past it.
    const StoredText cases[] = {
        { "an integer of twenty digits among players",
          HEADER + Record('S', "players/0/name", "Ada") + Record('I', "misc/numappstarts", "12345678901234567890")
              + Record('S', "players/1/name", "Bea"),
          { { "players/0/name", "Ada" }, { "players/1/name", "Bea" } },
          "misc/numappstarts" },
        { "a number with letters before a user card",
          HEADER + Record('I', "hiscores/solostandard", "12a") + Record('S', "usercards/0/description", "Moon")
              + Record('I', "usercards/0/year", "1969"),
          { { "usercards/0/description", "Moon" }, { "usercards/0/year", "1969" } },
          "hiscores/solostandard" },
        { "an empty number",
          HEADER + Record('I', "settings/numrounds", "") + Record('S', "settings/language", "fr"),
          { { "settings/language", "fr" } },
          "settings/numrounds" },
    };
    for (const StoredText& c : cases) {
        SCOPED_TRACE(c.name);
        // The store writes to this copy, leaving c.text as it was for the comparison below.
        std::optional<std::string> stored = c.text;
        engine::WebPreferences::Storage storage;
        storage.read = [&](bool& has, bool& failed) {
            failed = false;
            has = stored.has_value();
            return stored.value_or("");
        };
        storage.write = [&](const std::string& text) {
            stored = text;
            return true;
        };
        // Must exist before the store, as the message is expected from the constructor.
        enginetest::LogCapture log;
        engine::WebPreferences store(storage, "halcyra-preferences");
        EXPECT_TRUE(store.IsSaving());
        EXPECT_EQ(log.lines.size(), 1u);
        for (const auto& [key, value] : c.readable)
            EXPECT_EQ(Shown(store, key), value) << key;
        // The key counts as present, yet both typed reads fall back to the caller's default.
        EXPECT_TRUE(store.HasKey(c.unreadable));
        EXPECT_EQ(store.GetInt(c.unreadable, -7), -7);
        EXPECT_EQ(store.GetString(c.unreadable, "d"), "d");

        // The next save keeps the text it could not read.
        store.SetString("settings/sound", "no");
        // The search lands on the key's length, and one step back is the kind letter. The next
        // line cuts after the first line end, which for the third case leaves
        // "I18:settings/numrounds0:" and its line end.
        std::string unreadableRecord = c.text.substr(c.text.find(Piece(c.unreadable)) - 1);
        unreadableRecord = unreadableRecord.substr(0, unreadableRecord.find('\n') + 1);
        EXPECT_NE(stored->find(unreadableRecord), std::string::npos) << *stored;
        // A second store reads the text just written, so the good values and the unreadable key
        // must survive a full round trip.
        engine::WebPreferences reopened(storage, "halcyra-preferences");
        for (const auto& [key, value] : c.readable)
            EXPECT_EQ(Shown(reopened, key), value) << key;
        EXPECT_EQ(reopened.GetString("settings/sound"), "no");
        EXPECT_TRUE(reopened.HasKey(c.unreadable));
    }
}

}
