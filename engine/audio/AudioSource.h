// A playback source over a mixer: a clip with volume, pitch, loop and start
// time, played and stopped from the game thread.
#pragma once

#include "engine/audio/Mixer.h"

#include <memory>

namespace engine {

class AudioClip;

class AudioSource {
public:
    // The mixer must outlive the source.
    explicit AudioSource(Mixer& mixer = Mixer::Default());
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    std::shared_ptr<AudioClip> GetClip() const;
    // 0..1; outside values are clamped.
    void SetVolume(float volume);
    float GetVolume() const;
    // Playback speed factor: 1.5 plays a clip in two thirds of its length, a
    // fifth higher. Clamped to [MIN_PITCH, MAX_PITCH].
    void SetPitch(float pitch);
    float GetPitch() const;
    void SetLoop(bool loop);
    bool GetLoop() const;
    // While playing: the play position in seconds (setting it seeks). While
    // stopped: where the next Play starts.
    void SetTime(float seconds);
    float GetTime() const;

    // Starts the clip from the start time; restarts it when already playing.
    // Without a clip nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Mixer& GetMixer() const { return mixer; }

    static constexpr float MIN_PITCH = 0.05f;
    static constexpr float MAX_PITCH = 8.0f;

private:
    Mixer& mixer;
    Mixer::Voice voice;
};

}
