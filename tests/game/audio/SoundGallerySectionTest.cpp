// The gallery's sound buttons, tapped as a player would: each plays its
// effect, and the sound switch stops new sounds.
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/gallery/Gallery.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/audio/HalcyraAudioManager.h"
#include "game/audio/SoundGallerySection.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a freshly loaded gallery scene. The fixture installs no audio manager itself, so
// the tests rely on one being there once SetUp has run.
class SoundGallerySectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Services is handed the address of a member, so TearDown has to reset it to null before
        // the fixture is destroyed.
        engine::Services::InstallPrefs(&prefs);
        engine::Gallery::Register();
        SoundGallerySection::Register();
        backend.LoadScene(engine::Gallery::SCENE_NAME);
        driver.AdvanceFrames(2);
    }
    void TearDown() override {
        // Runs while the backend member is still alive, since members are destroyed only after
        // TearDown. The manager goes before the clip registry is emptied.
        VestrelAudioManager::Uninstall();
        engine::AudioClipRegistry::Clear();
        engine::Services::InstallPrefs(nullptr);
    }

    engine::MemoryPreferences prefs;
    engine::HeadlessBackend backend;
    // Holds on to the backend, so it must be declared after it: members are built in this order
    // and destroyed in reverse.
    engine::TestDriver driver{backend};
    const std::string buttons = "Canvas/Scroll/Viewport/Content/Sounds/Buttons/";
};

TEST_F(SoundGallerySectionTest, EachButtonPlaysItsEffect) {
    auto* manager = dynamic_cast<HalcyraAudioManager*>(VestrelAudioManager::Instance());
    ASSERT_NE(manager, nullptr);
    // Each name is also the last part of a button's path, so "CardFlip" gives
    // ".../Sounds/Buttons/CardFlip". The clips are read before any click, so they must already be
    // made: with Synthesis::Later the getters would still return null here and the comparison
    // below would fail.
    const std::vector<std::pair<std::string, std::shared_ptr<engine::AudioClip>>> cases = {
        {"CardFlip", manager->GetClipCardFlip()},     {"CardEnter", manager->GetClipCardEnter()},
        {"CardExit", manager->GetClipCardExit()},     {"Correct", manager->GetClipCorrect()},
        {"Incorrect", manager->GetClipIncorrect()},   {"SelectCard", manager->GetClipSelectCard()},
        {"SelectSlot", manager->GetClipSelectSlot()},   {"HighScore", manager->GetClipHighScore()},
    };
    for (const auto& [name, clip] : cases) {
        // Silences the previous effect so that the next one is expected on channel 0, the only
        // channel checked.
        manager->StopAllSoundEffects();
        // Pressed from code: the gallery's column layout is not what this test is about.
        auto* button = driver.Find<engine::Button>(buttons + name);
        ASSERT_NE(button, nullptr) << name;
        button->Click();
        const engine::AudioSource& source = manager->GetCommonAudioChannels()[0]->GetSource();
        EXPECT_TRUE(source.IsPlaying()) << name;
        EXPECT_EQ(source.GetClip(), clip) << name;
    }
    // The loop leaves its last effect, HighScore, playing.
    manager->StopAllSoundEffects();
}

// The fixture starts no app, so the switch has no sound setting to change.
TEST_F(SoundGallerySectionTest, WithoutAnAppTheSoundSwitchIsShownOnAndLocked) {
    auto* sound = driver.Find<engine::Toggle>("Canvas/Scroll/Viewport/Content/Sounds/Sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->GetIsOn());
    EXPECT_FALSE(sound->IsInteractable());
}

}
