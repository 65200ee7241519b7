// The audio manager: registry, shared effect channels, music fades, ambient
// sounds, clip unloading and the user's sound gallery.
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

// Turns sound requests into playback: an id is looked up in audioCollection, the element yields a
// clip, and a channel plays it. Effects share a fixed pool, while a music request only fills
// nextClipInfo, which Update consumes through a four-state fade machine. InitializeAudio must run
// first because it creates the effect and music channels, and Update must run every frame for
// fades and queued file loads to advance. Gallery records use consecutive indexes from 0 in the
// preferences store, and the first incomplete one ends a scan, so removal must leave no gap.
VestrelAudioManager*& InstalledManager() {
    static VestrelAudioManager* manager = nullptr;
    return manager;
}

// Without an app object the answer is no, so music is neither set up nor updated.
bool AppHasBackgroundMusic() {
    return VestrelApp::Instance() && VestrelApp::Instance()->HasBackgroundMusic();
}

bool AppHasAmbientSounds() {
    return VestrelApp::Instance() && VestrelApp::Instance()->HasAmbientSounds();
}

// Index 2 with the field "Id" gives "SoundGallery/2/Id". Changing this format would make galleries
// already stored unreadable.
std::string GalleryKey(int index, const char* field) {
    return std::string(VestrelAudioManager::SOUND_GALLERY) + "/" + std::to_string(index) + "/" + field;
}

}

// A null mixer selects the engine's default one. No channel exists yet, so effects requested
// before InitializeAudio are dropped.
VestrelAudioManager::VestrelAudioManager(int numCommonAudioChannels_, engine::Mixer* mixer_)
    : mixer(mixer_ ? mixer_ : &engine::Mixer::Default()), numCommonAudioChannels(numCommonAudioChannels_) {}

VestrelAudioManager::~VestrelAudioManager() {
    // A manager that Install turned down is destroyed too, and it must not clear the slot of the
    // one in use.
    if (InstalledManager() == this) {
        InstalledManager() = nullptr;
    }
}

VestrelAudioManager* VestrelAudioManager::Instance() {
    return InstalledManager();
}

bool VestrelAudioManager::Install(std::unique_ptr<VestrelAudioManager> manager) {
    if (!manager) {
        return false;
    }
    if (InstalledManager()) {
        // A later scene brought its own manager: the first one stays.
        return false;
    }
    // The static slot takes over ownership here; from now on only Uninstall deletes the manager.
    InstalledManager() = manager.release();
    return true;
}

void VestrelAudioManager::Uninstall() {
    // Deleting null does nothing, so calling this with no manager installed is harmless.
    delete InstalledManager();
    InstalledManager() = nullptr;
}

bool VestrelAudioManager::IsSoundEnabled() {
    // Without an app object sound counts as enabled, the opposite default from the music and
    // ambient checks above.
    return !VestrelApp::Instance() || VestrelApp::Instance()->GetSoundEnabled();
}

void VestrelAudioManager::InitializeAudio() {
    // 1. The shared effect channels, each on its own source.
    commonAudioChannels.clear();
    // A count of zero or less creates no channels, and GetAvailableCommonAudioChannel then returns
    // null.
    for (int i = 0; i < numCommonAudioChannels; ++i) {
        commonAudioChannels.push_back(std::make_unique<AudioChannel>(std::make_shared<engine::AudioSource>(*mixer)));
    }
    // 2. A looping channel for music.
    if (AppHasBackgroundMusic()) {
        backgroundMusicAudioChannel = std::make_unique<AudioChannel>(std::make_shared<engine::AudioSource>(*mixer));
        // The AudioChannel constructor turns looping off, so it has to be turned on again after
        // the channel is built.
        backgroundMusicAudioChannel->GetSource().SetLoop(true);
    }
    // 3. The scene's ambient sounds are collected when each scene starts.
    if (AppHasAmbientSounds()) {
        ambientAudioChannels.clear();
    }
    // 4. No music yet.
    musicState = BackgroundMusicState::NoMusic;
    // Clearing the fade values and the waiting request together with the state keeps an earlier
    // track's fade from leaking into the next one.
    fadeInFinalVolume = 0;
    deltaVolume = 0;
    nextClipInfo.reset();
}

void VestrelAudioManager::OnSceneStarted() {
    if (AppHasAmbientSounds()) {
        FindAmbientSounds();
    }
}

// An empty list by default; an app's own manager overrides this to offer sounds.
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
        std::shared_ptr<AudioElement> element = pendingExternalLoads.front();
        // The element leaves the queue before its file is read, so a failed load is not repeated
        // each frame. It has to be queued again through LoadDynamicExternalSounds.
        pendingExternalLoads.erase(pendingExternalLoads.begin());
        // The clip may have been set while the element waited, in which case the file is not read.
        if (!element->GetClip()) {
            // Only local files are supported; a failure leaves the element without a clip.
            const std::string address = "file://" + element->GetFilename();
            element->SetClip(engine::WavFile::Load(address.substr(std::string("file://").size())));
        }
    }
}

// --- Registry ---

std::shared_ptr<AudioElement> VestrelAudioManager::RegisterAudioElement(std::shared_ptr<AudioElement> element) {
    // Ids are not checked for duplicates. With two elements of the same id, FindAudioElementById
    // returns the one registered first.
    audioCollection.push_back(element);
    return element;
}

std::shared_ptr<AudioElement> VestrelAudioManager::RegisterStockStaticSoundEffect(
    const std::string& id, std::shared_ptr<engine::AudioClip> clip, float pitch) {
    // The id doubles as the display name.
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
    return RegisterAudioElement(AudioElement::CreateStockStaticBackgroundMusic(id, std::move(clip), pitch));
}

// A linear search in registration order; null means the id is unknown, and callers must expect
// that.
std::shared_ptr<AudioElement> VestrelAudioManager::FindAudioElementById(const std::string& id) const {
    for (const auto& element : audioCollection) {
        if (element->GetId() == id) {
            return element;
        }
    }
    return nullptr;
}

void VestrelAudioManager::RemoveAudioElement(const std::string& id) {
    // Removes every element with this id, not just the first. Holders of a shared pointer keep
    // their element alive.
    std::erase_if(audioCollection, [&](const std::shared_ptr<AudioElement>& e) { return e->GetId() == id; });
}

// --- Sound effects ---

void VestrelAudioManager::PlaySoundEffect(const std::string& id, float volume) {
    // An unknown id is ignored without any report.
    if (auto element = FindAudioElementById(id)) {
        PlaySoundEffect(element, volume);
    }
}

void VestrelAudioManager::PlaySoundEffect(const std::shared_ptr<AudioElement>& element, float volume) {
    // 1. Sound off prevents new sounds; the ones already playing go on.
    if (!element || !IsSoundEnabled()) {
        return;
    }
    // 2. The clip.
    std::shared_ptr<engine::AudioClip> clip = element->GetAudioClip();
    // Null is normal for an external sound whose file has not been read yet; the request is
    // dropped, not delayed.
    if (!clip) {
        return;
    }
    // 3. A free channel, or the one started longest ago.
    AudioChannel* channel = GetAvailableCommonAudioChannel();
    if (!channel) {
        return;
    }
    // 4. Start it.
    channel->Play(std::move(clip), element->GetPitch(), volume, 0);
}

// Plays a clip that has no registered element, so the caller gives the pitch. It competes for the
// same channels as registered effects.
void VestrelAudioManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, float pitch, float volume) {
    if (!clip || !IsSoundEnabled()) {
        return;
    }
    if (AudioChannel* channel = GetAvailableCommonAudioChannel()) {
        channel->Play(std::move(clip), pitch, volume, 0);
    }
}

// Returns the first idle channel, else the busy one with the earliest start. With all four busy
// and started at 5, 3, 9 and 3 seconds, the second is returned, and Play then cuts its sound off.
// Null comes back only when the pool is empty.
AudioChannel* VestrelAudioManager::GetAvailableCommonAudioChannel() {
    AudioChannel* oldest = nullptr;
    for (const auto& channel : commonAudioChannels) {
        if (!channel->IsPlaying()) {
            return channel.get();
        }
        // Of channels started at the same instant the earlier in the list stays the candidate.
        if (!oldest || channel->IsOldest(*oldest)) {
            oldest = channel.get();
        }
    }
    return oldest;
}

void VestrelAudioManager::StopAllSoundEffects() {
    for (const auto& channel : commonAudioChannels) {
        if (channel->IsPlaying()) {
            channel->Stop();
        }
    }
}

void VestrelAudioManager::StopAllSounds() {
    if (AppHasBackgroundMusic()) {
        // Music only begins to fade here and falls silent over later Update calls, while the
        // effects below stop at once.
        StopBackgroundMusic();
    }
    StopAllSoundEffects();
}

// --- Background music ---

void VestrelAudioManager::PlayBackgroundMusic(const std::shared_ptr<AudioElement>& element, float volume, float time) {
    if (!element || !IsSoundEnabled()) {
        return;
    }
    if (auto clip = element->GetAudioClip()) {
        // A source plays at most full volume, so a fade-in must aim no higher.
        const float target = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
        // Replaces any request still waiting, so the latest one wins. A volume of 1.7 is stored as
        // 1, -2 as 0, and NaN or infinity as 0. A NaN target would never satisfy the comparison
        // that ends the fade-in.
        nextClipInfo = AudioClipInfo{std::move(clip), element->GetPitch(), target, time};
    }
}

void VestrelAudioManager::PlayBackgroundMusic(const std::string& id, float volume, float time) {
    // An unknown id passes null on, and the other overload ignores it.
    PlayBackgroundMusic(FindAudioElementById(id), volume, time);
}

float VestrelAudioManager::StopBackgroundMusic() {
    // Drops the waiting request first; otherwise it would start as soon as the fade-out ended.
    nextClipInfo.reset();
    if (musicState != BackgroundMusicState::NoMusic) {
        musicState = BackgroundMusicState::FadeOut;
    }
    // The track plays on while it fades, so this is the position at the moment of the call. It can
    // be passed as the time of a later PlayBackgroundMusic to resume there.
    return backgroundMusicAudioChannel ? backgroundMusicAudioChannel->GetSource().GetTime() : 0.0f;
}

// Needs a waiting request and an existing music channel; ControlBackgroundMusic checks both before
// calling.
void VestrelAudioManager::StartNextBackgroundMusic() {
    AudioClipInfo info = std::move(*nextClipInfo);
    // Moving the contents out leaves the optional engaged. Without the reset, the next frame would
    // take it for a new request and fade the fresh track out.
    nextClipInfo.reset();
    // Starts silent, since the fade-in raises the volume from 0 to the target.
    backgroundMusicAudioChannel->Play(info.Clip, info.Pitch, 0.0f, info.Time);
    backgroundMusicAudioChannel->GetSource().SetLoop(true);
    fadeInFinalVolume = info.Volume;
    // The fade covers the whole volume in FADE_SECONDS.
    deltaVolume = info.Volume / FADE_SECONDS;
    musicState = BackgroundMusicState::FadeIn;
}

void VestrelAudioManager::StartFadeOut() {
    // The slope comes from the current volume, so a fade-in interrupted at 0.3 drops by 0.6 per
    // second and still takes half a second. The waiting request stays in place until the state is
    // back at NoMusic.
    deltaVolume = backgroundMusicAudioChannel->GetVolume() / FADE_SECONDS;
    musicState = BackgroundMusicState::FadeOut;
}

// Advances the fade by one frame. A new request never cuts in: the current track fades out,
// reaches NoMusic, and the request starts on the following call.
void VestrelAudioManager::ControlBackgroundMusic(float deltaTime) {
    if (!backgroundMusicAudioChannel) {
        return;
    }
    AudioChannel& channel = *backgroundMusicAudioChannel;
    switch (musicState) {
    case BackgroundMusicState::NoMusic:
        if (nextClipInfo) {
            StartNextBackgroundMusic();
        }
        break;
    case BackgroundMusicState::FadeIn:
        if (nextClipInfo) {
            StartFadeOut();
            break;
        }
        // For a target of 0.8 the slope is 1.6 per second, so frames of 0.25 seconds add 0.4 each
        // and the second one reaches the target.
        channel.SetVolume(channel.GetVolume() + deltaVolume * deltaTime);
        if (channel.GetVolume() >= fadeInFinalVolume) {
            musicState = BackgroundMusicState::Normal;
        }
        break;
    case BackgroundMusicState::Normal:
        if (nextClipInfo) {
            StartFadeOut();
        }
        break;
    case BackgroundMusicState::FadeOut:
        // A waiting request is not looked at here, so one made during the fade-out waits for its
        // end.
        channel.SetVolume(channel.GetVolume() - deltaVolume * deltaTime);
        if (channel.GetVolume() <= 0) {
            // A silent track would keep the mixer busy for nothing.
            channel.Stop();
            musicState = BackgroundMusicState::NoMusic;
        }
        break;
    }
}

// --- Ambient sounds ---

void VestrelAudioManager::FindAmbientSounds() {
    // Drops the previous scene's channels before wrapping the sounds alive now. The sources are
    // shared with the ambient sounds, so dropping a channel does not destroy a source still held
    // there.
    ambientAudioChannels.clear();
    for (AmbientSound* ambient : AmbientSound::GetAll()) {
        auto channel = std::make_unique<AudioChannel>(ambient->GetSource());
        // The manager decides when the sound starts; otherwise the source would also start with
        // the scene, even with sound disabled.
        ambient->SetPlayOnStart(false);
        // Must follow the construction of the channel, which turned looping off on the shared
        // source.
        channel->GetSource().SetLoop(ambient->GetLoop());
        // The reference is taken before the pointer is moved into the list. It stays valid because
        // the move transfers ownership without moving the channel itself.
        AudioChannel& added = *channel;
        ambientAudioChannels.emplace_back(ambient->GetId(), std::move(channel));
        // Loops start with the scene, while one-shot sounds wait for PlayAmbientSound with their
        // id.
        if (ambient->GetLoop()) {
            PlayAmbientSound(added);
        }
    }
}

void VestrelAudioManager::PlayAmbientSound(const std::string& id) {
    for (auto& [ambientId, channel] : ambientAudioChannels) {
        // Only the first channel with this id plays; an unknown id does nothing.
        if (ambientId == id) {
            PlayAmbientSound(*channel);
            return;
        }
    }
}

void VestrelAudioManager::PlayAmbientSound(AudioChannel& channel) {
    if (IsSoundEnabled()) {
        // The source already holds its clip, so it is restarted rather than given a new one as the
        // effect channels are.
        channel.Restart();
    }
}

// --- Loaded clips ---

void VestrelAudioManager::UnloadDynamicSounds(bool dynamicResources, bool dynamicExternal) {
    // Effects must stop before their clips are taken away below.
    StopAllSoundEffects();
    // A stopped channel still holds its last clip; let go of it so the clip can be freed.
    for (const auto& channel : commonAudioChannels) {
        channel->GetSource().SetClip(nullptr);
    }
    for (const auto& element : audioCollection) {
        if ((dynamicResources && element->IsLoadTypeDynamicResources()) ||
            (dynamicExternal && element->IsLoadTypeDynamicExternal())) {
            element->UnloadAudioClip();
        }
    }
    // Has to come last: the channels and elements above must release their references before a
    // clip can count as unused.
    engine::AudioClipRegistry::UnloadUnused();
}

void VestrelAudioManager::LoadDynamicExternalSounds(const std::vector<std::shared_ptr<AudioElement>>& elements) {
    for (const auto& element : elements) {
        // Skips null entries, other load types, elements that already have a clip, and those
        // already queued, so repeated calls do not read a file twice.
        if (element && element->IsLoadTypeDynamicExternal() && !element->GetClip() &&
            std::find(pendingExternalLoads.begin(), pendingExternalLoads.end(), element) == pendingExternalLoads.end()) {
            pendingExternalLoads.push_back(element);
        }
    }
}

std::vector<std::shared_ptr<AudioElement>> VestrelAudioManager::GetSoundChooserExternalSounds() const {
    return GetExternalGallery();
}

// --- Sound gallery ---

bool VestrelAudioManager::ReadSoundFromExternalGallery(int index, std::string& id, std::string& friendlyName,
                                                       std::string& filename) {
    auto& prefs = engine::Services::Prefs();
    const std::string idKey = GalleryKey(index, SOUND_GALLERY_ID);
    const std::string nameKey = GalleryKey(index, SOUND_GALLERY_FRIENDLY_NAME);
    const std::string fileKey = GalleryKey(index, SOUND_GALLERY_FILENAME);
    // All three keys must exist for the record to count, though their values may be empty. On
    // false the output strings are left unchanged, and scanning loops take it as the end of the
    // gallery.
    if (!prefs.HasKey(idKey) || !prefs.HasKey(nameKey) || !prefs.HasKey(fileKey)) {
        return false;
    }
    id = prefs.GetString(idKey, "");
    friendlyName = prefs.GetString(nameKey, "");
    filename = prefs.GetString(fileKey, "");
    return true;
}

void VestrelAudioManager::SaveSoundToExternalGallery(int index, const std::string& id, const std::string& friendlyName,
                                                     const std::string& filename) {
    auto& prefs = engine::Services::Prefs();
    // The transaction groups the three fields, since a record with one missing would end every
    // scan at that index.
    engine::PreferencesTransaction transaction(prefs);
    prefs.SetString(GalleryKey(index, SOUND_GALLERY_ID), id);
    prefs.SetString(GalleryKey(index, SOUND_GALLERY_FRIENDLY_NAME), friendlyName);
    prefs.SetString(GalleryKey(index, SOUND_GALLERY_FILENAME), filename);
    transaction.Commit();
}

void VestrelAudioManager::RegisterSoundsFromExternalGallery() {
    std::string id;
    std::string friendlyName;
    std::string filename;
    for (int index = 0; ReadSoundFromExternalGallery(index, id, friendlyName, filename); ++index) {
        // A record with an empty field is skipped but does not end the loop, so later records are
        // still registered.
        if (!id.empty() && !friendlyName.empty() && !filename.empty()) {
            RegisterAudioElement(AudioElement::CreateExternalSound(id, friendlyName, filename));
        }
    }
}

// Lists the registered external sounds, which can be fewer than the stored records because
// incomplete ones are not registered.
std::vector<std::shared_ptr<AudioElement>> VestrelAudioManager::GetExternalGallery() const {
    std::vector<std::shared_ptr<AudioElement>> gallery;
    for (const auto& element : audioCollection) {
        if (element->IsLoadTypeDynamicExternal()) {
            gallery.push_back(element);
        }
    }
    return gallery;
}

int VestrelAudioManager::GetNumberOfSoundsInExternalGallery() const {
    return int(std::count_if(audioCollection.begin(), audioCollection.end(),
                             [](const std::shared_ptr<AudioElement>& e) { return e->IsLoadTypeDynamicExternal(); }));
}

std::string VestrelAudioManager::NewRandomSoundId() const {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    do {
        id.clear();
        for (int i = 0; i < 32; ++i) {
            // Each pass adds one hexadecimal digit, giving an id of 32 characters.
            id.push_back(HEX[engine::Services::Random().Range(0, 16)]);
        }
    } while (FindAudioElementById(id));
    return id;
}

std::shared_ptr<AudioElement> VestrelAudioManager::AddNewSoundToExternalGallery(const std::string& friendlyName,
                                                                                const std::string& filename,
                                                                                const std::string& id) {
    // A caller can supply its own id; only an empty one is replaced by a random id.
    const std::string soundId = id.empty() ? NewRandomSoundId() : id;
    // The next free record, counted in the store: a stored record that was not
    // registered (an empty field) must not be overwritten.
    const int index = CountStoredGalleryRecords();
    auto element = RegisterAudioElement(AudioElement::CreateExternalSound(soundId, friendlyName, filename));
    SaveSoundToExternalGallery(index, soundId, friendlyName, filename);
    if (VestrelApp* app = VestrelApp::Instance()) {
        app->SetNumExternalAddedSounds(app->GetNumExternalAddedSounds() + 1);
    }
    return element;
}

int VestrelAudioManager::CountStoredGalleryRecords() {
    std::string id;
    std::string friendlyName;
    std::string filename;
    int count = 0;
    // The failing index is also the count: with records 0, 1 and 2 stored, reading index 3 fails
    // and 3 is returned, the next free index.
    while (ReadSoundFromExternalGallery(count, id, friendlyName, filename)) {
        ++count;
    }
    return count;
}

// Searches the store, not the registry, because positions in the two can differ. Returns -1 when
// no record has this id.
int VestrelAudioManager::GetExternalGalleryIndex(const std::string& soundId) {
    std::string id;
    std::string friendlyName;
    std::string filename;
    for (int index = 0; ReadSoundFromExternalGallery(index, id, friendlyName, filename); ++index) {
        if (id == soundId) {
            return index;
        }
    }
    return -1;
}

void VestrelAudioManager::RemoveSoundFromExternalGallery(const std::string& soundId) {
    const int index = GetExternalGalleryIndex(soundId);
    // An id that is not stored changes nothing, and the registry is left alone too.
    if (index < 0) {
        return;
    }
    // Counted in the store rather than the registry, so records that were not
    // registered still move down and none is left behind a gap.
    const int count = CountStoredGalleryRecords();
    auto& prefs = engine::Services::Prefs();
    engine::PreferencesTransaction transaction(prefs);
    // Every later record moves down one index, then the last index is removed.
    std::string id;
    std::string friendlyName;
    std::string filename;
    // Removing index 1 of 4 records copies 2 to 1 and then 3 to 2, leaving index 3 as the
    // duplicate to delete. Going upwards matters, as each record is read before it is overwritten.
    // For the last record the loop does not run.
    for (int k = index; k <= count - 2; ++k) {
        if (ReadSoundFromExternalGallery(k + 1, id, friendlyName, filename)) {
            SaveSoundToExternalGallery(k, id, friendlyName, filename);
        }
    }
    const int last = count - 1;
    prefs.DeleteKey(GalleryKey(last, SOUND_GALLERY_ID));
    prefs.DeleteKey(GalleryKey(last, SOUND_GALLERY_FRIENDLY_NAME));
    prefs.DeleteKey(GalleryKey(last, SOUND_GALLERY_FILENAME));
    transaction.Commit();
    // The registry follows the store, so the removed sound can no longer be found by its id.
    RemoveAudioElement(soundId);
}
