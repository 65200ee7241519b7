// A scene's ambient sound and the list of live ones.
#include "framework/audio/AmbientSound.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace {

// Keeps raw pointers to sounds in construction order; the constructor adds and the destructor
// removes, so entries own nothing.
std::vector<AmbientSound*>& LiveAmbientSounds() {
    static std::vector<AmbientSound*> sounds;
    return sounds;
}

}

AmbientSound::AmbientSound(engine::Mixer& mixer, std::string id_, bool loop_)
    : source(std::make_shared<engine::AudioSource>(mixer)), id(std::move(id_)), loop(loop_) {
    LiveAmbientSounds().push_back(this);
}

AmbientSound::~AmbientSound() {
    std::erase(LiveAmbientSounds(), this);
    // Stopped explicitly because the source is shared: another holder could keep it alive after
    // this object.
    source->Stop();
}

const std::vector<AmbientSound*>& AmbientSound::GetAll() {
    return LiveAmbientSounds();
}
