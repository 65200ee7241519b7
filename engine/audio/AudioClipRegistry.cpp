// Audio clips by resource path, with lazily loaded entries.
#include "engine/audio/AudioClipRegistry.h"

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// Keeps one map from path to a clip, a loader, or both once the loader has run. Lookups and
// registrations bring the path to one key form first. LoadClip fills an entry on demand, and
// UnloadUnused empties it but keeps the loader, so a later load makes the clip anew.
struct Entry {
    std::shared_ptr<AudioClip> clip;
    AudioClipRegistry::Loader loader; // empty for clips registered directly
};

std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

std::string NormalisePath(const std::string& path) {
    std::string key = path;
    // "Sounds/flip" and "Sounds\flip" become the same key; letter case still matters.
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

}

void AudioClipRegistry::RegisterClip(const std::string& path, std::shared_ptr<AudioClip> clip) {
    Entries()[NormalisePath(path)] = Entry{std::move(clip), {}};
}

void AudioClipRegistry::RegisterLoader(const std::string& path, Loader loader) {
    Entries()[NormalisePath(path)] = Entry{nullptr, std::move(loader)};
}

void AudioClipRegistry::Unregister(const std::string& path) {
    Entries().erase(NormalisePath(path));
}

bool AudioClipRegistry::Contains(const std::string& path) {
    return Entries().count(NormalisePath(path)) != 0;
}

std::shared_ptr<AudioClip> AudioClipRegistry::LoadClip(const std::string& path) {
    auto it = Entries().find(NormalisePath(path));
    if (it == Entries().end()) {
        Log("[Audio] No sound at resource path \"" + path + "\"");
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.clip && entry.loader) {
        // The result stays in the entry for later calls. After a failure it is still null, so the
        // next call runs the loader again.
        entry.clip = entry.loader();
        if (!entry.clip) {
            Log("[Audio] The sound at resource path \"" + path + "\" could not be loaded");
        }
    }
    return entry.clip;
}

int AudioClipRegistry::UnloadUnused() {
    int dropped = 0;
    for (auto& [path, entry] : Entries()) {
        // A count of 1 means the map holds the last reference. Clips without a loader stay, since
        // nothing could make them again.
        if (entry.loader && entry.clip && entry.clip.use_count() == 1) {
            entry.clip.reset();
            ++dropped;
        }
    }
    return dropped;
}

bool AudioClipRegistry::IsLoaded(const std::string& path) {
    auto it = Entries().find(NormalisePath(path));
    return it != Entries().end() && it->second.clip != nullptr;
}

void AudioClipRegistry::Clear() {
    Entries().clear();
}

}
