// Measuring the game's sounds as the sound card gets them.
#include "game/audio/SoundFigures.h"

#include "engine/audio/LoudnessMeter.h"
#include "engine/audio/Mixer.h"
#include "game/audio/HalcyraAudioManager.h"

#include <algorithm>
#include <cmath>

// Plays the game's sounds into a mixer, collects what it renders and reduces the samples to
// figures. Render starts the given plays first and then pulls blocks until nothing is playing, so
// its result can go straight to Of together with that mixer's sample rate. Of takes left and right
// samples alternating and keeps nothing between calls.
SoundFigures SoundFigures::Of(const std::vector<float>& stereo, int sampleRate) {
    using engine::LoudnessMeter;
    SoundFigures f;
    // Two floats make one frame: 96000 floats at 48000 Hz are 1 second.
    f.seconds = double(stereo.size() / 2) / sampleRate;
    f.peakDbfs = LoudnessMeter::PeakDbfs(stereo);
    f.loudness = LoudnessMeter::LoudestWindow(stereo, 2, sampleRate);
    f.smallSpeaker = LoudnessMeter::LoudestWindow(LoudnessMeter::SmallSpeaker(stereo, 2, sampleRate), 2, sampleRate);
    // front() and back() need at least one sample; for an empty rendering both edges stay 0.
    if (!stereo.empty()) {
        // The louder channel of the first frame counts; the clamped index keeps a lone sample from
        // being read past its end.
        f.first = std::max(std::fabs(stereo.front()), std::fabs(stereo[std::min<size_t>(1, stereo.size() - 1)]));
        f.last = std::max(std::fabs(stereo.back()), std::fabs(stereo[stereo.size() >= 2 ? stereo.size() - 2 : 0]));
    }
    f.shareAbove6k = LoudnessMeter::EnergyAbove(stereo, 2, sampleRate, 6000);
    f.shareAbove1k = LoudnessMeter::EnergyAbove(stereo, 2, sampleRate, 1000);
    return f;
}

const std::vector<GameSound>& SoundRendering::Sounds() {
    static const std::vector<GameSound> sounds = {
        {HalcyraAudioManager::SOUND_NAME_CARD_FLIP, &HalcyraAudioManager::PlayCardFlip},
        {HalcyraAudioManager::SOUND_NAME_CARD_ENTER, &HalcyraAudioManager::PlayCardEnter},
        {HalcyraAudioManager::SOUND_NAME_CARD_EXIT, &HalcyraAudioManager::PlayCardExit},
        {HalcyraAudioManager::SOUND_NAME_CORRECT, &HalcyraAudioManager::PlayCorrect},
        {HalcyraAudioManager::SOUND_NAME_INCORRECT, &HalcyraAudioManager::PlayIncorrect},
        {HalcyraAudioManager::SOUND_NAME_SELECT_CARD, &HalcyraAudioManager::PlaySelectCard},
        {HalcyraAudioManager::SOUND_NAME_SELECT_SLOT, &HalcyraAudioManager::PlaySelectSlot},
        {HalcyraAudioManager::SOUND_NAME_HIGH_SCORE, &HalcyraAudioManager::PlayHighScore},
    };
    return sounds;
}

std::vector<float> SoundRendering::Render(engine::Mixer& mixer, void (*play)()) {
    return Render(mixer, std::vector<void (*)()>{play});
}

std::vector<float> SoundRendering::Render(engine::Mixer& mixer, const std::vector<void (*)()>& plays) {
    for (auto play : plays) {
        play();
    }
    // A block at a time, as the sound card asks; a second at most.
    constexpr int BLOCK = 64;
    std::vector<float> out;
    // The limit counts floats, two per frame, so at 48000 Hz it is 96000. A source still playing
    // then stays in the mixer and would sound in its next rendering.
    while (mixer.GetNumPlaying() > 0 && out.size() < size_t(mixer.GetSampleRate()) * 2) {
        const std::vector<float> block = mixer.Render(BLOCK);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}
