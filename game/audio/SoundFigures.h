// What the game's sounds measure as a player hears them: each play operation
// rendered through a mixer as the sound card gets it, and the figures a sound
// check holds limits on (length, peak, loudness, loudness on a phone speaker).
// The sound test and tools/sound_report.sh read the same figures.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Mixer;
}

struct SoundFigures {
    double seconds = 0;       // until the sound has ended
    double peakDbfs = 0;      // largest sample
    double loudness = 0;      // LUFS, K-weighted, loudest 0.1 s
    double smallSpeaker = 0;  // the same through a phone speaker's model
    float first = 0;          // first and last samples: a click if not at rest
    float last = 0;
    double shareAbove6k = 0;  // energy above 6 kHz (hiss)
    double shareAbove1k = 0;  // energy above 1 kHz (a tap, not a beep)

    // Measures interleaved stereo samples at the given rate.
    static SoundFigures Of(const std::vector<float>& stereo, int sampleRate);
};

// One of the game's sounds: the name it is registered under and its play operation.
struct GameSound {
    const char* name;
    void (*play)();
};

class SoundRendering {
public:
    // The eight play operations, in the order of the sound gallery.
    static const std::vector<GameSound>& Sounds();

    // Plays on the installed audio manager (whose channels must feed `mixer`)
    // and renders until every source has stopped: the sound card's stereo samples.
    static std::vector<float> Render(engine::Mixer& mixer, void (*play)());
    // The same for several operations started in one frame, in the order given.
    static std::vector<float> Render(engine::Mixer& mixer, const std::vector<void (*)()>& plays);
};
