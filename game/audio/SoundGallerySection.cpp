// The gallery's sound buttons: the seven play operations of the game and a sound switch.
#include "game/audio/SoundGallerySection.h"

#include "engine/gallery/Gallery.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "framework/app/VestrelApp.h"
#include "game/audio/HalcyraAudioManager.h"

#include <memory>

namespace {

struct SoundButton {
    const char* name;
    const char* label;
    void (*play)();
};

const SoundButton BUTTONS[] = {
    {"CardFlip", "Card flip", &HalcyraAudioManager::PlayCardFlip},
    {"CardEnter", "Card enter", &HalcyraAudioManager::PlayCardEnter},
    {"CardExit", "Card exit", &HalcyraAudioManager::PlayCardExit},
    {"Correct", "Correct ✓", &HalcyraAudioManager::PlayCorrect},
    {"Incorrect", "Incorrect ×", &HalcyraAudioManager::PlayIncorrect},
    {"SelectCard", "Select card", &HalcyraAudioManager::PlaySelectCard},
    {"SelectSlot", "Select slot", &HalcyraAudioManager::PlaySelectSlot},
    {"HighScore", "New high score", &HalcyraAudioManager::PlayHighScore},
};

void Fill(engine::Node& section) {
    // Opened on its own (--scene Gallery) there may be no manager yet.
    HalcyraAudioManager::CreateInstance();

    engine::Node& grid = section.AddChild("Buttons");
    grid.SetSize(960, 100);
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize({470, 110});
    layout.SetSpacing({20, 20});
    layout.SetFixedColumnCount(2);
    grid.AddComponent<engine::ContentSizeFitter>(false, true);
    for (const SoundButton& button : BUTTONS) {
        engine::Widgets::CreateButton(grid, button.name, button.label, button.play, 470, 110);
    }

    // The game's sound setting: off lets a playing sound finish and starts no new one.
    engine::Toggle& sound = engine::Widgets::CreateToggle(section, "Sound", "Sound on");
    sound.SetIsOn(!VestrelApp::Instance() || VestrelApp::Instance()->GetSoundEnabled(), false);
    sound.SetInteractable(VestrelApp::Instance() != nullptr);
    sound.OnValueChanged().AddListener([](bool on) {
        if (VestrelApp* app = VestrelApp::Instance()) {
            app->SetSoundEnabled(on);
        }
    });
}

}

void SoundGallerySection::Register() {
    engine::Gallery::AddSection(TITLE, &Fill);
}
