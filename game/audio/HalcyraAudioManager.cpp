// The game's sound set and its play operations.
#include "game/audio/HalcyraAudioManager.h"

#include "engine/audio/AudioClipRegistry.h"
#include "framework/app/VestrelApp.h"
#include "game/audio/HalcyraSoundSynth.h"

#include <string>
#include <string_view>

namespace {

// The sound set in registration order: its name and how its clip is made
// (ClipAt holds it).
struct Sound {
    const char* id;
    std::shared_ptr<engine::AudioClip> (*make)();
};
constexpr Sound SOUNDS[HalcyraAudioManager::NUM_CLIPS] = {
    {HalcyraAudioManager::SOUND_NAME_CARD_FLIP, &HalcyraSoundSynth::CardFlip},
    {HalcyraAudioManager::SOUND_NAME_CARD_ENTER, &HalcyraSoundSynth::CardEnter},
    {HalcyraAudioManager::SOUND_NAME_CARD_EXIT, &HalcyraSoundSynth::CardExit},
    {HalcyraAudioManager::SOUND_NAME_CORRECT, &HalcyraSoundSynth::Correct},
    {HalcyraAudioManager::SOUND_NAME_INCORRECT, &HalcyraSoundSynth::Incorrect},
    {HalcyraAudioManager::SOUND_NAME_SELECT_CARD, &HalcyraSoundSynth::SelectCard},
    {HalcyraAudioManager::SOUND_NAME_SELECT_SLOT, &HalcyraSoundSynth::SelectSlot},
    {HalcyraAudioManager::SOUND_NAME_HIGH_SCORE, &HalcyraSoundSynth::HighScore},
};

std::string PathOf(const Sound& sound) { return std::string("Sounds\\") + sound.id; }

// The game manager whose clips may still be missing (made at their first play).
HalcyraAudioManager* lateClips = nullptr;

}

HalcyraAudioManager::HalcyraAudioManager(engine::Mixer* mixer, Synthesis synthesis)
    : VestrelAudioManager(NUM_COMMON_AUDIO_CHANNELS, mixer) {
    if (synthesis == Synthesis::Now) {
        for (int i = 0; i < NUM_CLIPS; ++i) {
            MakeClip(i);
        }
        return;
    }
    lateClips = this;
    // The clips also answer by resource path, like packaged sounds, made
    // there too on first use.
    for (int i = 0; i < NUM_CLIPS; ++i) {
        // (The registry keeps what the loader answers: the entry is not
        // registered again from inside its own loader.)
        engine::AudioClipRegistry::RegisterLoader(PathOf(SOUNDS[i]), [this, i] { return MakeClip(i, false); });
    }
}

HalcyraAudioManager::~HalcyraAudioManager() {
    if (lateClips != this) {
        return;
    }
    lateClips = nullptr;
    // No loader may outlive the manager it makes clips with; the clips made
    // stay registered, as the ones made at once do.
    for (int i = 0; i < NUM_CLIPS; ++i) {
        if (ClipAt(i)) {
            engine::AudioClipRegistry::RegisterClip(PathOf(SOUNDS[i]), ClipAt(i));
        } else {
            engine::AudioClipRegistry::Unregister(PathOf(SOUNDS[i]));
        }
    }
}

std::shared_ptr<engine::AudioClip>& HalcyraAudioManager::ClipAt(int index) {
    std::shared_ptr<engine::AudioClip>* clips[NUM_CLIPS] = {&clipCardFlip,  &clipCardEnter,  &clipCardExit,
                                                            &clipCorrect,   &clipIncorrect,  &clipSelectCard,
                                                            &clipSelectSlot, &clipHighScore};
    return *clips[index];
}

std::shared_ptr<engine::AudioClip> HalcyraAudioManager::MakeClip(int index, bool registerPath) {
    std::shared_ptr<engine::AudioClip>& clip = ClipAt(index);
    if (clip) {
        return clip;
    }
    clip = SOUNDS[index].make();
    if (registerPath) {
        engine::AudioClipRegistry::RegisterClip(PathOf(SOUNDS[index]), clip);
    }
    if (std::shared_ptr<AudioElement> element = FindAudioElementById(SOUNDS[index].id)) {
        element->SetClip(clip);
    }
    return clip;
}

bool HalcyraAudioManager::SynthesiseNextClip() {
    // In the order a first match plays them: the card coming in and going
    // into the timeline first.
    constexpr int ORDER[NUM_CLIPS] = {1, 2, 5, 0, 3, 4, 6, 7};
    for (int i : ORDER) {
        if (!ClipAt(i)) {
            MakeClip(i);
            return true;
        }
    }
    return false;
}

bool HalcyraAudioManager::SynthesiseNextClipOfInstance() {
    return lateClips && Instance() == lateClips && lateClips->SynthesiseNextClip();
}

VestrelAudioManager* HalcyraAudioManager::CreateInstance(engine::Mixer* mixer, Synthesis synthesis) {
    if (!Instance()) {
        Install(std::make_unique<HalcyraAudioManager>(mixer, synthesis));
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
    // A card coming and going has a sound of its own, each as loud as a tap;
    // a clip still to be made is set on its sound when it is.
    for (int i = 0; i < NUM_CLIPS; ++i) {
        RegisterStockStaticSoundEffect(SOUNDS[i].id, ClipAt(i), 1.0f);
    }
}

void HalcyraAudioManager::Play(const char* id, float volume) {
    // Screens tested without sound have no manager; they simply stay silent.
    if (VestrelAudioManager* manager = Instance()) {
        if (manager == lateClips) {
            for (int i = 0; i < NUM_CLIPS; ++i) {
                if (std::string_view(SOUNDS[i].id) == id) {
                    lateClips->MakeClip(i);
                }
            }
        }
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
