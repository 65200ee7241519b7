// Mixes the playing audio sources into the output buffer, resampling each
// clip by its pitch and limiting the sum with a soft knee.
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

Mixer::Mixer(int sampleRate_, int channels_)
    : sampleRate(sampleRate_ > 0 ? sampleRate_ : DEFAULT_SAMPLE_RATE), channels(channels_ == 1 ? 1 : 2) {}

Mixer::~Mixer() {
    assert(voices.empty() && "every audio source must be destroyed before its mixer");
}

Mixer& Mixer::Default() {
    // Never destroyed: sources owned by long-lived objects may go away during exit.
    static Mixer* mixer = new Mixer();
    return *mixer;
}

float Mixer::SoftClip(float sample) {
    const float magnitude = std::fabs(sample);
    if (magnitude <= SOFT_CLIP_KNEE) {
        return sample;
    }
    // Above the knee the curve keeps slope 1 at the knee and approaches 1
    // smoothly; u / (1 + u) bends like tanh at a fraction of its cost.
    const float room = 1.0f - SOFT_CLIP_KNEE;
    const float u = (magnitude - SOFT_CLIP_KNEE) / room;
    const float bent = SOFT_CLIP_KNEE + room * u / (1.0f + u);
    return std::copysign(bent, sample);
}

void Mixer::MixVoice(Voice& voice, float* out, int frames) {
    const AudioClip& clip = *voice.clip;
    const int frameCount = clip.GetFrameCount();
    const int clipChannels = clip.GetChannels();
    if (frameCount == 0) {
        voice.playing = false;
        return;
    }
    // Clip frames to move per output frame: the pitch and the rate conversion in one step.
    const double step = double(voice.pitch) * clip.GetSampleRate() / sampleRate;
    const float volume = voice.volume;
    double position = voice.position;

    for (int f = 0; f < frames; ++f) {
        if (position >= frameCount) {
            if (!voice.loop) {
                voice.playing = false;
                break;
            }
            position = std::fmod(position, double(frameCount));
        }
        // Linear interpolation between the frame under the position and the next
        // one (the first again when looping, silence after the last otherwise).
        const int i0 = int(position);
        const float t = float(position - i0);
        const int i1 = i0 + 1 < frameCount ? i0 + 1 : (voice.loop ? 0 : -1);
        float* frame = out + size_t(f) * size_t(channels);
        if (clipChannels == 1) {
            // The common case: a mono clip, the same on every output channel.
            const float* mono = clip.GetSamples().data();
            const float a = mono[i0];
            const float b = i1 >= 0 ? mono[i1] : 0.0f;
            const float v = volume * (a + (b - a) * t);
            for (int c = 0; c < channels; ++c) {
                frame[c] += v;
            }
            position += step;
            continue;
        }
        for (int c = 0; c < channels; ++c) {
            float a;
            float b;
            if (clipChannels == channels || channels == 2) {
                // Same layout, or the first two channels of a wider clip.
                const int cc = std::min(c, clipChannels - 1);
                a = clip.Sample(i0, cc);
                b = i1 >= 0 ? clip.Sample(i1, cc) : 0.0f;
            } else {
                // A multichannel clip on a mono output: the average of its channels.
                a = 0;
                b = 0;
                for (int cc = 0; cc < clipChannels; ++cc) {
                    a += clip.Sample(i0, cc);
                    b += i1 >= 0 ? clip.Sample(i1, cc) : 0.0f;
                }
                a /= float(clipChannels);
                b /= float(clipChannels);
            }
            frame[c] += volume * (a + (b - a) * t);
        }
        position += step;
    }
    if (!voice.loop && position >= frameCount) {
        voice.playing = false;
    }
    voice.position = position;
}

void Mixer::Render(float* out, int frames) {
    if (frames <= 0) {
        return;
    }
    std::fill(out, out + size_t(frames) * size_t(channels), 0.0f);
    {
        std::lock_guard lock(mutex);
        for (Voice* voice : voices) {
            if (voice->playing && voice->clip) {
                MixVoice(*voice, out, frames);
            }
        }
    }
    for (size_t i = 0; i < size_t(frames) * size_t(channels); ++i) {
        out[i] = SoftClip(out[i]);
    }
}

std::vector<float> Mixer::Render(int frames) {
    std::vector<float> buffer(size_t(std::max(frames, 0)) * size_t(channels));
    Render(buffer.data(), frames);
    return buffer;
}

int Mixer::GetNumPlaying() const {
    std::lock_guard lock(mutex);
    return int(std::count_if(voices.begin(), voices.end(), [](const Voice* v) { return v->playing; }));
}

bool Mixer::WaitUntilPlaying(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex);
    const std::uint64_t seen = wakeups;
    auto anyPlaying = [this] {
        return std::any_of(voices.begin(), voices.end(), [](const Voice* v) { return v->playing; });
    };
    playingStarted.wait_for(lock, timeout, [&] { return wakeups != seen || anyPlaying(); });
    return anyPlaying();
}

void Mixer::WakeWaiters() const {
    {
        std::lock_guard lock(mutex);
        ++wakeups;
    }
    playingStarted.notify_all();
}

}
