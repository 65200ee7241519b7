// The standing check of the game's sound as the sound card gets it: every
// play operation rendered through the mixer and held to a table of limits
// (length, peak, loudness, loudness on a phone speaker, clean edges), the
// levels of the sounds against each other, and sounds started together kept
// under the mixer's limiter. tools/sound_report.sh prints the same figures.
#include "framework/audio/AudioTestSupport.h"

#include "engine/audio/LoudnessMeter.h"
#include "game/audio/HalcyraAudioManager.h"
#include "game/audio/SoundFigures.h"

#include <cmath>
#include <map>

namespace {

struct Limits {
    const char* name;
    double minSeconds, maxSeconds;
    double minLoudness, maxLoudness; // LUFS over the loudest 0.1 s
    double minSmallSpeaker;          // LUFS through the phone speaker's model
};

// The taps and card movements sit around -19 LUFS, the verdicts around -16.
const Limits LIMITS[] = {
    {"CardFlip", 0.06, 0.2, -21.5, -17.5, -23},
    {"CardEnter", 0.06, 0.2, -21.5, -17.5, -23},
    {"CardExit", 0.06, 0.2, -22.5, -17.5, -24},
    {"Correct", 0.2, 0.4, -17.5, -14.5, -20},
    {"Incorrect", 0.2, 0.4, -17.5, -14.5, -20},
    {"SelectCard", 0.02, 0.1, -21.5, -17.5, -23},
    {"SelectSlot", 0.02, 0.1, -21.5, -17.5, -23},
    {"HighScore", 0.2, 0.4, -17.5, -14.5, -20},
};

class SoundLevelsTest : public AudioManagerTestBase {
protected:
    void SetUp() override {
        AudioManagerTestBase::SetUp();
        auto* manager = new HalcyraAudioManager(&stereo);
        VestrelAudioManager::Install(std::unique_ptr<VestrelAudioManager>(manager));
        manager->InitializeAudio();
        for (const GameSound& sound : SoundRendering::Sounds()) {
            rendered[sound.name] = SoundRendering::Render(stereo, sound.play);
            figures[sound.name] = SoundFigures::Of(rendered[sound.name], stereo.GetSampleRate());
        }
    }

    // Seconds from the first sample that sounds to the end.
    double SoundingSeconds(const std::string& name) const {
        const std::vector<float>& s = rendered.at(name);
        size_t first = 0;
        while (first < s.size() && std::fabs(s[first]) < 1e-4f) {
            ++first;
        }
        return double((s.size() - first) / 2) / stereo.GetSampleRate();
    }

    // The sound card's layout: stereo at 48 kHz. The manager is uninstalled
    // (its sources gone) before this mixer goes.
    engine::Mixer stereo{48000, 2};
    std::map<std::string, std::vector<float>> rendered;
    std::map<std::string, SoundFigures> figures;
};

TEST_F(SoundLevelsTest, EverySoundIsWithinItsLimits) {
    ASSERT_EQ(figures.size(), std::size(LIMITS));
    for (const Limits& limits : LIMITS) {
        SCOPED_TRACE(limits.name);
        ASSERT_TRUE(figures.count(limits.name));
        const SoundFigures& f = figures.at(limits.name);
        EXPECT_GE(f.seconds, limits.minSeconds);
        EXPECT_LE(f.seconds, limits.maxSeconds);
        // Every peak at -6 dBFS or below: two sounds together stay clear of the limiter.
        EXPECT_LE(f.peakDbfs, -6.0 + 1e-3);
        EXPECT_GE(f.loudness, limits.minLoudness);
        EXPECT_LE(f.loudness, limits.maxLoudness);
        EXPECT_GE(f.smallSpeaker, limits.minSmallSpeaker);
        // No click where the sound starts or ends.
        EXPECT_LE(f.first, 1e-7f);
        EXPECT_LE(f.last, 1e-7f);
    }
}

TEST_F(SoundLevelsTest, SoundsAreLevelledByLoudnessAgainstEachOther) {
    auto loud = [&](const char* name) { return figures.at(name).loudness; };
    auto phone = [&](const char* name) { return figures.at(name).smallSpeaker; };
    const double taps = (loud("SelectCard") + loud("SelectSlot")) / 2;
    // The taps within 3 dB of each other, and the card movements with them.
    EXPECT_LE(std::fabs(loud("SelectCard") - loud("SelectSlot")), 3.0);
    for (const char* movement : {"CardFlip", "CardEnter", "CardExit"}) {
        EXPECT_LE(std::fabs(loud(movement) - taps), 3.0) << movement;
    }
    // The verdicts within 3 dB of each other and 2-4 dB above the taps.
    EXPECT_LE(std::fabs(loud("Correct") - loud("Incorrect")), 3.0);
    for (const char* verdict : {"Correct", "Incorrect"}) {
        EXPECT_GE(loud(verdict) - taps, 2.0) << verdict;
        EXPECT_LE(loud(verdict) - taps, 4.0) << verdict;
    }
    // The wrong answer is heard on a phone as well as the right one.
    EXPECT_LE(std::fabs(phone("Incorrect") - phone("Correct")), 3.0);
}

TEST_F(SoundLevelsTest, EachSoundHasItsCharacter) {
    // The wrong answer: about a quarter of a second once it sounds.
    EXPECT_GE(SoundingSeconds("Incorrect"), 0.22);
    EXPECT_LE(SoundingSeconds("Incorrect"), 0.31);
    // Taps are short bodies of noise, not beeps: most of their energy above
    // 1 kHz, where a sine beep of a few hundred hertz has almost none.
    for (const char* tap : {"SelectCard", "SelectSlot"}) {
        EXPECT_GE(figures.at(tap).shareAbove1k, 0.6) << tap;
    }
    // Cards slide without hiss.
    for (const char* movement : {"CardEnter", "CardExit"}) {
        EXPECT_LE(figures.at(movement).shareAbove6k, 0.03) << movement;
    }
}

TEST_F(SoundLevelsTest, SoundsStartedTogetherStayUnderTheLimiter) {
    // The verdict comes with a flip in the same frame; any other two sounds
    // may meet too. None of these sums reaches the mixer's soft knee. (One
    // sound twice in one frame would add its peak to itself; nothing plays so.)
    const auto& sounds = SoundRendering::Sounds();
    for (size_t i = 0; i < sounds.size(); ++i) {
        for (size_t j = i + 1; j < sounds.size(); ++j) {
            const std::vector<float> out = SoundRendering::Render(stereo, {sounds[i].play, sounds[j].play});
            float peak = 0;
            for (float s : out) {
                peak = std::max(peak, std::fabs(s));
            }
            EXPECT_LT(peak, engine::Mixer::SOFT_CLIP_KNEE) << sounds[i].name << " + " << sounds[j].name;
        }
    }
    // The flip's swish has mostly died away before the verdict begins.
    for (const char* verdict : {"Correct", "Incorrect"}) {
        const std::vector<float>& v = rendered.at(verdict);
        size_t onset = 0;
        while (onset < v.size() && std::fabs(v[onset]) < 1e-4f) {
            ++onset;
        }
        const double onsetSeconds = double(onset / 2) / stereo.GetSampleRate();
        const std::vector<float> flip = rendered.at("CardFlip");
        const size_t from = std::min(flip.size(), onset);
        const std::vector<float> flipAfterOnset(flip.begin() + long(from), flip.end());
        EXPECT_GE(onsetSeconds, 0.05) << verdict;
        EXPECT_LE(engine::LoudnessMeter::LoudestWindow(flipAfterOnset, 2, stereo.GetSampleRate()),
                  figures.at("CardFlip").loudness - 6)
            << verdict;
    }
}

TEST(LoudnessMeterTest, ReadsKnownSignals) {
    // The broadcast meters' own check: a full-scale 1 kHz sine in one channel
    // reads -3.01 LUFS, in both channels 0.
    std::vector<float> sine(48000 * 2);
    for (size_t i = 0; i < sine.size() / 2; ++i) {
        sine[2 * i] = float(std::sin(2 * 3.14159265358979 * 1000 * double(i) / 48000));
    }
    EXPECT_NEAR(engine::LoudnessMeter::LoudestWindow(sine, 2, 48000), -3.01, 0.05);
    for (size_t i = 0; i < sine.size() / 2; ++i) {
        sine[2 * i + 1] = sine[2 * i];
    }
    EXPECT_NEAR(engine::LoudnessMeter::LoudestWindow(sine, 2, 48000), 0.0, 0.05);
    EXPECT_NEAR(engine::LoudnessMeter::PeakDbfs(sine), 0.0, 0.01);
    // 20 dB down reads 20 less; silence reads as silence.
    for (float& s : sine) {
        s *= 0.1f;
    }
    EXPECT_NEAR(engine::LoudnessMeter::LoudestWindow(sine, 2, 48000), -20.0, 0.05);
    EXPECT_EQ(engine::LoudnessMeter::LoudestWindow(std::vector<float>(960, 0.0f), 2, 48000),
              engine::LoudnessMeter::SILENCE);
    // A 100 Hz tone all but vanishes on a phone speaker; 2 kHz goes through.
    auto tone = [](double hz) {
        std::vector<float> s(48000 * 2);
        for (size_t i = 0; i < s.size() / 2; ++i) {
            s[2 * i] = s[2 * i + 1] = float(0.5 * std::sin(2 * 3.14159265358979 * hz * double(i) / 48000));
        }
        return s;
    };
    const auto low = tone(100);
    const auto mid = tone(2000);
    EXPECT_LT(engine::LoudnessMeter::LoudestWindow(engine::LoudnessMeter::SmallSpeaker(low, 2, 48000), 2, 48000),
              engine::LoudnessMeter::LoudestWindow(low, 2, 48000) - 30);
    EXPECT_NEAR(engine::LoudnessMeter::LoudestWindow(engine::LoudnessMeter::SmallSpeaker(mid, 2, 48000), 2, 48000),
                engine::LoudnessMeter::LoudestWindow(mid, 2, 48000), 0.5);
    EXPECT_LT(engine::LoudnessMeter::EnergyAbove(low, 2, 48000, 1000), 0.01);
    EXPECT_GT(engine::LoudnessMeter::EnergyAbove(mid, 2, 48000, 1000), 0.95);
}

}
