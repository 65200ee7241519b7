// The game's audio manager: its eight sound effects and one static play
// operation per moment of the match that makes a sound.
//
//   HalcyraAudioManager::CreateInstance();   // once, before or after the app's first start
//   engine::SdlAudioOutput::Open(engine::Mixer::Default());
//   ...
//   HalcyraAudioManager::PlayCorrect();
#pragma once

#include "framework/audio/VestrelAudioManager.h"

#include <memory>

class HalcyraAudioManager : public VestrelAudioManager {
public:
    static constexpr const char* SOUND_NAME_CARD_FLIP = "CardFlip";
    static constexpr const char* SOUND_NAME_CARD_ENTER = "CardEnter";
    static constexpr const char* SOUND_NAME_CARD_EXIT = "CardExit";
    static constexpr const char* SOUND_NAME_CORRECT = "Correct";
    static constexpr const char* SOUND_NAME_INCORRECT = "Incorrect";
    static constexpr const char* SOUND_NAME_SELECT_CARD = "SelectCard";
    static constexpr const char* SOUND_NAME_SELECT_SLOT = "SelectSlot";
    static constexpr const char* SOUND_NAME_HIGH_SCORE = "HighScore";

    // Shared effect channels: a flip, its result and a tap can overlap.
    static constexpr int NUM_COMMON_AUDIO_CHANNELS = 4;

    static constexpr int NUM_CLIPS = 8;

    // When the clips are synthesised: all at construction, or each when it
    // is first played or asked for (SynthesiseNextClip), so that a page
    // never spends a touch's frame on all eight at once.
    enum class Synthesis { Now, Later };

    // Synthesises the eight clips (now or later) and registers them at
    // "Sounds\" + sound name.
    explicit HalcyraAudioManager(engine::Mixer* mixer = nullptr, Synthesis synthesis = Synthesis::Now);
    ~HalcyraAudioManager() override;

    // Installs a game manager as the single instance when there is none yet,
    // and returns the instance. Its set-up runs at the app's first start; a
    // manager installed after that start is set up here at once.
    static VestrelAudioManager* CreateInstance(engine::Mixer* mixer = nullptr, Synthesis synthesis = Synthesis::Now);

    // Synthesises the first clip not made yet; false when every clip is made.
    bool SynthesiseNextClip();
    // The same for the installed game manager; false when there is none.
    static bool SynthesiseNextClipOfInstance();

    // The base initialisation, then the game's sound set in order.
    void InitializeAudio() override;

    // Each plays its effect on the installed manager; nothing when none is installed.
    static void PlayCardFlip();
    static void PlayCardEnter();
    static void PlayCardExit();
    static void PlayCorrect();
    static void PlayIncorrect();
    static void PlaySelectCard();
    static void PlaySelectSlot();
    static void PlayHighScore();

    const std::shared_ptr<engine::AudioClip>& GetClipCardFlip() const { return clipCardFlip; }
    const std::shared_ptr<engine::AudioClip>& GetClipCardEnter() const { return clipCardEnter; }
    const std::shared_ptr<engine::AudioClip>& GetClipCardExit() const { return clipCardExit; }
    const std::shared_ptr<engine::AudioClip>& GetClipCorrect() const { return clipCorrect; }
    const std::shared_ptr<engine::AudioClip>& GetClipIncorrect() const { return clipIncorrect; }
    const std::shared_ptr<engine::AudioClip>& GetClipSelectCard() const { return clipSelectCard; }
    const std::shared_ptr<engine::AudioClip>& GetClipSelectSlot() const { return clipSelectSlot; }
    const std::shared_ptr<engine::AudioClip>& GetClipHighScore() const { return clipHighScore; }

private:
    static void Play(const char* id, float volume);
    // Makes the clip at `index` in the sound table when it is not made yet
    // (registered at its resource path unless the registry's loader asks).
    std::shared_ptr<engine::AudioClip> MakeClip(int index, bool registerPath = true);
    std::shared_ptr<engine::AudioClip>& ClipAt(int index);

    std::shared_ptr<engine::AudioClip> clipCardFlip;
    std::shared_ptr<engine::AudioClip> clipCardEnter;
    std::shared_ptr<engine::AudioClip> clipCardExit;
    std::shared_ptr<engine::AudioClip> clipCorrect;
    std::shared_ptr<engine::AudioClip> clipIncorrect;
    std::shared_ptr<engine::AudioClip> clipSelectCard;
    std::shared_ptr<engine::AudioClip> clipSelectSlot;
    std::shared_ptr<engine::AudioClip> clipHighScore;
};
