// The game's sound set: registration order and pitches, the eight play
// operations, and the synthesised clips being short, clean and gentle.
#include "framework/audio/AudioTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "game/audio/HalcyraAudioManager.h"
#include "game/audio/HalcyraSoundSynth.h"

#include <cmath>
#include <functional>

namespace {

class HalcyraAudioManagerTest : public AudioManagerTestBase {
protected:
    HalcyraAudioManager& InstallGameManager() {
        auto* manager = new HalcyraAudioManager(&mixer);
        VestrelAudioManager::Install(std::unique_ptr<VestrelAudioManager>(manager));
        manager->InitializeAudio();
        return *manager;
    }
};

TEST_F(HalcyraAudioManagerTest, RegistersTheEightSoundsInOrder) {
    HalcyraAudioManager& manager = InstallGameManager();
    struct Expected {
        const char* id;
        std::shared_ptr<engine::AudioClip> clip;
        float pitch;
    };
    const std::vector<Expected> expected = {
        {"CardFlip", manager.GetClipCardFlip(), 1.0f},   {"CardEnter", manager.GetClipCardEnter(), 1.0f},
        {"CardExit", manager.GetClipCardExit(), 1.0f},   {"Correct", manager.GetClipCorrect(), 1.0f},
        {"Incorrect", manager.GetClipIncorrect(), 1.0f},
        {"SelectCard", manager.GetClipSelectCard(), 1.0f}, {"SelectSlot", manager.GetClipSelectSlot(), 1.0f},
        {"HighScore", manager.GetClipHighScore(), 1.0f},
    };
    const auto& collection = manager.GetAudioCollection();
    ASSERT_EQ(collection.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(collection[i]->GetId(), expected[i].id);
        EXPECT_EQ(collection[i]->GetFriendlyName(), expected[i].id);
        EXPECT_EQ(collection[i]->GetClip(), expected[i].clip) << expected[i].id;
        EXPECT_FLOAT_EQ(collection[i]->GetPitch(), expected[i].pitch) << expected[i].id;
        EXPECT_TRUE(collection[i]->IsLoadTypeStatic());
    }
    EXPECT_EQ(manager.GetCommonAudioChannels().size(), size_t(HalcyraAudioManager::NUM_COMMON_AUDIO_CHANNELS));
    // The clips also answer by resource path.
    EXPECT_EQ(engine::AudioClipRegistry::LoadClip("Sounds\\CardFlip"), manager.GetClipCardFlip());
    EXPECT_EQ(engine::AudioClipRegistry::LoadClip("Sounds/SelectSlot"), manager.GetClipSelectSlot());
}

TEST_F(HalcyraAudioManagerTest, EachPlayOperationPlaysItsSoundAtItsVolume) {
    HalcyraAudioManager& manager = InstallGameManager();
    struct Case {
        const char* what;
        std::function<void()> play;
        std::shared_ptr<engine::AudioClip> clip;
        float pitch;
        float volume;
    };
    const std::vector<Case> cases = {
        {"PlayCardFlip", HalcyraAudioManager::PlayCardFlip, manager.GetClipCardFlip(), 1.0f, 1.0f},
        {"PlayCardEnter", HalcyraAudioManager::PlayCardEnter, manager.GetClipCardEnter(), 1.0f, 1.0f},
        {"PlayCardExit", HalcyraAudioManager::PlayCardExit, manager.GetClipCardExit(), 1.0f, 1.0f},
        {"PlayCorrect", HalcyraAudioManager::PlayCorrect, manager.GetClipCorrect(), 1.0f, 1.0f},
        {"PlayIncorrect", HalcyraAudioManager::PlayIncorrect, manager.GetClipIncorrect(), 1.0f, 1.0f},
        {"PlaySelectCard", HalcyraAudioManager::PlaySelectCard, manager.GetClipSelectCard(), 1.0f, 1.0f},
        {"PlaySelectSlot", HalcyraAudioManager::PlaySelectSlot, manager.GetClipSelectSlot(), 1.0f, 1.0f},
        {"PlayHighScore", HalcyraAudioManager::PlayHighScore, manager.GetClipHighScore(), 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        manager.StopAllSoundEffects();
        c.play();
        const engine::AudioSource& source = manager.GetCommonAudioChannels()[0]->GetSource();
        EXPECT_TRUE(source.IsPlaying()) << c.what;
        EXPECT_EQ(source.GetClip(), c.clip) << c.what;
        EXPECT_FLOAT_EQ(source.GetPitch(), c.pitch) << c.what;
        EXPECT_FLOAT_EQ(source.GetVolume(), c.volume) << c.what;
    }
}

TEST_F(HalcyraAudioManagerTest, PlayOperationsWithoutAManagerOrWithSoundOffAreSilent) {
    HalcyraAudioManager::PlayCorrect(); // nothing installed
    EXPECT_EQ(mixer.GetNumPlaying(), 0);

    HalcyraAudioManager& manager = InstallGameManager();
    app->SetSoundEnabled(false);
    HalcyraAudioManager::PlayCardFlip();
    HalcyraAudioManager::PlayCardExit();
    EXPECT_EQ(mixer.GetNumPlaying(), 0);
    EXPECT_DOUBLE_EQ(manager.GetCommonAudioChannels()[0]->GetLastStartTimestamp(), 0.0);
}

TEST_F(HalcyraAudioManagerTest, CardMovementsHaveClipsOfTheirOwn) {
    HalcyraAudioManager& manager = InstallGameManager();
    const std::vector<std::shared_ptr<engine::AudioClip>> clips = {
        manager.GetClipCardFlip(), manager.GetClipCardEnter(), manager.GetClipCardExit()};
    for (size_t i = 0; i < clips.size(); ++i) {
        for (size_t j = i + 1; j < clips.size(); ++j) {
            EXPECT_NE(clips[i]->GetSamples(), clips[j]->GetSamples()) << i << " and " << j;
        }
    }
}

// --- The synthesised clips ---

struct ClipStats {
    double seconds;
    float peak;
    float edgeLevel;   // the largest level within the first and last quarter millisecond
    float largestStep; // between neighbouring samples
    double roughness;  // RMS of the sample steps over RMS of the samples
};

ClipStats Measure(const engine::AudioClip& clip) {
    const auto& s = clip.GetSamples();
    ClipStats stats{clip.GetLength(), 0, 0, 0, 0};
    const size_t edge = size_t(clip.GetSampleRate() / 4000);
    double energy = 0;
    double stepEnergy = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        stats.peak = std::max(stats.peak, std::fabs(s[i]));
        energy += double(s[i]) * s[i];
        if (i < edge || i + edge >= s.size()) {
            stats.edgeLevel = std::max(stats.edgeLevel, std::fabs(s[i]));
        }
        if (i > 0) {
            const float step = s[i] - s[i - 1];
            stats.largestStep = std::max(stats.largestStep, std::fabs(step));
            stepEnergy += double(step) * step;
        }
    }
    stats.roughness = energy > 0 ? std::sqrt(stepEnergy / energy) : 0;
    return stats;
}

TEST(HalcyraSoundSynthTest, ClipsAreShortCleanAndGentle) {
    const std::vector<std::pair<const char*, std::shared_ptr<engine::AudioClip>>> clips = {
        {"CardFlip", HalcyraSoundSynth::CardFlip()},     {"CardEnter", HalcyraSoundSynth::CardEnter()},
        {"CardExit", HalcyraSoundSynth::CardExit()},     {"Correct", HalcyraSoundSynth::Correct()},
        {"Incorrect", HalcyraSoundSynth::Incorrect()},   {"SelectCard", HalcyraSoundSynth::SelectCard()},
        {"SelectSlot", HalcyraSoundSynth::SelectSlot()},   {"HighScore", HalcyraSoundSynth::HighScore()},
    };
    for (const auto& [name, clip] : clips) {
        const ClipStats stats = Measure(*clip);
        EXPECT_GT(stats.seconds, 0.03) << name;
        EXPECT_LE(stats.seconds, HalcyraSoundSynth::MAX_SECONDS) << name;
        // Starts and ends at rest: no click when it begins or is over.
        EXPECT_FLOAT_EQ(clip->GetSamples().front(), 0.0f) << name;
        EXPECT_NEAR(clip->GetSamples().back(), 0.0f, 1e-6f) << name;
        EXPECT_LT(stats.edgeLevel, 0.05f) << name;
        // Loud enough to hear, never near full scale (the levels themselves are
        // held by the sound check in SoundLevelsTest).
        EXPECT_GT(stats.peak, 0.1f) << name;
        EXPECT_LE(stats.peak, HalcyraSoundSynth::PEAK * 1.0001f) << name;
        // No jumps anywhere and nothing as rough as raw white noise: a square
        // wave would fail both.
        EXPECT_LT(stats.largestStep, 0.3f) << name;
        EXPECT_LT(stats.roughness, 0.9) << name;
    }
    // The chime is the bright one, the wrong answer the mellow one.
    EXPECT_GT(Measure(*HalcyraSoundSynth::Correct()).roughness, 2 * Measure(*HalcyraSoundSynth::Incorrect()).roughness);
    // Made the same way on every run.
    EXPECT_EQ(HalcyraSoundSynth::CardFlip()->GetSamples(), HalcyraSoundSynth::CardFlip()->GetSamples());
}

TEST(HalcyraSoundSynthTest, ThresholdsRejectHarshSounds) {
    // The checks above mean something: a full-scale square wave fails them.
    std::vector<float> square(4800);
    for (size_t i = 0; i < square.size(); ++i) {
        square[i] = (i / 24) % 2 ? 1.0f : -1.0f;
    }
    const ClipStats stats = Measure(*engine::AudioClip::Create("square", square, 1, 48000));
    EXPECT_GT(stats.peak, engine::Mixer::SOFT_CLIP_KNEE);
    EXPECT_GT(stats.largestStep, 0.3f);
    EXPECT_GT(stats.edgeLevel, 0.05f);
}

}

namespace {

TEST_F(HalcyraAudioManagerTest, CreateInstanceKeepsTheFirstAndSetsUpOnlyOnce) {
    // Before the app's first start: installed, left for the start to set up.
    VestrelAudioManager* manager = HalcyraAudioManager::CreateInstance(&mixer);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->GetCommonAudioChannels().empty());
    app->Start();
    EXPECT_EQ(manager->GetAudioCollection().size(), 8u);
    EXPECT_EQ(HalcyraAudioManager::CreateInstance(&mixer), manager);

    // A second set-up remakes the channels but not the sound set.
    manager->InitializeAudio();
    EXPECT_EQ(manager->GetAudioCollection().size(), 8u);
    EXPECT_EQ(manager->GetCommonAudioChannels().size(), size_t(HalcyraAudioManager::NUM_COMMON_AUDIO_CHANNELS));
}

}

namespace {

TEST_F(HalcyraAudioManagerTest, ClipsMadeLaterAreMadeAtTheirFirstPlayOrStepByStep) {
    auto* manager = new HalcyraAudioManager(&mixer, HalcyraAudioManager::Synthesis::Later);
    VestrelAudioManager::Install(std::unique_ptr<VestrelAudioManager>(manager));
    manager->InitializeAudio();
    // Nothing is made up front, yet the whole sound set is registered.
    ASSERT_EQ(manager->GetAudioCollection().size(), size_t(HalcyraAudioManager::NUM_CLIPS));
    EXPECT_EQ(manager->GetClipCardEnter(), nullptr);
    EXPECT_EQ(manager->GetClipHighScore(), nullptr);

    // A sound played before its clip was made plays, made as it is played,
    // the same clip the eager manager makes.
    HalcyraAudioManager::PlayCardEnter();
    ASSERT_NE(manager->GetClipCardEnter(), nullptr);
    EXPECT_EQ(manager->GetClipCardEnter()->GetSamples(), HalcyraSoundSynth::CardEnter()->GetSamples());
    const engine::AudioSource& source = manager->GetCommonAudioChannels()[0]->GetSource();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.GetClip(), manager->GetClipCardEnter());
    EXPECT_EQ(manager->FindAudioElementById("CardEnter")->GetClip(), manager->GetClipCardEnter());
    EXPECT_EQ(manager->GetClipCardFlip(), nullptr);

    // By resource path too.
    EXPECT_EQ(engine::AudioClipRegistry::LoadClip("Sounds\\Correct"), manager->GetClipCorrect());
    ASSERT_NE(manager->GetClipCorrect(), nullptr);

    // The rest one step at a time, then nothing more to make.
    int steps = 0;
    while (HalcyraAudioManager::SynthesiseNextClipOfInstance())
        ++steps;
    EXPECT_EQ(steps, HalcyraAudioManager::NUM_CLIPS - 2);
    for (const auto& element : manager->GetAudioCollection()) {
        ASSERT_NE(element->GetClip(), nullptr) << element->GetId();
        EXPECT_EQ(engine::AudioClipRegistry::LoadClip("Sounds\\" + element->GetId()), element->GetClip());
    }
    EXPECT_EQ(manager->GetClipHighScore()->GetSamples(), HalcyraSoundSynth::HighScore()->GetSamples());
    EXPECT_FALSE(manager->SynthesiseNextClip());
}

TEST_F(HalcyraAudioManagerTest, AManagerGoneLeavesNoLoaderBehind) {
    {
        HalcyraAudioManager manager(&mixer, HalcyraAudioManager::Synthesis::Later);
        EXPECT_TRUE(engine::AudioClipRegistry::Contains("Sounds\\CardFlip"));
        EXPECT_NE(engine::AudioClipRegistry::LoadClip("Sounds\\CardExit"), nullptr);
    }
    EXPECT_FALSE(engine::AudioClipRegistry::Contains("Sounds\\CardFlip"));
    // A clip made stays, without its loader.
    EXPECT_NE(engine::AudioClipRegistry::LoadClip("Sounds\\CardExit"), nullptr);
    EXPECT_FALSE(HalcyraAudioManager::SynthesiseNextClipOfInstance());
}

}
