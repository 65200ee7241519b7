// A sound made of float PCM samples (interleaved per frame) at a sample rate.
// Clips never change after creation, so the audio thread can read them freely.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Samples are interleaved: frame f, channel c is samples[f * channels + c].
    // A channel count below 1 or a rate below 1 gives an empty clip; a trailing
    // partial frame is dropped.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate);

    const std::string& GetName() const { return name; }
    int GetChannels() const { return channels; }
    int GetSampleRate() const { return sampleRate; }
    int GetFrameCount() const { return frameCount; }
    // Length in seconds at pitch 1.
    double GetLength() const { return sampleRate > 0 ? double(frameCount) / sampleRate : 0.0; }
    const std::vector<float>& GetSamples() const { return samples; }
    float Sample(int frame, int channel) const { return samples[size_t(frame) * size_t(channels) + size_t(channel)]; }

private:
    std::string name;
    std::vector<float> samples;
    int channels;
    int sampleRate;
    int frameCount;
};

}
