// One playback channel of the audio manager: an engine audio source and the
// real time of its last start, which decides which busy channel is reused.
#pragma once

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
}

class AudioChannel {
public:
    // Takes the source (shared with an ambient sound when it wraps one) and
    // turns its looping off.
    explicit AudioChannel(std::shared_ptr<engine::AudioSource> source);

    // Records the start time, stops, sets start time, pitch, volume and clip, and starts.
    void Play(std::shared_ptr<engine::AudioClip> clip, float pitch, float volume, float time);
    // Restarts whatever clip the source holds, recording the start time.
    void Restart();
    void Stop();
    bool IsPlaying() const;

    // True when this channel started strictly earlier than the other.
    bool IsOldest(const AudioChannel& other) const { return lastStartTimestamp < other.lastStartTimestamp; }

    float GetVolume() const;
    void SetVolume(float value);
    double GetLastStartTimestamp() const { return lastStartTimestamp; }
    engine::AudioSource& GetSource() const { return *source; }

private:
    std::shared_ptr<engine::AudioSource> source;
    double lastStartTimestamp = 0;
};
