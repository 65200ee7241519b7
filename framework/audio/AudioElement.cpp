// One registered sound and where its clip comes from.
#include "framework/audio/AudioElement.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"

// Holds a sound's identity and hands out its clip according to the load type. The factories fix
// the combination of type, load type and pitch, and GetAudioClip then returns the held clip or
// loads a packaged one through the path from GetSoundPath. UnloadAudioClip undoes that load, so
// the two can alternate during a run.
AudioElement::AudioElement(std::string id_, std::string friendlyName_, std::string filename_,
                           std::shared_ptr<engine::AudioClip> clip_, eAudioType type_, eLoadType loadType_,
                           float pitch_)
    : id(std::move(id_)), friendlyName(std::move(friendlyName_)), filename(std::move(filename_)),
      clip(std::move(clip_)), type(type_), loadType(loadType_), pitch(pitch_) {}

std::shared_ptr<AudioElement> AudioElement::CreateStockStaticSound(const std::string& id,
                                                                   const std::string& friendlyName,
                                                                   std::shared_ptr<engine::AudioClip> clip,
                                                                   float pitch) {
    return std::make_shared<AudioElement>(id, friendlyName, "", std::move(clip), eAudioType::SoundEffect,
                                          eLoadType::Static, pitch);
}

// Starts without a clip; the first GetAudioClip call tries to load it.
std::shared_ptr<AudioElement> AudioElement::CreateStockDynamicSound(const std::string& id,
                                                                    const std::string& friendlyName,
                                                                    const std::string& filename, float pitch) {
    return std::make_shared<AudioElement>(id, friendlyName, filename, nullptr, eAudioType::SoundEffect,
                                          eLoadType::DynamicResources, pitch);
}

// Also starts without a clip, but GetAudioClip never loads this type: someone must call SetClip
// first. Pitch is fixed at 1.
std::shared_ptr<AudioElement> AudioElement::CreateExternalSound(const std::string& id, const std::string& friendlyName,
                                                                const std::string& filename) {
    return std::make_shared<AudioElement>(id, friendlyName, filename, nullptr, eAudioType::SoundEffect,
                                          eLoadType::DynamicExternal, 1.0f);
}

// Music has no separate display name, so the id serves as both.
std::shared_ptr<AudioElement> AudioElement::CreateStockStaticBackgroundMusic(const std::string& id,
                                                                             std::shared_ptr<engine::AudioClip> clip,
                                                                             float pitch) {
    return std::make_shared<AudioElement>(id, id, "", std::move(clip), eAudioType::BackgroundMusic, eLoadType::Static,
                                          pitch);
}

// An empty path means there is nothing to load, so GetAudioClip returns null for a packaged sound
// unless a subclass overrides this.
std::string AudioElement::GetSoundPath() const {
    return "";
}

bool AudioElement::IsAvailable() const {
    return true;
}

std::shared_ptr<engine::AudioClip> AudioElement::GetAudioClip() {
    if (clip) {
        return clip;
    }
    // Only packaged sounds load on demand; external files are read ahead of time.
    if (loadType != eLoadType::DynamicResources) {
        return nullptr;
    }
    const std::string path = GetSoundPath();
    if (path.empty()) {
        return nullptr;
    }
    // The result is kept, so later requests skip the load. If it is null, the next request tries
    // again.
    clip = engine::AudioClipRegistry::LoadClip(path);
    return clip;
}

void AudioElement::UnloadAudioClip() {
    // Static clips belong to the app for the whole run. Dropping our reference
    // lets the registry free a packaged clip; an external clip's data is freed
    // with its last reference.
    if (loadType != eLoadType::Static) {
        // A packaged sound reloads on its next request, while an external one stays silent until
        // SetClip is called again.
        clip.reset();
    }
}
