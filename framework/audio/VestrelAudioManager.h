// The one audio manager of the app: a registry of named sounds, a small pool
// of shared effect channels, background music with fades, scene ambient sounds
// and the user's sound gallery kept in the preferences store. Each part's code
// has a file of its own (VestrelAudioManager*.cpp).
#pragma once

#include "framework/audio/AudioChannel.h"
#include "framework/audio/AudioClipInfo.h"
#include "framework/audio/AudioElement.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class Mixer;
}

class VestrelAudioManager {
public:
    enum class BackgroundMusicState { NoMusic = 0, FadeIn = 1, Normal = 2, FadeOut = 3 };

    // Every fade takes half a second.
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr const char* SOUND_GALLERY = "SoundGallery";
    static constexpr const char* SOUND_GALLERY_ID = "Id";
    static constexpr const char* SOUND_GALLERY_FRIENDLY_NAME = "FriendlyName";
    static constexpr const char* SOUND_GALLERY_FILENAME = "Filename";

    // The channels play on the given mixer (the process mixer the sound card is fed from by default).
    explicit VestrelAudioManager(int numCommonAudioChannels = 4, engine::Mixer* mixer = nullptr);
    virtual ~VestrelAudioManager();
    VestrelAudioManager(const VestrelAudioManager&) = delete;
    VestrelAudioManager& operator=(const VestrelAudioManager&) = delete;

    // The single manager, or nullptr before one is installed.
    static VestrelAudioManager* Instance();
    // Makes the manager the single instance for the rest of the run. When one
    // exists already the newcomer is destroyed and false is returned.
    static bool Install(std::unique_ptr<VestrelAudioManager> manager);
    // Destroys the installed manager (end of the run, and between tests).
    static void Uninstall();

    // Creates the channels and resets the music state.
    virtual void InitializeAudio();
    // Collects the ambient sounds of the scene that just started (when the app has them).
    virtual void OnSceneStarted();
    virtual std::vector<std::shared_ptr<AudioElement>> GetSoundChooserStockSounds() const;
    virtual std::shared_ptr<AudioElement> GetDeletedSoundSubstitute() const;
    // Per-frame step: runs the music fades when the app has music, and pending file loads.
    virtual void Update();

    // Registry.
    std::shared_ptr<AudioElement> RegisterAudioElement(std::shared_ptr<AudioElement> element);
    std::shared_ptr<AudioElement> RegisterStockStaticSoundEffect(const std::string& id,
                                                                 std::shared_ptr<engine::AudioClip> clip, float pitch);
    std::shared_ptr<AudioElement> RegisterStockStaticSoundEffect(const std::string& id, const std::string& friendlyName,
                                                                 std::shared_ptr<engine::AudioClip> clip, float pitch);
    std::shared_ptr<AudioElement> RegisterStockDynamicSoundEffect(const std::string& id,
                                                                  const std::string& friendlyName,
                                                                  const std::string& filename, float pitch);
    std::shared_ptr<AudioElement> RegisterBackgroundMusic(const std::string& id,
                                                          std::shared_ptr<engine::AudioClip> clip, float pitch);
    std::shared_ptr<AudioElement> FindAudioElementById(const std::string& id) const;
    void RemoveAudioElement(const std::string& id);
    const std::vector<std::shared_ptr<AudioElement>>& GetAudioCollection() const { return audioCollection; }

    // Sound effects on the shared channels.
    void PlaySoundEffect(const std::string& id, float volume);
    void PlaySoundEffect(const std::shared_ptr<AudioElement>& element, float volume);
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, float pitch, float volume);
    AudioChannel* GetAvailableCommonAudioChannel();
    void StopAllSoundEffects();
    void StopAllSounds();
    const std::vector<std::unique_ptr<AudioChannel>>& GetCommonAudioChannels() const { return commonAudioChannels; }
    int GetNumCommonAudioChannels() const { return numCommonAudioChannels; }

    // Background music.
    void PlayBackgroundMusic(const std::shared_ptr<AudioElement>& element, float volume, float time);
    void PlayBackgroundMusic(const std::string& id, float volume, float time);
    // Returns the music channel's play position in seconds (0 without one).
    float StopBackgroundMusic();
    void ControlBackgroundMusic(float deltaTime);
    BackgroundMusicState GetMusicState() const { return musicState; }
    AudioChannel* GetBackgroundMusicAudioChannel() const { return backgroundMusicAudioChannel.get(); }
    const std::optional<AudioClipInfo>& GetNextClipInfo() const { return nextClipInfo; }

    // Ambient sounds.
    void FindAmbientSounds();
    void PlayAmbientSound(const std::string& id);
    void PlayAmbientSound(AudioChannel& channel);
    const std::vector<std::pair<std::string, std::unique_ptr<AudioChannel>>>& GetAmbientAudioChannels() const {
        return ambientAudioChannels;
    }

    // Loaded clips.
    void UnloadDynamicSounds(bool dynamicResources, bool dynamicExternal);
    // Queues a file load for each external element without a clip; loads complete on later frames.
    void LoadDynamicExternalSounds(const std::vector<std::shared_ptr<AudioElement>>& elements);
    std::vector<std::shared_ptr<AudioElement>> GetSoundChooserExternalSounds() const;

    // The user's sound gallery in the preferences store ("SoundGallery/<index>/<field>").
    static bool ReadSoundFromExternalGallery(int index, std::string& id, std::string& friendlyName,
                                             std::string& filename);
    static void SaveSoundToExternalGallery(int index, const std::string& id, const std::string& friendlyName,
                                           const std::string& filename);
    void RegisterSoundsFromExternalGallery();
    std::vector<std::shared_ptr<AudioElement>> GetExternalGallery() const;
    int GetNumberOfSoundsInExternalGallery() const;
    std::shared_ptr<AudioElement> AddNewSoundToExternalGallery(const std::string& friendlyName,
                                                               const std::string& filename,
                                                               const std::string& id = "");
    static int GetExternalGalleryIndex(const std::string& soundId);
    // Records 0, 1, 2, ... up to the first one that cannot be read.
    static int CountStoredGalleryRecords();
    void RemoveSoundFromExternalGallery(const std::string& soundId);

    engine::Mixer& GetMixer() const { return *mixer; }

protected:
    static bool IsSoundEnabled();

private:
    // Whether the app has music, and ambient sounds (false without an app).
    static bool AppHasBackgroundMusic();
    static bool AppHasAmbientSounds();
    void StartNextBackgroundMusic();
    void StartFadeOut();
    std::string NewRandomSoundId() const;

    engine::Mixer* mixer;
    std::vector<std::shared_ptr<AudioElement>> audioCollection;
    std::vector<std::pair<std::string, std::unique_ptr<AudioChannel>>> ambientAudioChannels;
    int numCommonAudioChannels;
    std::vector<std::unique_ptr<AudioChannel>> commonAudioChannels;
    std::unique_ptr<AudioChannel> backgroundMusicAudioChannel;
    BackgroundMusicState musicState = BackgroundMusicState::NoMusic;
    float fadeInFinalVolume = 0;
    float deltaVolume = 0;
    std::optional<AudioClipInfo> nextClipInfo;
    // External elements whose files are read on the coming frames.
    std::vector<std::shared_ptr<AudioElement>> pendingExternalLoads;
};
