// The game's five sound clips, synthesised at start-up: short, soft-edged and
// made of gentle partials, so nothing clicks or rasps on a phone speaker.
#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

class HalcyraSoundSynth {
public:
    static constexpr int SAMPLE_RATE = 48000;
    // No clip is longer than this.
    static constexpr float MAX_SECONDS = 0.4f;
    // Peak level of every clip: full volume stays below the mixer's soft knee.
    static constexpr float PEAK = 0.7f;

    // A soft papery swish with a low thump, for turning a card over.
    static std::shared_ptr<engine::AudioClip> CardFlip();
    // Two bright bell notes rising a fifth.
    static std::shared_ptr<engine::AudioClip> Correct();
    // A soft, low, falling tone.
    static std::shared_ptr<engine::AudioClip> Incorrect();
    // A light tap of a finger on a card.
    static std::shared_ptr<engine::AudioClip> SelectCard();
    // A small wooden click for choosing a gap.
    static std::shared_ptr<engine::AudioClip> SelectSlot();
};
