// The audio manager's single instance, set-up, per-frame step and registry.
// Its other parts have files of their own: the shared effect channels
// (VestrelAudioManagerEffects.cpp), background music and its fades
// (VestrelAudioManagerMusic.cpp), the scenes' ambient sounds
// (VestrelAudioManagerAmbient.cpp), loaded clips and the user's sound gallery
// (VestrelAudioManagerGallery.cpp).
#include "framework/audio/VestrelAudioManager.h"

#include "engine/Services.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/WavFile.h"
#include "framework/app/VestrelApp.h"
#include "framework/audio/AmbientSound.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the process's one installed audio manager, builds its playback channels, advances its
// per-frame work and holds the list of registered sounds. The installed pointer sits in a
// function-local static that Install, Uninstall, Instance and the destructor all reach through one
// reference. InitializeAudio creates the channels, so it has to run before sounds can use them.
// After that, Update moves the music on and loads waiting external files, while the registry
// functions add to, search and trim one shared collection.
VestrelAudioManager*& InstalledManager() {
    static VestrelAudioManager* manager = nullptr;
    return manager;
}

}

// A null mixer selects the engine's default one. No channel exists yet; the count is only stored
// for InitializeAudio.
VestrelAudioManager::VestrelAudioManager(int numCommonAudioChannels_, engine::Mixer* mixer_)
    : mixer(mixer_ ? mixer_ : &engine::Mixer::Default()), numCommonAudioChannels(numCommonAudioChannels_) {}

VestrelAudioManager::~VestrelAudioManager() {
    // Only the installed manager clears the pointer, so destroying one that Install refused leaves
    // the active one in place.
    if (InstalledManager() == this) {
        InstalledManager() = nullptr;
    }
}

VestrelAudioManager* VestrelAudioManager::Instance() {
    return InstalledManager();
}

// Takes ownership in every case: a refused manager is destroyed on return, so the caller must not
// keep a raw pointer to it after false.
bool VestrelAudioManager::Install(std::unique_ptr<VestrelAudioManager> manager) {
    if (!manager) {
        return false;
    }
    if (InstalledManager()) {
        // A later scene brought its own manager: the first one stays.
        return false;
    }
    InstalledManager() = manager.release();
    return true;
}

void VestrelAudioManager::Uninstall() {
    // Deleting null does nothing, so this may be called with no manager installed.
    delete InstalledManager();
    InstalledManager() = nullptr;
}

bool VestrelAudioManager::AppHasBackgroundMusic() {
    return VestrelApp::Instance() && VestrelApp::Instance()->HasBackgroundMusic();
}

bool VestrelAudioManager::AppHasAmbientSounds() {
    return VestrelApp::Instance() && VestrelApp::Instance()->HasAmbientSounds();
}

bool VestrelAudioManager::IsSoundEnabled() {
    // Without an application object sound counts as on, whereas the music and ambient checks above
    // answer no.
    return !VestrelApp::Instance() || VestrelApp::Instance()->GetSoundEnabled();
}

void VestrelAudioManager::InitializeAudio() {
    // 1. The shared effect channels, each on its own source.
    commonAudioChannels.clear();
    for (int i = 0; i < numCommonAudioChannels; ++i) {
        commonAudioChannels.push_back(std::make_unique<AudioChannel>(std::make_shared<engine::AudioSource>(*mixer)));
    }
    // 2. A looping channel for music.
    if (AppHasBackgroundMusic()) {
        backgroundMusicAudioChannel = std::make_unique<AudioChannel>(std::make_shared<engine::AudioSource>(*mixer));
        // Looping is set after wrapping because the AudioChannel constructor turns it off on its
        // source.
        backgroundMusicAudioChannel->GetSource().SetLoop(true);
    }
    // 3. The scene's ambient sounds are collected when each scene starts.
    if (AppHasAmbientSounds()) {
        ambientAudioChannels.clear();
    }
    // 4. No music yet.
    musicState = BackgroundMusicState::NoMusic;
    fadeInFinalVolume = 0;
    deltaVolume = 0;
    // Drops a track still waiting for a fade-out, in step with the reset to no music.
    nextClipInfo.reset();
}

void VestrelAudioManager::OnSceneStarted() {
    if (AppHasAmbientSounds()) {
        FindAmbientSounds();
    }
}

std::vector<std::shared_ptr<AudioElement>> VestrelAudioManager::GetSoundChooserStockSounds() const {
    return {};
}

std::shared_ptr<AudioElement> VestrelAudioManager::GetDeletedSoundSubstitute() const {
    return nullptr;
}

void VestrelAudioManager::Update() {
    if (AppHasBackgroundMusic()) {
        ControlBackgroundMusic(engine::Services::Device().DeltaTime());
    }
    // One external file per frame, so a long gallery never stalls a frame for long.
    if (!pendingExternalLoads.empty()) {
        // The pointer is copied before the erase, which destroys the vector's own entry. Since the
        // entry goes before loading, a file that fails is not tried again from this queue.
        std::shared_ptr<AudioElement> element = pendingExternalLoads.front();
        pendingExternalLoads.erase(pendingExternalLoads.begin());
        // An element that already has its clip is skipped, yet still uses this frame's turn.
        if (!element->GetClip()) {
            // Only local files are supported; a failure leaves the element without a clip.
            const std::string address = "file://" + element->GetFilename();
            element->SetClip(engine::WavFile::Load(address.substr(std::string("file://").size())));
        }
    }
}

// --- Registry ---

std::shared_ptr<AudioElement> VestrelAudioManager::RegisterAudioElement(std::shared_ptr<AudioElement> element) {
    // The collection and the caller share one element. Ids are not checked for duplicates, and the
    // element must not be null because the searches dereference each entry.
    audioCollection.push_back(element);
    return element;
}

std::shared_ptr<AudioElement> VestrelAudioManager::RegisterStockStaticSoundEffect(
    const std::string& id, std::shared_ptr<engine::AudioClip> clip, float pitch) {
    return RegisterStockStaticSoundEffect(id, id, std::move(clip), pitch);
}

std::shared_ptr<AudioElement> VestrelAudioManager::RegisterStockStaticSoundEffect(
    const std::string& id, const std::string& friendlyName, std::shared_ptr<engine::AudioClip> clip, float pitch) {
    return RegisterAudioElement(AudioElement::CreateStockStaticSound(id, friendlyName, std::move(clip), pitch));
}

std::shared_ptr<AudioElement> VestrelAudioManager::RegisterStockDynamicSoundEffect(const std::string& id,
                                                                                   const std::string& friendlyName,
                                                                                   const std::string& filename,
                                                                                   float pitch) {
    return RegisterAudioElement(AudioElement::CreateStockDynamicSound(id, friendlyName, filename, pitch));
}

std::shared_ptr<AudioElement> VestrelAudioManager::RegisterBackgroundMusic(const std::string& id,
                                                                           std::shared_ptr<engine::AudioClip> clip,
                                                                           float pitch) {
    // Music joins the same collection as the effects, so both draw on one set of ids.
    return RegisterAudioElement(AudioElement::CreateStockStaticBackgroundMusic(id, std::move(clip), pitch));
}

std::shared_ptr<AudioElement> VestrelAudioManager::FindAudioElementById(const std::string& id) const {
    // Scans in registration order, so with duplicate ids the earliest one wins.
    for (const auto& element : audioCollection) {
        if (element->GetId() == id) {
            return element;
        }
    }
    return nullptr;
}

void VestrelAudioManager::RemoveAudioElement(const std::string& id) {
    // Removes every entry with the id, not just the one a lookup would find. An element lives on
    // while someone else still holds it.
    std::erase_if(audioCollection, [&](const std::shared_ptr<AudioElement>& e) { return e->GetId() == id; });
}
