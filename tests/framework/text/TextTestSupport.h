// Shared fixture of the text tests: an in-memory store, a null device and an
// application object whose game texts are marked so a test can tell who answered.
#pragma once

#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Services.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace texttest {

// Gives each text test its own store, device and application. SetUp() installs the first two as
// services before it creates and wakes the application, and TearDown() goes the opposite way, so
// the application never outlives them. TextTestApp answers the framework from public fields, which
// a test may change between two lookups, and marks the game's texts with "game:".
class TextTestApp : public VestrelApp {
public:
    void GetShareInfo(const std::string&, std::string& shareText, std::string& appName) override
    {
        shareText.clear();
        appName.clear();
    }
    std::string GetSceneToReturnFromAbout() override { return "Settings"; }
    // The game's texts: its name, and every other key marked as the game's.
    std::string GetAppText(const std::string& id) override
    {
        // Counted before the key is looked at, so requests for "AppName" count too.
        ++appTextCalls;
        return id == "AppName" ? appName : "game:" + id;
    }
    // Hands back a key for GetText(), not the text itself.
    void GetFeedbackInfo(std::string& idTextMainDescription) override { idTextMainDescription = "FeedbackDesc"; }
    std::string GetAppUrlPart() override { return "halcyra"; }
    int GetCurrentPrivacyPolicyVersion() override { return 1; }
    std::string GetAppColor() override { return ""; }
    std::string GetContactEmail() override { return contactEmail; }
    bool IsDebugLogEnabled() override { return debugLogEnabled; }
    std::vector<AboutBlock> GetFontCredits() override
    {
        if (hasSarabun)
            return VestrelApp::GetFontCredits();
        return { TextProvider::GetOpenSansCredit() };
    }

    std::string appName = "Halcyra";
    std::string contactEmail = "makers@example.org";
    bool debugLogEnabled = false;
    bool hasSarabun = true;
    int appTextCalls = 0;
};

class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallDevice(&device);
        app = std::make_unique<TextTestApp>();
        // If Awake() fails, GoogleTest skips the test body but still runs TearDown().
        ASSERT_TRUE(app->Awake());
    }
    void TearDown() override
    {
        app.reset();
        engine::Services::InstallDevice(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }
    void Use(VestrelLanguage language) { app->SetLanguage(language); }

    engine::MemoryPreferences prefs;
    engine::NullDevice device;
    std::unique_ptr<TextTestApp> app;
};

}
