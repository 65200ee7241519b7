// A looping or one-shot sound that belongs to a scene. Every live instance is
// found by the audio manager when a scene starts (when the app has ambient sounds).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Mixer;
}

class AmbientSound {
public:
    AmbientSound(engine::Mixer& mixer, std::string id, bool loop);
    ~AmbientSound();
    AmbientSound(const AmbientSound&) = delete;
    AmbientSound& operator=(const AmbientSound&) = delete;

    const std::shared_ptr<engine::AudioSource>& GetSource() const { return source; }
    const std::string& GetId() const { return id; }
    bool GetLoop() const { return loop; }
    // Whether the source starts by itself with the scene; the manager turns it off.
    bool GetPlayOnStart() const { return playOnStart; }
    void SetPlayOnStart(bool value) { playOnStart = value; }

    // The ambient sounds alive now, in creation order.
    static const std::vector<AmbientSound*>& GetAll();

private:
    std::shared_ptr<engine::AudioSource> source;
    std::string id;
    bool loop;
    bool playOnStart = true;
};
