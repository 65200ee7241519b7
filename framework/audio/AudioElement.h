// One registered sound of the audio manager: its key, the name shown to the
// user, where its clip comes from and the pitch it plays at.
#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

class AudioElement {
public:
    enum class eAudioType { SoundEffect = 0, BackgroundMusic = 1 };
    // Static: the clip is given at registration. DynamicResources: loaded on
    // demand from the packaged resources. DynamicExternal: loaded from a user file.
    enum class eLoadType { Static = 0, DynamicResources = 1, DynamicExternal = 2 };

    AudioElement(std::string id, std::string friendlyName, std::string filename,
                 std::shared_ptr<engine::AudioClip> clip, eAudioType type, eLoadType loadType, float pitch);
    virtual ~AudioElement() = default;

    static std::shared_ptr<AudioElement> CreateStockStaticSound(const std::string& id, const std::string& friendlyName,
                                                                std::shared_ptr<engine::AudioClip> clip, float pitch);
    static std::shared_ptr<AudioElement> CreateStockDynamicSound(const std::string& id, const std::string& friendlyName,
                                                                 const std::string& filename, float pitch);
    static std::shared_ptr<AudioElement> CreateExternalSound(const std::string& id, const std::string& friendlyName,
                                                             const std::string& filename);
    static std::shared_ptr<AudioElement> CreateStockStaticBackgroundMusic(const std::string& id,
                                                                          std::shared_ptr<engine::AudioClip> clip,
                                                                          float pitch);

    // Resource path of a DynamicResources sound; none in this class.
    virtual std::string GetSoundPath() const;
    virtual bool IsAvailable() const;

    const std::string& GetId() const { return id; }
    const std::string& GetFriendlyName() const { return friendlyName; }
    const std::string& GetFilename() const { return filename; }
    const std::shared_ptr<engine::AudioClip>& GetClip() const { return clip; }
    void SetClip(std::shared_ptr<engine::AudioClip> value) { clip = std::move(value); }
    eAudioType GetType() const { return type; }
    eLoadType GetLoadType() const { return loadType; }
    float GetPitch() const { return pitch; }

    bool IsSameAs(const AudioElement& other) const { return id == other.id; }
    bool IsLoadTypeStatic() const { return loadType == eLoadType::Static; }
    bool IsLoadTypeDynamicResources() const { return loadType == eLoadType::DynamicResources; }
    bool IsLoadTypeDynamicExternal() const { return loadType == eLoadType::DynamicExternal; }

    // The loaded clip; a DynamicResources sound is loaded from its path on the
    // first request. None when nothing can be loaded.
    std::shared_ptr<engine::AudioClip> GetAudioClip();
    // Static clips stay; dynamic ones are dropped until the next request.
    void UnloadAudioClip();

private:
    std::string id;
    std::string friendlyName;
    std::string filename;
    std::shared_ptr<engine::AudioClip> clip;
    eAudioType type;
    eLoadType loadType;
    float pitch;
};
