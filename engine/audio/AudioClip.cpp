// A sound made of float PCM samples.
#include "engine/audio/AudioClip.h"

namespace engine {

// Takes over the samples and cuts them to whole frames, so the sample count equals frames times
// channels, which Sample relies on when it indexes without a check.
AudioClip::AudioClip(std::string name_, std::vector<float> samples_, int channels_, int sampleRate_)
    : name(std::move(name_)), samples(std::move(samples_)), channels(channels_), sampleRate(sampleRate_), frameCount(0) {
    if (channels < 1 || sampleRate < 1) {
        samples.clear();
        // Keeps the division below from dividing by zero.
        channels = 1;
        sampleRate = sampleRate < 1 ? 48000 : sampleRate;
    }
    // Seven samples in 2 channels give 3 frames, and the resize keeps 6.
    frameCount = int(samples.size() / size_t(channels));
    samples.resize(size_t(frameCount) * size_t(channels));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int sampleRate) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

}
