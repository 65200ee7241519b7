// Audio clips by resource path ("Sounds\flip"), the desktop form of the app's
// packaged sounds. A path holds either a clip or a loader that makes the clip
// on first use; loaded clips that nothing else holds can be dropped in bulk.
// Used from the game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioClipRegistry {
public:
    using Loader = std::function<std::shared_ptr<AudioClip>()>;

    // A clip that stays loaded for the whole run. Registering a path again replaces it.
    static void RegisterClip(const std::string& path, std::shared_ptr<AudioClip> clip);
    // A clip made on first load (synthesised, or read from a file) and dropped
    // again by UnloadUnused when nothing else holds it.
    static void RegisterLoader(const std::string& path, Loader loader);
    static void Unregister(const std::string& path);
    static bool Contains(const std::string& path);

    // The clip at the path, loading it when needed; nullptr (and one log line)
    // when the path is unknown or its loader fails. "/" and "\" are the same separator.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    // Drops every loaded clip made by a loader that nothing else references;
    // returns how many were dropped.
    static int UnloadUnused();
    static bool IsLoaded(const std::string& path);

    // Removes every path (between tests).
    static void Clear();
};

}
