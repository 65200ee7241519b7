// One playback channel of the audio manager.
#include "framework/audio/AudioChannel.h"

#include "engine/Services.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <cassert>

// Wraps one engine source, so callers handle start, stop and volume without touching the source.
// Play and Restart both stamp the start time that IsOldest compares, and the other calls pass
// straight through.
AudioChannel::AudioChannel(std::shared_ptr<engine::AudioSource> source_) : source(std::move(source_)) {
    assert(source && "a channel needs an audio source");
    source->SetLoop(false);
}

void AudioChannel::Play(std::shared_ptr<engine::AudioClip> clip, float pitch, float volume, float time) {
    lastStartTimestamp = engine::Services::Device().RealtimeSinceStartup();
    source->Stop();
    source->SetTime(time);
    source->SetPitch(pitch);
    source->SetVolume(volume);
    source->SetClip(std::move(clip));
    source->Play();
}

void AudioChannel::Restart() {
    // The new stamp makes this channel count as the most recently started, so it is the last
    // choice for reuse.
    lastStartTimestamp = engine::Services::Device().RealtimeSinceStartup();
    source->Stop();
    source->Play();
}

void AudioChannel::Stop() {
    source->Stop();
}

bool AudioChannel::IsPlaying() const {
    return source->IsPlaying();
}

float AudioChannel::GetVolume() const {
    return source->GetVolume();
}

void AudioChannel::SetVolume(float value) {
    source->SetVolume(value);
}
