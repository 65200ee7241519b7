// Mixes every playing audio source into one interleaved float buffer at the
// output rate. The game thread changes sources; the audio thread (or a test)
// calls Render. One mutex guards the voices and is held only for a block's mix.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioClip;

class Mixer {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 48000;
    // Above this level the mix bends smoothly towards full scale instead of clipping.
    static constexpr float SOFT_CLIP_KNEE = 0.8f;

    explicit Mixer(int sampleRate = DEFAULT_SAMPLE_RATE, int channels = 2);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The process mixer that the sound card is fed from. Lives until the process ends.
    static Mixer& Default();

    int GetSampleRate() const { return sampleRate; }
    int GetChannels() const { return channels; }

    // Writes frames * channels samples to out (overwriting it) and moves every
    // playing source forward. Sources that reach the end of their clip stop.
    void Render(float* out, int frames);
    // The same into a new buffer; for tests and the headless backend.
    std::vector<float> Render(int frames);

    int GetNumPlaying() const;
    // Blocks until a source is playing, the timeout passes or WakeWaiters is
    // called; true when one plays.
    bool WaitUntilPlaying(std::chrono::milliseconds timeout) const;
    // Ends every WaitUntilPlaying under way (a thread that is asked to stop).
    void WakeWaiters() const;

    // Limits one mixed sample to (-1, 1) with a smooth knee.
    static float SoftClip(float sample);

private:
    friend class AudioSource;

    // What the audio thread needs of one source; written only under the mutex.
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool playing = false;
        double startTime = 0; // seconds into the clip where Play starts
        double position = 0;  // in clip frames
    };

    void MixVoice(Voice& voice, float* out, int frames);

    int sampleRate;
    int channels;
    mutable std::mutex mutex;
    mutable std::condition_variable playingStarted;
    mutable std::uint64_t wakeups = 0;
    std::vector<Voice*> voices;
};

}
