// The audio manager's sound effects on the shared channels.
#include "framework/audio/VestrelAudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

void VestrelAudioManager::PlaySoundEffect(const std::string& id, float volume) {
    if (auto element = FindAudioElementById(id)) {
        PlaySoundEffect(element, volume);
    }
}

void VestrelAudioManager::PlaySoundEffect(const std::shared_ptr<AudioElement>& element, float volume) {
    // 1. Sound off prevents new sounds; the ones already playing go on.
    if (!element || !IsSoundEnabled()) {
        return;
    }
    // 2. The clip.
    std::shared_ptr<engine::AudioClip> clip = element->GetAudioClip();
    if (!clip) {
        return;
    }
    // 3. A free channel, or the one started longest ago.
    AudioChannel* channel = GetAvailableCommonAudioChannel();
    if (!channel) {
        return;
    }
    // 4. Start it.
    channel->Play(std::move(clip), element->GetPitch(), volume, 0);
}

void VestrelAudioManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, float pitch, float volume) {
    if (!clip || !IsSoundEnabled()) {
        return;
    }
    if (AudioChannel* channel = GetAvailableCommonAudioChannel()) {
        channel->Play(std::move(clip), pitch, volume, 0);
    }
}

AudioChannel* VestrelAudioManager::GetAvailableCommonAudioChannel() {
    AudioChannel* oldest = nullptr;
    for (const auto& channel : commonAudioChannels) {
        if (!channel->IsPlaying()) {
            return channel.get();
        }
        // Of channels started at the same instant the earlier in the list stays the candidate.
        if (!oldest || channel->IsOldest(*oldest)) {
            oldest = channel.get();
        }
    }
    return oldest;
}

void VestrelAudioManager::StopAllSoundEffects() {
    for (const auto& channel : commonAudioChannels) {
        if (channel->IsPlaying()) {
            channel->Stop();
        }
    }
}

void VestrelAudioManager::StopAllSounds() {
    if (AppHasBackgroundMusic()) {
        StopBackgroundMusic();
    }
    StopAllSoundEffects();
}
