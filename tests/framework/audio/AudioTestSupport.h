// Shared set-up of the audio manager tests: an in-memory store, a device whose
// clock the test moves, an application object with switchable hooks, and a
// mixer of its own that the test renders by hand.
#pragma once

#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/Mixer.h"
#include "framework/app/VestrelApp.h"
#include "framework/audio/VestrelAudioManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

class AudioTestApp : public VestrelApp {
public:
    void GetShareInfo(const std::string&, std::string& shareText, std::string& appName) override {
        shareText.clear();
        appName.clear();
    }
    std::string GetSceneToReturnFromAbout() override { return "Start"; }
    std::string GetAppText(const std::string& id) override { return id; }
    void GetFeedbackInfo(std::string& idTextMainDescription) override { idTextMainDescription.clear(); }
    std::string GetAppUrlPart() override { return "test"; }
    int GetCurrentPrivacyPolicyVersion() override { return 1; }
    std::string GetAppColor() override { return ""; }
    bool AllowExternalGallery() override { return allowExternalGallery; }
    bool HasBackgroundMusic() override { return hasBackgroundMusic; }
    bool HasAmbientSounds() override { return hasAmbientSounds; }

    bool allowExternalGallery = false;
    bool hasBackgroundMusic = false;
    bool hasAmbientSounds = false;
};

// Answers Range from a script, then min.
class ScriptedAudioRandom : public engine::RandomSource {
public:
    int Range(int min, int max) override {
        if (script.empty()) {
            return min;
        }
        const int v = script.front();
        script.pop_front();
        return v >= min && v < max ? v : min;
    }
    std::deque<int> script;
};

class AudioManagerTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::InstallPrefs(&prefs);
        engine::Services::InstallDevice(&device);
        engine::Services::InstallRandom(&random);
        engine::AudioClipRegistry::Clear();
        app = std::make_unique<AudioTestApp>();
        app->Awake();
    }
    void TearDown() override {
        VestrelAudioManager::Uninstall();
        app.reset();
        engine::AudioClipRegistry::Clear();
        engine::Services::InstallRandom(nullptr);
        engine::Services::InstallDevice(nullptr);
        engine::Services::InstallPrefs(nullptr);
    }

    // A clip of constant level that lasts `seconds` at the mixer's rate.
    static std::shared_ptr<engine::AudioClip> Tone(const std::string& name, double seconds, float level = 0.1f) {
        return engine::AudioClip::Create(name, std::vector<float>(size_t(seconds * 48000), level), 1, 48000);
    }

    void SaveRecord(int index, const std::string& id, const std::string& friendlyName, const std::string& filename) {
        VestrelAudioManager::SaveSoundToExternalGallery(index, id, friendlyName, filename);
    }
    bool HasAnyKeyAt(int index) const {
        for (const char* field : {"Id", "FriendlyName", "Filename"}) {
            if (prefs.HasKey("SoundGallery/" + std::to_string(index) + "/" + field)) {
                return true;
            }
        }
        return false;
    }

    engine::MemoryPreferences prefs;
    engine::NullDevice device;
    ScriptedAudioRandom random;
    // Declared before anything that owns sources, so it is destroyed after them.
    engine::Mixer mixer{48000, 1};
    std::unique_ptr<AudioTestApp> app;
};
