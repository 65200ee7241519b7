// The audio manager's background music and its fades.
#include "framework/audio/VestrelAudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

// Plays one music track at a time, driven by a small state machine. PlayBackgroundMusic only
// stores a request in nextClipInfo, and ControlBackgroundMusic, called with the elapsed time, acts
// on it. A running track fades out first, and the request waits until the state is back at NoMusic
// before its track starts silently and fades in. A newer request replaces one still waiting.
void VestrelAudioManager::PlayBackgroundMusic(const std::shared_ptr<AudioElement>& element, float volume, float time) {
    if (!element || !IsSoundEnabled()) {
        return;
    }
    if (auto clip = element->GetAudioClip()) {
        // A source plays at most full volume, so a fade-in must aim no higher.
        const float target = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
        nextClipInfo = AudioClipInfo{std::move(clip), element->GetPitch(), target, time};
    }
}

void VestrelAudioManager::PlayBackgroundMusic(const std::string& id, float volume, float time) {
    PlayBackgroundMusic(FindAudioElementById(id), volume, time);
}

// Drops any waiting request so that nothing follows the fade. The fade keeps the current
// deltaVolume, so a track stopped halfway through its fade-in needs about half the time to fall
// silent.
float VestrelAudioManager::StopBackgroundMusic() {
    nextClipInfo.reset();
    if (musicState != BackgroundMusicState::NoMusic) {
        musicState = BackgroundMusicState::FadeOut;
    }
    return backgroundMusicAudioChannel ? backgroundMusicAudioChannel->GetSource().GetTime() : 0.0f;
}

void VestrelAudioManager::StartNextBackgroundMusic() {
    AudioClipInfo info = std::move(*nextClipInfo);
    // Cleared at once, since a request still present in FadeIn would make the new track fade out
    // again.
    nextClipInfo.reset();
    backgroundMusicAudioChannel->Play(info.Clip, info.Pitch, 0.0f, info.Time);
    backgroundMusicAudioChannel->GetSource().SetLoop(true);
    fadeInFinalVolume = info.Volume;
    // The fade covers the whole volume in FADE_SECONDS.
    deltaVolume = info.Volume / FADE_SECONDS;
    musicState = BackgroundMusicState::FadeIn;
}

// The rate follows the present volume: from 0.4 it is 0.8 per second, reaching zero in half a
// second.
void VestrelAudioManager::StartFadeOut() {
    deltaVolume = backgroundMusicAudioChannel->GetVolume() / FADE_SECONDS;
    musicState = BackgroundMusicState::FadeOut;
}

void VestrelAudioManager::ControlBackgroundMusic(float deltaTime) {
    if (!backgroundMusicAudioChannel) {
        return;
    }
    AudioChannel& channel = *backgroundMusicAudioChannel;
    switch (musicState) {
    case BackgroundMusicState::NoMusic:
        if (nextClipInfo) {
            StartNextBackgroundMusic();
        }
        break;
    case BackgroundMusicState::FadeIn:
        if (nextClipInfo) {
            // The request stays stored here and is taken up once the fade-out has ended.
            StartFadeOut();
            break;
        }
        channel.SetVolume(channel.GetVolume() + deltaVolume * deltaTime);
        if (channel.GetVolume() >= fadeInFinalVolume) {
            musicState = BackgroundMusicState::Normal;
        }
        break;
    case BackgroundMusicState::Normal:
        if (nextClipInfo) {
            StartFadeOut();
        }
        break;
    case BackgroundMusicState::FadeOut:
        channel.SetVolume(channel.GetVolume() - deltaVolume * deltaTime);
        if (channel.GetVolume() <= 0) {
            // A silent track would keep the mixer busy for nothing.
            channel.Stop();
            // A waiting track starts on the next call, not in this one.
            musicState = BackgroundMusicState::NoMusic;
        }
        break;
    }
}
