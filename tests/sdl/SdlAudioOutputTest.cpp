// The SDL audio output: a working (dummy) device pulls the mixer, and a
// machine without any audio device stays silent but keeps sounds moving.
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLogSink([this](std::string_view line) {
            std::lock_guard lock(linesMutex);
            lines.emplace_back(line);
        });
    }
    void TearDown() override {
        SdlAudioOutput::Close();
        SetLogSink({});
        unsetenv("SDL_AUDIODRIVER");
    }

    // Waits (generously) for a 0.05 s sound to be played through; a stuck
    // output never lets it finish.
    static bool PlaysThrough(Mixer& mixer) {
        AudioSource source(mixer);
        source.SetClip(AudioClip::Create("beep", std::vector<float>(2400, 0.1f), 1, 48000));
        source.Play();
        for (int i = 0; i < 500 && source.IsPlaying(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !source.IsPlaying();
    }

    std::mutex linesMutex;
    std::vector<std::string> lines;
};

TEST_F(SdlAudioOutputTest, DummyDriverIsADeviceThatPullsTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    ASSERT_TRUE(SdlAudioOutput::Open(mixer)) << SDL_GetError();
    EXPECT_TRUE(SdlAudioOutput::IsDeviceOpen());
    EXPECT_FALSE(SdlAudioOutput::IsSilent());
    EXPECT_EQ(SdlAudioOutput::GetDriverName(), "dummy");
    EXPECT_TRUE(PlaysThrough(mixer));
    SdlAudioOutput::Close();
    EXPECT_FALSE(SdlAudioOutput::IsDeviceOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlAudioOutputTest, OpeningInTheBackgroundEndsInTheSameStates) {
    // SDL video runs first, as in the game; the opening then overlaps the first frames.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    // A sound started before the device exists is heard once it does.
    AudioSource early(mixer);
    early.SetClip(AudioClip::Create("early", std::vector<float>(2400, 0.1f), 1, 48000));
    SdlAudioOutput::OpenInBackground(mixer);
    early.Play();
    EXPECT_TRUE(SdlAudioOutput::IsDeviceOpen());
    // The opening has been waited for, so it is over.
    EXPECT_FALSE(SdlAudioOutput::IsOpening());
    EXPECT_EQ(SdlAudioOutput::GetDriverName(), "dummy");
    for (int i = 0; i < 500 && early.IsPlaying(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(early.IsPlaying());
    SdlAudioOutput::Close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    // Without a device: silence, and a close that does not wait for the silent
    // thread's idle wait to run out.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioOutput::OpenInBackground(mixer);
    EXPECT_TRUE(SdlAudioOutput::IsSilent());
    EXPECT_TRUE(PlaysThrough(mixer));
    SdlAudioOutput::Close();
    EXPECT_FALSE(SdlAudioOutput::IsSilent());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlAudioOutputTest, NoAudioDeviceMeansSilenceNotFailure) {
    // No driver of that name: SDL cannot start audio at all.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Mixer mixer;
    EXPECT_FALSE(SdlAudioOutput::Open(mixer));
    EXPECT_FALSE(SdlAudioOutput::IsDeviceOpen());
    EXPECT_TRUE(SdlAudioOutput::IsSilent());
    EXPECT_EQ(SdlAudioOutput::GetDriverName(), "");
    {
        std::lock_guard lock(linesMutex);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("silent"), std::string::npos) << lines[0];
    }
    // Sounds still end, so the game's channels come free as with a speaker.
    EXPECT_TRUE(PlaysThrough(mixer));

    // Opening again (say, once a device appears) and closing twice are fine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(SdlAudioOutput::Open(mixer));
    EXPECT_FALSE(SdlAudioOutput::IsSilent());
    SdlAudioOutput::Close();
    SdlAudioOutput::Close();
}

}
}
