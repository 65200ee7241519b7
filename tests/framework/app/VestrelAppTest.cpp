// The application object: creation, first start on fresh and updated
// installations, the mirrored settings, the per-frame width check and links.
#include "engine/MemoryPreferences.h"
#include "framework/app/MakerSettings.h"
#include "framework/app/InterfaceScene.h"
#include "framework/audio/VestrelAudioManager.h"

#include "FoundationTestSupport.h"

#include <atomic>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

// The device values are set before StartApp because the start reads them: "1.0" becomes the stored
// version and "en_US" is reduced to the code "en". A store without a version means a fresh
// installation, so no update is reported although the version is written.
TEST_F(FoundationTest, FirstStartOfAFreshInstallation)
{
    device.appVersion = "1.0";
    device.locales = { "en_US" };
    FoundationTestApp& started = StartApp();

    EXPECT_TRUE(started.IsInitialized());
    EXPECT_TRUE(started.updates.empty());
    EXPECT_EQ(started.specificInitializations, 1);
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_MISC_VERSION), "1.0");
    EXPECT_EQ(prefs.GetInt(VestrelApp::ROUTE_MISC_NUMAPPSTARTS), 1);
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_SETTINGS_LANGUAGE), "en");
    // Written only when changed, but read as enabled.
    EXPECT_FALSE(prefs.HasKey(VestrelApp::ROUTE_SETTINGS_SOUND));
    EXPECT_FALSE(prefs.HasKey(VestrelApp::ROUTE_MISC_SHOWASKFEEDBACK));
    EXPECT_FALSE(prefs.HasKey(VestrelApp::ROUTE_MISC_NUMEXTERNALADDEDSOUNDS));
    EXPECT_TRUE(started.GetSoundEnabled());
    EXPECT_TRUE(started.GetShowAskFeedback());
    EXPECT_EQ(started.GetNumAppStarts(), 1);
    EXPECT_EQ(started.GetLanguage(), VestrelLanguage::English);
    // The whole log is compared, so any extra warning during a normal start fails here as well.
    EXPECT_EQ(started.GetLogContents(), "[VestrelApp] Enters");

    // Offered languages, as pairs of code and language, in the game's order.
    std::vector<VestrelApp::LanguagePair> expected = { { "en", VestrelLanguage::English },
                                                       { "es", VestrelLanguage::Spanish },
                                                       { "zhHans", VestrelLanguage::SimplifiedChinese },
                                                       { "fr", VestrelLanguage::French } };
    EXPECT_EQ(VestrelApp::GetAvailableLanguages(), expected);
}

// Counts writes made outside any transaction and the commits that reach the file.
class CommitCountingPreferences : public engine::MemoryPreferences {
public:
    void SetString(std::string_view key, std::string_view value) override
    {
        // The comparison gives 0 or 1, so the counter grows only while no transaction is open.
        loose += depth == 0;
        MemoryPreferences::SetString(key, value);
    }
    void SetInt(std::string_view key, int value) override
    {
        loose += depth == 0;
        MemoryPreferences::SetInt(key, value);
    }
    void BeginTransaction() override
    {
        ++depth;
        MemoryPreferences::BeginTransaction();
    }
    void CommitTransaction() override
    {
        // The decrement comes first, so only the commit that closes the outermost level counts.
        // From depth 2 a commit leaves 1 and adds nothing; the next leaves 0 and adds one.
        outermostCommits += --depth == 0;
        MemoryPreferences::CommitTransaction();
    }
    void RollbackTransaction() override
    {
        // A rollback closes a level without counting as a commit. If the depth stayed up, later
        // loose writes would pass as being inside a transaction.
        --depth;
        MemoryPreferences::RollbackTransaction();
    }
    int depth = 0;
    int loose = 0;
    int outermostCommits = 0;
};

TEST_F(FoundationTest, FirstStartWritesReachTheStoreInOneCommit)
{
    // Each commit is a wait for the disk; the first start makes one.
    CommitCountingPreferences store;
    // The counting store goes in before StartApp, so the writes of the start pass through its
    // counters.
    engine::Services::InstallPrefs(&store);
    device.appVersion = "2.0";
    device.locales = { "fr_FR" };
    StartApp();
    EXPECT_EQ(store.loose, 0);
    EXPECT_EQ(store.outermostCommits, 1);
    EXPECT_EQ(store.depth, 0);
    EXPECT_EQ(store.GetString(VestrelApp::ROUTE_MISC_VERSION), "2.0");
    EXPECT_EQ(store.GetString(VestrelApp::ROUTE_SETTINGS_LANGUAGE), "fr");
    EXPECT_EQ(store.GetInt(VestrelApp::ROUTE_MISC_NUMAPPSTARTS), 1);
    // The application goes while the store it used still exists. Then the fixture's store is
    // installed again, since the installed pointer would otherwise outlive this local object.
    app.reset();
    engine::Services::InstallPrefs(&prefs);
}

TEST_F(FoundationTest, UpdateIsReportedOnceBeforeTheLanguageIsChosen)
{
    prefs.SetString(VestrelApp::ROUTE_MISC_VERSION, "1.0");
    prefs.SetInt(VestrelApp::ROUTE_MISC_NUMAPPSTARTS, 6);
    device.appVersion = "1.1";
    FoundationTestApp& started = StartApp();
    // StartApp has already started the application, so this second Start must change nothing:
    // still one update, a count of 7 and not 8, and one specific initialization.
    started.Start();

    ASSERT_EQ(started.updates.size(), 1u);
    EXPECT_EQ(started.updates[0], std::make_pair(std::string("1.0"), std::string("1.1")));
    // Pins the order: the update is handled while no language has been stored yet.
    EXPECT_FALSE(started.languageStoredAtUpdate);
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_MISC_VERSION), "1.1");
    EXPECT_EQ(prefs.GetInt(VestrelApp::ROUTE_MISC_NUMAPPSTARTS), 7);
    EXPECT_EQ(started.specificInitializations, 1);
}

TEST_F(FoundationTest, SameVersionIsNoUpdate)
{
    // The device version is left at the fixture's default, which this string has to match for the
    // test to mean anything.
    prefs.SetString(VestrelApp::ROUTE_MISC_VERSION, "1.0.0");
    EXPECT_TRUE(StartApp().updates.empty());
}

TEST_F(FoundationTest, SecondApplicationObjectDestroysItself)
{
    FoundationTestApp& first = StartApp();
    first.SetSceneToReturnFromApps("Start");

    FoundationTestApp second;
    EXPECT_FALSE(second.Awake());
    EXPECT_TRUE(second.IsDestroyed());
    // Start and Update are called although Awake refused, to show that a rejected object stays
    // inert: it initializes nothing, logs nothing and leaves the start count at 1.
    second.Start();
    second.Update();
    EXPECT_EQ(VestrelApp::Instance(), &first);
    EXPECT_FALSE(second.IsInitialized());
    EXPECT_EQ(second.specificInitializations, 0);
    EXPECT_EQ(first.GetSceneToReturnFromApps(), "Start");
    EXPECT_EQ(first.GetDebugLogLines().size(), 1u);
    EXPECT_EQ(prefs.GetInt(VestrelApp::ROUTE_MISC_NUMAPPSTARTS), 1);
}

TEST_F(FoundationTest, InstanceIsClearedWhenTheApplicationGoes)
{
    StartApp();
    EXPECT_EQ(VestrelApp::Instance(), app.get());
    // Destroying the object has to clear the static pointer, or Instance would hand out a dangling
    // one.
    app.reset();
    EXPECT_EQ(VestrelApp::Instance(), nullptr);
}

TEST_F(FoundationTest, StoredFlagsReadTrueOnlyForYes)
{
    struct Case {
        const char* stored;
        bool expected;
    };
    // Only the exact text "yes" counts, so "YES" and "maybe" read as false. A missing key is a
    // different case: on a fresh installation both flags read as true.
    for (Case c : { Case { "yes", true }, Case { "no", false }, Case { "YES", false }, Case { "", false },
                    Case { "maybe", false } }) {
        SCOPED_TRACE(c.stored);
        prefs.SetString(VestrelApp::ROUTE_SETTINGS_SOUND, c.stored);
        prefs.SetString(VestrelApp::ROUTE_MISC_SHOWASKFEEDBACK, c.stored);
        FoundationTestApp& started = StartApp();
        EXPECT_EQ(started.GetSoundEnabled(), c.expected);
        EXPECT_EQ(started.GetShowAskFeedback(), c.expected);
        // Each case needs a new application that reads the store again. With the old one still
        // alive, the next would destroy itself instead.
        app.reset();
    }
}

TEST_F(FoundationTest, FeedbackHeartFromTheFifthRunUntilDeclined)
{
    // The store outlives each application object, so every pass is one more run of the same
    // installation. Runs 1 to 4 give no heart, runs 5 and 6 do.
    for (int run = 1; run <= 6; ++run) {
        FoundationTestApp& started = StartApp();
        EXPECT_EQ(started.GetNumAppStarts(), run);
        EXPECT_EQ(started.ShouldShowFeedbackHeart(), run >= 5) << "run " << run;
        if (run == 6) {
            started.SetShowAskFeedback(false);
            EXPECT_FALSE(started.ShouldShowFeedbackHeart());
        }
        app.reset();
    }
    // This is run 7, well past the threshold, so only the stored refusal can keep the heart
    // hidden.
    EXPECT_FALSE(StartApp().ShouldShowFeedbackHeart());
}

TEST_F(FoundationTest, StoredAppStartCountOutOfRangeIsCountedSafely)
{
    struct Case {
        int stored;
        int expected;
    };
    // A count at the top of the range stays there; a negative one starts again.
    for (Case c : { Case { std::numeric_limits<int>::max(), std::numeric_limits<int>::max() },
                    Case { std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max() },
                    Case { -7, 1 }, Case { std::numeric_limits<int>::min(), 1 } }) {
        // Adding one to the largest int would overflow, which is undefined for signed numbers, so
        // the count saturates: the maximum minus 1 becomes the maximum and then stays. A stored -7
        // is treated like no earlier start and becomes 1.
        prefs.SetInt(VestrelApp::ROUTE_MISC_NUMAPPSTARTS, c.stored);
        FoundationTestApp& started = StartApp();
        EXPECT_EQ(started.GetNumAppStarts(), c.expected) << "stored " << c.stored;
        // The store is checked beside the mirrored value, because the next run continues from what
        // was stored.
        EXPECT_EQ(prefs.GetInt(VestrelApp::ROUTE_MISC_NUMAPPSTARTS), c.expected) << "stored " << c.stored;
        app.reset();
    }
}

TEST_F(FoundationTest, EverySetterWritesTheStoreAtOnce)
{
    FoundationTestApp& started = StartApp();
    // Sound already reads as true here without a key. Setting it to the same value must still
    // write "yes", so a setter may not skip the write because nothing seems to change.
    started.SetSoundEnabled(true);
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_SETTINGS_SOUND), "yes");
    started.SetSoundEnabled(false);
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_SETTINGS_SOUND), "no");
    started.SetShowAskFeedback(false);
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_MISC_SHOWASKFEEDBACK), "no");
    started.SetNumAppStarts(12);
    EXPECT_EQ(prefs.GetInt(VestrelApp::ROUTE_MISC_NUMAPPSTARTS), 12);
    started.SetNumExternalAddedSounds(3);
    EXPECT_EQ(prefs.GetInt(VestrelApp::ROUTE_MISC_NUMEXTERNALADDEDSOUNDS), 3);
    started.SetVersion("2.0");
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_MISC_VERSION), "2.0");
    started.SetLanguage(VestrelLanguage::French);
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_SETTINGS_LANGUAGE), "fr");
    // Latvian has no code of its own: it is stored as English.
    started.SetLanguage(VestrelLanguage::Latvian);
    EXPECT_EQ(prefs.GetString(VestrelApp::ROUTE_SETTINGS_LANGUAGE), "en");

    // The next run reads them back.
    app.reset();
    FoundationTestApp& next = StartApp();
    EXPECT_FALSE(next.GetSoundEnabled());
    EXPECT_FALSE(next.GetShowAskFeedback());
    // The stored 12 plus the start just made.
    EXPECT_EQ(next.GetNumAppStarts(), 13);
    EXPECT_EQ(next.GetNumExternalAddedSounds(), 3);
    EXPECT_EQ(next.GetLanguage(), VestrelLanguage::English);
}

class CountingScene : public engine::ComponentOf<CountingScene, InterfaceScene> {
public:
    // Replaces the base handler, so the test sees only how often the application calls it.
    void OnSceneResolutionChanged() override { ++changes; }
    int changes = 0;
};

TEST_F(FoundationTest, EachWidthChangeReachesTheCurrentScreenOnce)
{
    FoundationTestApp& started = StartApp();
    CountingScene scene;
    started.SetCurrentInterfaceScene(&scene);

    // The first frame reports nothing, so the width at the start must already be known as the
    // reference for later comparisons.
    started.Update();
    EXPECT_EQ(scene.changes, 0);
    device.screenWidth = 1920;
    device.screenHeight = 1080;
    started.Update();
    // The second frame at the same width shows that the new width was remembered after the first
    // report.
    started.Update();
    EXPECT_EQ(scene.changes, 1);
    // Height alone is not a change.
    device.screenHeight = 1200;
    started.Update();
    EXPECT_EQ(scene.changes, 1);
    device.screenWidth = 1080;
    started.Update();
    EXPECT_EQ(scene.changes, 2);

    // Without a current screen the change is still noticed, and nothing breaks.
    started.SetCurrentInterfaceScene(nullptr);
    device.screenWidth = 720;
    started.Update();
    // The application's own counter saw 1920, 1080 and 720, while the scene, detached before the
    // last one, saw only two changes.
    EXPECT_EQ(started.resolutionChanges, 3);
}

TEST_F(FoundationTest, ShareRateAndPrivacyLinks)
{
    FoundationTestApp& started = StartApp();
    const std::string storePage = std::string(MakerSettings::STORE_APP_DETAILS_URL) + "?id=com.vestrel.halcyra";
    EXPECT_EQ(started.GetAppShareLink(), storePage);
    EXPECT_EQ(started.GetAppRateLink(), storePage);
    EXPECT_EQ(started.GetPrivacyPolicyUrl(), std::string(MakerSettings::MAKER_WEB_SITE) + "/app/halcyra#privacy");

    // Without a package name no store link can be formed, and the rate request then opens nothing
    // instead of an incomplete address.
    started.packageName = "";
    EXPECT_EQ(started.GetAppRateLink(), "");
    VestrelTools::RequestRate();
    EXPECT_TRUE(device.openedUrls.empty());
    // The links follow the package name at the time of the call; a value cached at the start would
    // fail here.
    started.packageName = "com.vestrel.halcyra";
    VestrelTools::RequestRate();
    EXPECT_EQ(device.openedUrls, std::vector<std::string> { storePage });
}

TEST_F(FoundationTest, LogLinesJoinWithCarriageReturnLineFeed)
{
    FoundationTestApp& started = StartApp();
    VestrelApp::AddLineToLog("second");
    VestrelApp::AddLineToLog("");
    // The separator stands between lines, not after them. The final one appears only because the
    // last line is empty, and an empty line still counts as a line.
    EXPECT_EQ(started.GetLogContents(), "[VestrelApp] Enters\r\nsecond\r\n");
}

// The sound device's helper thread logs while the player copies the log from
// the about screen: lines from several threads, the main thread reading all the
// while. Every line arrives whole and once (and ThreadSanitizer sees no race).
TEST_F(FoundationTest, LinesLoggedFromSeveralThreadsWhileTheLogIsRead)
{
    FoundationTestApp& started = StartApp();
    constexpr int THREADS = 4;
    constexpr int LINES = 200;
    // The number of writers still at work. The threads hold it by reference, so they must be
    // joined before it goes out of scope.
    std::atomic<int> running { THREADS };
    std::vector<std::thread> writers;
    for (int t = 0; t < THREADS; ++t)
        writers.emplace_back([t, &running] {
            for (int i = 0; i < LINES; ++i)
                VestrelApp::AddLineToLog("thread " + std::to_string(t) + " line " + std::to_string(i));
            // Counted down after the thread's last line, so the reader keeps going as long as
            // anything is still being logged.
            --running;
        });
    std::size_t reads = 0;
    // The second condition forces at least one pass even if all writers finish before the main
    // thread gets here.
    while (running > 0 || reads == 0) {
        reads += started.GetLogContents().size() > 0;
        reads += started.GetDebugLogLines().size() > 0;
    }
    // Joining comes before the final copy and is also required by std::thread, whose destructor
    // ends the program if the thread is still joinable.
    for (std::thread& writer : writers)
        writer.join();

    const std::vector<std::string> lines = started.GetDebugLogLines();
    // 4 threads of 200 lines plus the line from the start make 801.
    ASSERT_EQ(lines.size(), 1u + THREADS * LINES);
    // Each thread's lines in its own order, none torn.
    std::vector<int> next(THREADS, 0);
    // Index 0 is the application's own start line, which does not have the format parsed below.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int t = -1;
        int n = -1;
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "thread %d line %d", &t, &n), 2) << lines[i];
        // The thread number is checked before it is used as an index into next.
        ASSERT_TRUE(t >= 0 && t < THREADS) << lines[i];
        // next[t] is the line number due from thread t. A lost, doubled or reordered line breaks
        // the sequence, while lines of different threads may interleave freely.
        EXPECT_EQ(n, next[t]++) << lines[i];
    }
}

TEST_F(FoundationTest, MalformedAppColourIsLoggedAndTheStartGoesOn)
{
    // Built by hand instead of through StartApp, because the colour has to be in place before
    // Awake and Start run.
    app = std::make_unique<FoundationTestApp>();
    app->appColor = "GG0000";
    app->Awake();
    app->Start();
    EXPECT_TRUE(app->IsInitialized());
    // The start line and one complaint, which must name the rejected value.
    ASSERT_EQ(app->GetDebugLogLines().size(), 2u);
    EXPECT_NE(app->GetDebugLogLines()[1].find("GG0000"), std::string::npos);
}

TEST_F(FoundationTest, WithoutFeaturesNoLanguageIsOfferedButOneIsChosen)
{
    VestrelTools::RegisterAppFeaturesFactory({});
    device.locales = { "es_ES" };
    FoundationTestApp& started = StartApp();
    EXPECT_TRUE(VestrelApp::GetAvailableLanguages().empty());
    EXPECT_EQ(started.GetLanguage(), VestrelLanguage::Spanish);
    // One line more than a normal start logs, so the absence of features does not pass silently.
    EXPECT_EQ(started.GetDebugLogLines().size(), 2u);
}

class CountingAudioManager : public VestrelAudioManager {
public:
    void InitializeAudio() override
    {
        ++initializations;
        // The real set-up still runs; the override only counts it.
        VestrelAudioManager::InitializeAudio();
    }
    int initializations = 0;
};

TEST_F(FoundationTest, FirstStartSetsUpTheAudioManagerWhenThereIsOne)
{
    auto manager = std::make_unique<CountingAudioManager>();
    // Taken before the move, which leaves the unique_ptr empty. It may be used only until
    // Uninstall.
    CountingAudioManager* audio = manager.get();
    ASSERT_TRUE(VestrelAudioManager::Install(std::move(manager)));
    StartApp();
    // A second Start must not set up the audio again.
    app->Start();
    EXPECT_EQ(audio->initializations, 1);
    VestrelAudioManager::Uninstall();
}

TEST_F(FoundationTest, PackagingCodesAreDistinctNonEmptyAndOrdered)
{
    TestAppFeatures features({ VestrelLanguage::SimplifiedChinese, VestrelLanguage::English, VestrelLanguage::Latvian,
                               VestrelLanguage::Norwegian, VestrelLanguage::English, VestrelLanguage::Spanish });
    // Six languages give four codes: the repeated English appears once, Latvian adds no entry, and
    // the result is sorted, not in the order given. Chinese is "zh-Hans" here but "zhHans" in the
    // list of offered languages.
    EXPECT_EQ(features.GetPListLanguageCodes(), (std::vector<std::string> { "en", "es", "nb", "zh-Hans" }));
}

}

namespace {

// A store whose saving the test switches, as a locked or unlocked file would.
class SwitchableStore : public engine::MemoryPreferences {
public:
    bool IsSaving() const override { return saving; }
    bool saving = true;
};

TEST_F(FoundationTest, ThePlayerIsToldOnceInTheirLanguageWhenChangesStopAndStartBeingSaved)
{
    SwitchableStore store;
    engine::Services::InstallPrefs(&store);
    device.locales = { "es_ES" };
    FoundationTestApp& started = StartApp();
    started.Update();
    EXPECT_TRUE(device.toasts.empty());

    store.saving = false;
    // Only a change of state is told: five frames without saving give one message, not five.
    for (int frame = 0; frame < 5; ++frame)
        started.Update();
    EXPECT_EQ(device.toasts, std::vector<std::string> { "Tus cambios no se están guardando" });

    store.saving = true;
    started.Update();
    // A further frame shows that the recovery is also told only once.
    started.Update();
    EXPECT_EQ(device.toasts,
              (std::vector<std::string> { "Tus cambios no se están guardando", "Tus cambios vuelven a guardarse" }));
    engine::Services::InstallPrefs(&prefs);
}

TEST_F(FoundationTest, ARunWithoutALastingStoreSaysSoOnItsFirstFrame)
{
    engine::MemoryPreferences fallback(engine::MemoryPreferences::Lasting::No);
    engine::Services::InstallPrefs(&fallback);
    device.locales = { "zh_CN" };
    // No change from saving to not saving is ever seen here, so the very first frame has to
    // compare against the assumption that saving works.
    StartApp().Update();
    EXPECT_EQ(device.toasts, std::vector<std::string> { "你的更改暂时无法保存" });
    engine::Services::InstallPrefs(&prefs);
}

}
