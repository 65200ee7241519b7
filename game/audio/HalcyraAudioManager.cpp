// The game's sound set and its play operations.
#include "game/audio/HalcyraAudioManager.h"

#include "engine/audio/AudioClipRegistry.h"
#include "framework/app/VestrelApp.h"
#include "game/audio/HalcyraSoundSynth.h"

#include <string>

HalcyraAudioManager::HalcyraAudioManager(engine::Mixer* mixer)
    : VestrelAudioManager(NUM_COMMON_AUDIO_CHANNELS, mixer), clipCardFlip(HalcyraSoundSynth::CardFlip()),
      clipCardEnter(HalcyraSoundSynth::CardEnter()), clipCardExit(HalcyraSoundSynth::CardExit()),
      clipCorrect(HalcyraSoundSynth::Correct()), clipIncorrect(HalcyraSoundSynth::Incorrect()),
      clipSelectCard(HalcyraSoundSynth::SelectCard()), clipSelectSlot(HalcyraSoundSynth::SelectSlot()),
      clipHighScore(HalcyraSoundSynth::HighScore()) {
    // The clips also answer by resource path, like packaged sounds.
    const std::string prefix = "Sounds\\";
    engine::AudioClipRegistry::RegisterClip(prefix + SOUND_NAME_CARD_FLIP, clipCardFlip);
    engine::AudioClipRegistry::RegisterClip(prefix + SOUND_NAME_CARD_ENTER, clipCardEnter);
    engine::AudioClipRegistry::RegisterClip(prefix + SOUND_NAME_CARD_EXIT, clipCardExit);
    engine::AudioClipRegistry::RegisterClip(prefix + SOUND_NAME_CORRECT, clipCorrect);
    engine::AudioClipRegistry::RegisterClip(prefix + SOUND_NAME_INCORRECT, clipIncorrect);
    engine::AudioClipRegistry::RegisterClip(prefix + SOUND_NAME_SELECT_CARD, clipSelectCard);
    engine::AudioClipRegistry::RegisterClip(prefix + SOUND_NAME_SELECT_SLOT, clipSelectSlot);
    engine::AudioClipRegistry::RegisterClip(prefix + SOUND_NAME_HIGH_SCORE, clipHighScore);
}

VestrelAudioManager* HalcyraAudioManager::CreateInstance(engine::Mixer* mixer) {
    if (!Instance()) {
        Install(std::make_unique<HalcyraAudioManager>(mixer));
        // Without an app, or after its first start, nobody else will set it up.
        if (!VestrelApp::Instance() || VestrelApp::Instance()->IsInitialized()) {
            Instance()->InitializeAudio();
            Instance()->RegisterSoundsFromExternalGallery();
        }
    }
    return Instance();
}

void HalcyraAudioManager::InitializeAudio() {
    VestrelAudioManager::InitializeAudio();
    // Set up a second time (a gallery opened before the app's first start):
    // the channels are made afresh, the sound set is already there.
    if (FindAudioElementById(SOUND_NAME_CARD_FLIP)) {
        return;
    }
    RegisterStockStaticSoundEffect(SOUND_NAME_CARD_FLIP, clipCardFlip, 1.0f);
    // A card coming and going has a sound of its own, each as loud as a tap.
    RegisterStockStaticSoundEffect(SOUND_NAME_CARD_ENTER, clipCardEnter, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_CARD_EXIT, clipCardExit, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_CORRECT, clipCorrect, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_INCORRECT, clipIncorrect, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_SELECT_CARD, clipSelectCard, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_SELECT_SLOT, clipSelectSlot, 1.0f);
    RegisterStockStaticSoundEffect(SOUND_NAME_HIGH_SCORE, clipHighScore, 1.0f);
}

void HalcyraAudioManager::Play(const char* id, float volume) {
    // Screens tested without sound have no manager; they simply stay silent.
    if (VestrelAudioManager* manager = Instance()) {
        manager->PlaySoundEffect(id, volume);
    }
}

void HalcyraAudioManager::PlayCardFlip() { Play(SOUND_NAME_CARD_FLIP, 1.0f); }
void HalcyraAudioManager::PlayCardEnter() { Play(SOUND_NAME_CARD_ENTER, 1.0f); }
void HalcyraAudioManager::PlayCardExit() { Play(SOUND_NAME_CARD_EXIT, 1.0f); }
void HalcyraAudioManager::PlayCorrect() { Play(SOUND_NAME_CORRECT, 1.0f); }
void HalcyraAudioManager::PlayIncorrect() { Play(SOUND_NAME_INCORRECT, 1.0f); }
void HalcyraAudioManager::PlaySelectCard() { Play(SOUND_NAME_SELECT_CARD, 1.0f); }
void HalcyraAudioManager::PlaySelectSlot() { Play(SOUND_NAME_SELECT_SLOT, 1.0f); }
void HalcyraAudioManager::PlayHighScore() { Play(SOUND_NAME_HIGH_SCORE, 1.0f); }
