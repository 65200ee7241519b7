// The audio manager's loaded clips and the user's sound gallery, kept in the
// preferences store as "SoundGallery/<index>/<field>".
#include "framework/audio/VestrelAudioManager.h"

#include "engine/Services.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioSource.h"
#include "framework/app/VestrelApp.h"

#include <algorithm>

namespace {

// Releases loaded clips on request and keeps the user's gallery both as records in the preferences
// store and as external elements in the registry. Records must be numbered from 0 without gaps,
// because the readers walk upward and stop at the first index lacking a key. Adding therefore
// appends at the stored count, and removing moves later records down.
// RegisterSoundsFromExternalGallery carries the store into the registry; the gallery list and its
// size then come from the registry, while index lookups go to the store.
std::string GalleryKey(int index, const char* field) {
    return std::string(VestrelAudioManager::SOUND_GALLERY) + "/" + std::to_string(index) + "/" + field;
}

}

// The order matters: channels stop and drop their clips, then the chosen elements drop theirs, and
// only then are unused clips swept, since an earlier sweep would find them still held. With both
// flags false no element is unloaded, but the effects still stop and the sweep still runs.
void VestrelAudioManager::UnloadDynamicSounds(bool dynamicResources, bool dynamicExternal) {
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
    engine::AudioClipRegistry::UnloadUnused();
}

void VestrelAudioManager::LoadDynamicExternalSounds(const std::vector<std::shared_ptr<AudioElement>>& elements) {
    for (const auto& element : elements) {
        // An element already waiting is recognised by its pointer, so repeated calls or duplicates
        // in the list queue it once.
        if (element && element->IsLoadTypeDynamicExternal() && !element->GetClip() &&
            std::find(pendingExternalLoads.begin(), pendingExternalLoads.end(), element) == pendingExternalLoads.end()) {
            pendingExternalLoads.push_back(element);
        }
    }
}

std::vector<std::shared_ptr<AudioElement>> VestrelAudioManager::GetSoundChooserExternalSounds() const {
    return GetExternalGallery();
}

// A record exists only when all three keys do, though their values may be empty. On false the
// output strings keep what they held before.
bool VestrelAudioManager::ReadSoundFromExternalGallery(int index, std::string& id, std::string& friendlyName,
                                                       std::string& filename) {
    auto& prefs = engine::Services::Prefs();
    const std::string idKey = GalleryKey(index, SOUND_GALLERY_ID);
    const std::string nameKey = GalleryKey(index, SOUND_GALLERY_FRIENDLY_NAME);
    const std::string fileKey = GalleryKey(index, SOUND_GALLERY_FILENAME);
    if (!prefs.HasKey(idKey) || !prefs.HasKey(nameKey) || !prefs.HasKey(fileKey)) {
        return false;
    }
    id = prefs.GetString(idKey, "");
    friendlyName = prefs.GetString(nameKey, "");
    filename = prefs.GetString(fileKey, "");
    return true;
}

// Overwrites whatever the index holds. The three fields belong together, because a record lacking
// one key would end each walk through the gallery at that index.
void VestrelAudioManager::SaveSoundToExternalGallery(int index, const std::string& id, const std::string& friendlyName,
                                                     const std::string& filename) {
    auto& prefs = engine::Services::Prefs();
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
        // A record with an empty field is passed over without ending the walk: if record 1 of 0 to
        // 2 has no name, 0 and 2 are still registered.
        if (!id.empty() && !friendlyName.empty() && !filename.empty()) {
            RegisterAudioElement(AudioElement::CreateExternalSound(id, friendlyName, filename));
        }
    }
}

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

// Draws 32 hexadecimal digits, and draws again while the registry already has an element with that
// id.
std::string VestrelAudioManager::NewRandomSoundId() const {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    do {
        id.clear();
        for (int i = 0; i < 32; ++i) {
            id.push_back(HEX[engine::Services::Random().Range(0, 16)]);
        }
    } while (FindAudioElementById(id));
    return id;
}

std::shared_ptr<AudioElement> VestrelAudioManager::AddNewSoundToExternalGallery(const std::string& friendlyName,
                                                                                const std::string& filename,
                                                                                const std::string& id) {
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
    while (ReadSoundFromExternalGallery(count, id, friendlyName, filename)) {
        ++count;
    }
    return count;
}

// Gives the first stored index with this id, or -1 when the walk ends without a match.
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

// An id without a stored record returns early, leaving the registry untouched as well.
void VestrelAudioManager::RemoveSoundFromExternalGallery(const std::string& soundId) {
    const int index = GetExternalGalleryIndex(soundId);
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
    // With four records and index 1, k runs over 1 and 2: record 2 is copied to 1 and record 3 to
    // 2, then the keys of 3 are deleted. For the last record the loop does not run.
    for (int k = index; k <= count - 2; ++k) {
        if (ReadSoundFromExternalGallery(k + 1, id, friendlyName, filename)) {
            SaveSoundToExternalGallery(k, id, friendlyName, filename);
        }
    }
    // The id was found in the store, so count is at least 1 and this cannot be negative.
    const int last = count - 1;
    prefs.DeleteKey(GalleryKey(last, SOUND_GALLERY_ID));
    prefs.DeleteKey(GalleryKey(last, SOUND_GALLERY_FRIENDLY_NAME));
    prefs.DeleteKey(GalleryKey(last, SOUND_GALLERY_FILENAME));
    transaction.Commit();
    RemoveAudioElement(soundId);
}
