// A background-music request waiting for the current track to fade out.
#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

struct AudioClipInfo {
    std::shared_ptr<engine::AudioClip> Clip;
    float Pitch = 1;
    float Volume = 1;
    float Time = 0; // start offset in seconds
};
