// The audio manager's ambient sounds of the running scene.
#include "framework/audio/VestrelAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "framework/audio/AmbientSound.h"

// Rebuilds the ambient channel list from the scene's sounds, starting looping ones at once when
// sound is enabled and leaving the others until PlayAmbientSound is called with their id.
void VestrelAudioManager::FindAmbientSounds() {
    ambientAudioChannels.clear();
    for (AmbientSound* ambient : AmbientSound::GetAll()) {
        auto channel = std::make_unique<AudioChannel>(ambient->GetSource());
        ambient->SetPlayOnStart(false);
        channel->GetSource().SetLoop(ambient->GetLoop());
        // Taken before the move below empties the pointer; the channel itself stays where it is,
        // so the reference remains valid.
        AudioChannel& added = *channel;
        ambientAudioChannels.emplace_back(ambient->GetId(), std::move(channel));
        if (ambient->GetLoop()) {
            PlayAmbientSound(added);
        }
    }
}

void VestrelAudioManager::PlayAmbientSound(const std::string& id) {
    for (auto& [ambientId, channel] : ambientAudioChannels) {
        if (ambientId == id) {
            PlayAmbientSound(*channel);
            return;
        }
    }
}

void VestrelAudioManager::PlayAmbientSound(AudioChannel& channel) {
    if (IsSoundEnabled()) {
        channel.Restart();
    }
}
