// The game's eight sound clips, synthesised at start-up: short, soft-edged and
// levelled by how loud they sound, not by their peaks, so that a phone speaker
// carries every one of them and two that start together are never bent by
// the mixer's limiter.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

class HalcyraSoundSynth {
public:
    static constexpr int SAMPLE_RATE = 48000;
    // No clip is longer than this.
    static constexpr float MAX_SECONDS = 0.4f;
    // No clip peaks above this (-6 dBFS): two clips starting together stay
    // under the mixer's soft knee.
    static constexpr float PEAK = 0.5f;
    // Loudness of the taps and card movements, and of the two verdicts, as a
    // broadcast meter reads the game's stereo output over its loudest 0.1 s
    // (LUFS). The verdicts stand a little above everything else.
    static constexpr double TAP_LOUDNESS = -19.0;
    static constexpr double VERDICT_LOUDNESS = -16.0;
    // The verdict clips open with this much silence, so that the chime starts
    // after the flip's swish that is played with it has mostly died away.
    static constexpr double VERDICT_DELAY = 0.07;

    // A soft papery swish, for turning a card over.
    static std::shared_ptr<engine::AudioClip> CardFlip();
    // An airy rising swish, for a card sliding in.
    static std::shared_ptr<engine::AudioClip> CardEnter();
    // A softer falling swish, for a card sliding away.
    static std::shared_ptr<engine::AudioClip> CardExit();
    // Two bright bell notes rising a fifth.
    static std::shared_ptr<engine::AudioClip> Correct();
    // Two soft mellow notes falling a third, in the range a phone speaker plays.
    static std::shared_ptr<engine::AudioClip> Incorrect();
    // A light tap of a finger on a card.
    static std::shared_ptr<engine::AudioClip> SelectCard();
    // A small wooden click for choosing a gap.
    static std::shared_ptr<engine::AudioClip> SelectSlot();
    // Four bright bell notes rising through a major chord: a new high score.
    static std::shared_ptr<engine::AudioClip> HighScore();

    // The loudness a mono clip has in the game's stereo output at full
    // volume (LUFS over the loudest 0.1 s).
    static double OutputLoudness(const std::vector<float>& mono);
};
