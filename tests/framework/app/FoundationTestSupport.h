// Shared set-up of the application, language and toolbox tests: an in-memory
// store, a recording device, a scripted random source, and an application
// object whose hooks record what they are asked.
#pragma once

#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "framework/app/AppFeatures.h"
#include "framework/app/VestrelApp.h"
#include "framework/util/VestrelTools.h"
#include "framework/util/VestrelToolsPlugin.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Builds the surroundings an application object needs and records what it does with them. The
// fixture installs its own preferences, device and random source as the process-wide services,
// then registers a language list; a test adjusts these and calls StartApp, which runs Awake and
// Start in that order. The application's hooks answer with fixed values or count their calls, so a
// test can read the results from its fields. TearDown undoes the static registrations, since they
// outlive the fixture.
class FoundationTestApp : public VestrelApp {
public:
    void GetShareInfo(const std::string& result, std::string& shareText, std::string& appName) override
    {
        shareText = "share " + result;
        appName = "Test";
    }
    std::string GetSceneToReturnFromAbout() override { return "Settings"; }
    std::string GetAppText(const std::string& id) override { return id; }
    void GetFeedbackInfo(std::string& idTextMainDescription) override { idTextMainDescription = "FeedbackDesc"; }
    std::string GetAppUrlPart() override { return "halcyra"; }
    int GetCurrentPrivacyPolicyVersion() override { return 1; }
    std::string GetAppColor() override { return appColor; }
    std::string GetAndroidPackageName() override { return packageName; }

    void OnUpdateDetected(const std::string& oldVersion, const std::string& newVersion) override
    {
        updates.emplace_back(oldVersion, newVersion);
        // Looked up inside the hook because the order matters: afterwards a test could no longer
        // tell whether the language was stored before or after the update was reported.
        languageStoredAtUpdate = engine::Services::Prefs().HasKey(ROUTE_SETTINGS_LANGUAGE);
    }
    void FirstTimeSpecificInitialization() override { ++specificInitializations; }
    void ResolutionChanged() override
    {
        ++resolutionChanges;
        // Passing the call on keeps the base class's own handling running, so counting does not
        // change what is tested.
        VestrelApp::ResolutionChanged();
    }

    std::string appColor = "474747";
    std::string packageName = "com.vestrel.halcyra";
    std::vector<std::pair<std::string, std::string>> updates;
    bool languageStoredAtUpdate = false;
    int specificInitializations = 0;
    int resolutionChanges = 0;
};

class TestAppFeatures : public AppFeatures {
public:
    explicit TestAppFeatures(std::vector<VestrelLanguage> languages) : languages(std::move(languages)) { }
    std::vector<VestrelLanguage> GetAvailableLanguages() override { return languages; }
    std::vector<VestrelLanguage> languages;
};

// Four languages a game offers, in its order (the framework's tests need no
// game; the game's own list is tested with the game).
inline std::vector<VestrelLanguage> GameLanguages()
{
    return { VestrelLanguage::English, VestrelLanguage::Spanish, VestrelLanguage::SimplifiedChinese,
             VestrelLanguage::French };
}

// Answers Range from a script (a value outside [min, max) fails the test) and
// records every range asked for; min once the script is used up.
class ScriptedRandom : public engine::RandomSource {
public:
    int Range(int min, int max) override
    {
        // Recorded before the script is consulted, so requests answered with min show up in calls
        // too.
        calls.emplace_back(min, max);
        if (script.empty())
            return min;
        int value = script.front();
        script.pop_front();
        // A failed expectation does not stop the call: the out-of-range value is still returned
        // and the test runs on, marked as failed.
        EXPECT_TRUE(value >= min && value < max) << value << " outside [" << min << ", " << max << ")";
        return value;
    }
    std::deque<int> script;
    std::vector<std::pair<int, int>> calls;
};

class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The services get the addresses of fixture members, so TearDown has to take them out
        // before those members are destroyed.
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallDevice(&device);
        engine::Services::InstallRandom(&random);
        UseLanguages(GameLanguages());
    }
    void TearDown() override
    {
        // The application goes first, while the services and the language list are still in place
        // for its destructor.
        app.reset();
        VestrelTools::RegisterAppFeaturesFactory({});
        VestrelToolsPlugin::SetDeviceLanguageSource({});
        VestrelApp::InitializeLanguages({});
        engine::Services::InstallRandom(nullptr);
        engine::Services::InstallDevice(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }

    void UseLanguages(std::vector<VestrelLanguage> languages)
    {
        // The factory outlives this call, so it captures its own copy of the list and hands a
        // further copy to each features object. InitializeLanguages gets the same list, which
        // keeps the two sources in agreement.
        VestrelTools::RegisterAppFeaturesFactory(
            [languages] { return std::make_unique<TestAppFeatures>(languages); });
        VestrelApp::InitializeLanguages(languages);
    }

    // Creates the application object and runs its first frame.
    FoundationTestApp& StartApp()
    {
        // On a second call in one test the new object is built before the assignment destroys the
        // old one; Awake runs when only the new one is left.
        app = std::make_unique<FoundationTestApp>();
        EXPECT_TRUE(app->Awake());
        app->Start();
        return *app;
    }

    engine::MemoryPreferences prefs;
    engine::NullDevice device;
    ScriptedRandom random;
    std::unique_ptr<FoundationTestApp> app;
};
