// Mixer and audio sources: resampling by pitch, volume, looping, stopping,
// start time, channel layouts, the soft limiter and the hand-off to another thread.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

namespace engine {
namespace {

std::shared_ptr<AudioClip> Constant(int frames, float value, int rate = 48000, int channels = 1) {
    return AudioClip::Create("constant", std::vector<float>(size_t(frames) * size_t(channels), value), channels, rate);
}

std::shared_ptr<AudioClip> Sine(double frequency, double seconds, int rate = 48000) {
    std::vector<float> s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = float(0.5 * std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
    }
    return AudioClip::Create("sine", std::move(s), 1, rate);
}

// Output frames (of a mono mixer) that carry sound.
int SoundingFrames(const std::vector<float>& out) {
    int n = 0;
    for (float v : out) {
        n += v != 0.0f;
    }
    return n;
}

int UpwardZeroCrossings(const std::vector<float>& out) {
    int n = 0;
    for (size_t i = 1; i < out.size(); ++i) {
        n += out[i - 1] < 0 && out[i] >= 0;
    }
    return n;
}

struct PitchCase {
    float pitch;
    int clipRate;
    int expectedFrames; // of a 4800-frame clip on a 48 kHz output
};

class MixerPitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(MixerPitchTest, PlayingTimeScalesWithPitchAndRate) {
    const PitchCase c = GetParam();
    Mixer mixer(48000, 1);
    AudioSource source(mixer);
    source.SetClip(Constant(4800, 0.5f, c.clipRate));
    source.SetPitch(c.pitch);
    source.Play();
    const auto out = mixer.Render(20000);
    EXPECT_NEAR(SoundingFrames(out), c.expectedFrames, 1);
    EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerPitchTest,
                         ::testing::Values(PitchCase{1.0f, 48000, 4800},
                                           // a third shorter
                                           PitchCase{1.5f, 48000, 3200}, PitchCase{0.5f, 48000, 9600},
                                           PitchCase{2.0f, 48000, 2400},
                                           // rate conversion: a 24 kHz clip lasts its own length
                                           PitchCase{1.0f, 24000, 9600}, PitchCase{1.5f, 24000, 6400}));

TEST(MixerTest, WakeWaitersEndsAWaitThatNoSoundWouldEnd) {
    Mixer mixer;
    std::atomic<bool> done{false};
    bool playing = true;
    // Broken waking would hang here for an hour (and the test run would time out).
    std::thread waiter([&] {
        playing = mixer.WaitUntilPlaying(std::chrono::hours(1));
        done = true;
    });
    // Wake until it has ended: the first wake may come before the wait begins.
    while (!done) {
        mixer.WakeWaiters();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    waiter.join();
    EXPECT_FALSE(playing);
}

TEST(MixerTest, PitchRaisesTheFrequency) {
    Mixer mixer(48000, 1);
    AudioSource source(mixer);
    source.SetClip(Sine(440, 1.0));
    source.SetPitch(1.5f);
    source.Play();
    // 48000 output frames are 1.5 s of clip time: the clip ends after 32000 of them.
    auto out = mixer.Render(32000);
    // 440 Hz played 1.5 times as fast is 660 Hz, over two thirds of a second.
    EXPECT_NEAR(UpwardZeroCrossings(out), 440, 2);
}

TEST(MixerTest, VolumeScalesAndSourcesAdd) {
    Mixer mixer(48000, 2);
    AudioSource a(mixer);
    AudioSource b(mixer);
    a.SetClip(Constant(100, 0.5f));
    b.SetClip(Constant(100, 0.4f));
    a.SetVolume(0.5f);
    b.SetVolume(0.25f);
    a.Play();
    b.Play();
    const auto out = mixer.Render(10);
    for (float v : out) {
        EXPECT_FLOAT_EQ(v, 0.25f + 0.1f); // a mono clip reaches both channels
    }
    a.SetVolume(7.0f);
    EXPECT_FLOAT_EQ(a.GetVolume(), 1.0f);
    a.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(a.GetVolume(), 0.0f);
}

TEST(MixerTest, LoopRepeatsTheClipUntilStopped) {
    Mixer mixer(48000, 1);
    AudioSource source(mixer);
    // A ramp 0, 0.01, ..., 0.09 shows where in the clip each output frame is.
    std::vector<float> ramp;
    for (int i = 0; i < 10; ++i) {
        ramp.push_back(0.01f * float(i));
    }
    source.SetClip(AudioClip::Create("ramp", ramp, 1, 48000));
    source.SetLoop(true);
    source.Play();
    const auto out = mixer.Render(35);
    for (int i = 0; i < 35; ++i) {
        EXPECT_FLOAT_EQ(out[size_t(i)], 0.01f * float(i % 10)) << "frame " << i;
    }
    EXPECT_TRUE(source.IsPlaying());

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(SoundingFrames(mixer.Render(100)), 0);
}

TEST(MixerTest, StartTimeSkipsIntoTheClipAndPlayRestarts) {
    Mixer mixer(48000, 1);
    AudioSource source(mixer);
    source.SetClip(Constant(4800, 0.5f));
    source.SetTime(0.05f); // half of the 0.1 s clip
    source.Play();
    EXPECT_NEAR(SoundingFrames(mixer.Render(10000)), 2400, 1);

    // Play while playing starts again from the start time.
    source.Play();
    mixer.Render(2000);
    EXPECT_NEAR(source.GetTime(), 0.05f + 2000.0f / 48000.0f, 1e-4f);
    source.Play();
    EXPECT_NEAR(source.GetTime(), 0.05f, 1e-6f);
}

TEST(MixerTest, PlayWithoutClipAndClipChangeStop) {
    Mixer mixer(48000, 1);
    AudioSource source(mixer);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(Constant(100, 0.5f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(Constant(100, 0.2f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(mixer.GetNumPlaying(), 0);
}

TEST(MixerTest, ChannelLayouts) {
    // A stereo clip keeps its sides on a stereo mixer and is averaged on a mono one.
    auto stereo = AudioClip::Create("lr", {0.6f, 0.2f, 0.6f, 0.2f}, 2, 48000);
    {
        Mixer mixer(48000, 2);
        AudioSource source(mixer);
        source.SetClip(stereo);
        source.Play();
        const auto out = mixer.Render(1);
        EXPECT_FLOAT_EQ(out[0], 0.6f);
        EXPECT_FLOAT_EQ(out[1], 0.2f);
    }
    {
        Mixer mixer(48000, 1);
        AudioSource source(mixer);
        source.SetClip(stereo);
        source.Play();
        EXPECT_FLOAT_EQ(mixer.Render(1)[0], 0.4f);
    }
}

TEST(MixerTest, SoftClipIsSmoothAndBounded) {
    EXPECT_FLOAT_EQ(Mixer::SoftClip(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mixer::SoftClip(-Mixer::SOFT_CLIP_KNEE), -Mixer::SOFT_CLIP_KNEE);
    float previous = 0;
    for (float x = 0; x < 10; x += 0.01f) {
        const float y = Mixer::SoftClip(x);
        EXPECT_GE(y, previous) << x; // never folds back
        EXPECT_LE(y, 1.0f) << x;
        EXPECT_LE(y - previous, 0.0100001f) << x; // slope at most 1: no jump at the knee
        EXPECT_FLOAT_EQ(Mixer::SoftClip(-x), -y);
        previous = y;
    }

    // Three loud sources together reach full scale at most.
    Mixer mixer(48000, 1);
    AudioSource a(mixer), b(mixer), c(mixer);
    for (AudioSource* s : {&a, &b, &c}) {
        s->SetClip(Constant(10, 0.9f));
        s->Play();
    }
    const float v = mixer.Render(1)[0];
    EXPECT_GT(v, 0.9f);
    EXPECT_LE(v, 1.0f);
}

TEST(MixerTest, OddInputsAreHarmless) {
    // An empty clip plays for no time, a bad pitch is kept in range, bad
    // clip layouts give empty clips.
    Mixer mixer(48000, 1);
    AudioSource source(mixer);
    source.SetClip(AudioClip::Create("empty", {}, 1, 48000));
    source.Play();
    mixer.Render(4);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(0.0f);
    EXPECT_FLOAT_EQ(source.GetPitch(), AudioSource::MIN_PITCH);
    source.SetPitch(std::nanf(""));
    EXPECT_FLOAT_EQ(source.GetPitch(), 1.0f);
    EXPECT_EQ(AudioClip::Create("bad", {1, 2, 3}, 0, 48000)->GetFrameCount(), 0);
    EXPECT_EQ(AudioClip::Create("partial", {1, 2, 3}, 2, 48000)->GetFrameCount(), 1);
    mixer.Render(0);
}

TEST(MixerTest, AudioThreadAndGameThreadShareSources) {
    // The audio thread renders while the game thread starts, stops and
    // destroys sources; nothing may be read after it is freed.
    Mixer mixer(48000, 2);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> block(480 * 2);
        while (!done) {
            mixer.Render(block.data(), 480);
        }
    });
    auto clip = Constant(2000, 0.1f);
    for (int i = 0; i < 2000; ++i) {
        AudioSource source(mixer);
        source.SetClip(i % 2 ? clip : Constant(50, 0.2f));
        source.SetPitch(1.0f + float(i % 5) * 0.25f);
        source.Play();
        if (i % 3 == 0) {
            source.Stop();
        }
    }
    done = true;
    audio.join();
    EXPECT_EQ(mixer.GetNumPlaying(), 0);
}

}
}
