// A playback source: its settings live in a voice that the mixer reads under its lock.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Owns a voice that the mixer lists by address, from construction to destruction, so the mixer
// must outlive the source. Settings are read and written under the mixer's mutex, which keeps them
// consistent for the thread that mixes. While a clip plays, the time lives in the voice's
// position; otherwise it is the start time that the next Play begins from.
AudioSource::AudioSource(Mixer& mixer_) : mixer(mixer_) {
    std::lock_guard lock(mixer.mutex);
    mixer.voices.push_back(&voice);
}

AudioSource::~AudioSource() {
    std::shared_ptr<AudioClip> released;
    {
        std::lock_guard lock(mixer.mutex);
        std::erase(mixer.voices, &voice);
        // The clip may be the last reference; free it outside the lock.
        released = std::move(voice.clip);
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    std::lock_guard lock(mixer.mutex);
    voice.clip.swap(clip);
    // The position belonged to the old clip, so the new one needs its own Play.
    voice.playing = false;
    // The previous clip is released when `clip` leaves scope, after the lock.
}

std::shared_ptr<AudioClip> AudioSource::GetClip() const {
    std::lock_guard lock(mixer.mutex);
    return voice.clip;
}

void AudioSource::SetVolume(float volume) {
    std::lock_guard lock(mixer.mutex);
    // NaN would pass through clamp unchanged, so values that are not finite become silence.
    voice.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float AudioSource::GetVolume() const {
    std::lock_guard lock(mixer.mutex);
    return voice.volume;
}

void AudioSource::SetPitch(float pitch) {
    std::lock_guard lock(mixer.mutex);
    voice.pitch = std::isfinite(pitch) ? std::clamp(pitch, MIN_PITCH, MAX_PITCH) : 1.0f;
}

float AudioSource::GetPitch() const {
    std::lock_guard lock(mixer.mutex);
    return voice.pitch;
}

void AudioSource::SetLoop(bool loop) {
    std::lock_guard lock(mixer.mutex);
    voice.loop = loop;
}

bool AudioSource::GetLoop() const {
    std::lock_guard lock(mixer.mutex);
    return voice.loop;
}

void AudioSource::SetTime(float seconds) {
    std::lock_guard lock(mixer.mutex);
    const double t = std::isfinite(seconds) ? std::max(0.0, double(seconds)) : 0.0;
    if (voice.playing && voice.clip) {
        // Positions count frames of the clip: 0.5 seconds at 48000 is 24000. The start time is
        // left alone, so the next Play still begins there.
        voice.position = t * voice.clip->GetSampleRate();
    } else {
        voice.startTime = t;
    }
}

float AudioSource::GetTime() const {
    std::lock_guard lock(mixer.mutex);
    if (voice.playing && voice.clip) {
        return float(voice.position / voice.clip->GetSampleRate());
    }
    return float(voice.startTime);
}

void AudioSource::Play() {
    {
        std::lock_guard lock(mixer.mutex);
        if (!voice.clip) {
            return;
        }
        voice.position = voice.startTime * voice.clip->GetSampleRate();
        voice.playing = true;
    }
    // Notifies after the lock is released, so a woken thread need not wait for this one to let go
    // of the mutex.
    mixer.playingStarted.notify_all();
}

void AudioSource::Stop() {
    std::lock_guard lock(mixer.mutex);
    // The position reached is not kept as a start time: GetTime now reports the start time, and
    // Play begins there again.
    voice.playing = false;
}

bool AudioSource::IsPlaying() const {
    std::lock_guard lock(mixer.mutex);
    return voice.playing;
}

}
