// Clips by resource path: fixed clips, lazily made ones, unloading what nothing holds.
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Runs a clip registry that is reached through static calls, so what one test registers would
// still be there in the next unless the fixture cleared it on both sides. Log output is captured
// in lines, which lets tests tell a silent success from a null result that must leave exactly one
// line.
class AudioClipRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioClipRegistry::Clear();
        SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captured this fixture, so it has to be replaced before the fixture is
        // destroyed, or a later log line would be added to a dead vector.
        SetLogSink({});
        AudioClipRegistry::Clear();
    }
    std::vector<std::string> lines;
};

TEST_F(AudioClipRegistryTest, LoadsByPathWithEitherSeparator) {
    auto clip = AudioClip::Create("flip", {0.1f}, 1, 48000);
    AudioClipRegistry::RegisterClip("Sounds\\flip", clip);
    EXPECT_EQ(AudioClipRegistry::LoadClip("Sounds\\flip"), clip);
    EXPECT_EQ(AudioClipRegistry::LoadClip("Sounds/flip"), clip);
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(AudioClipRegistry::LoadClip("Sounds\\Flip"), nullptr); // paths are case-sensitive
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(AudioClipRegistryTest, LoaderRunsOnceAndUnusedClipsAreDropped) {
    int made = 0;
    AudioClipRegistry::RegisterLoader("Sounds\\chime", [&] {
        ++made;
        return AudioClip::Create("chime", {0.2f}, 1, 48000);
    });
    AudioClipRegistry::RegisterClip("Sounds\\fixed", AudioClip::Create("fixed", {0.3f}, 1, 48000));
    EXPECT_FALSE(AudioClipRegistry::IsLoaded("Sounds\\chime"));

    auto held = AudioClipRegistry::LoadClip("Sounds\\chime");
    EXPECT_EQ(AudioClipRegistry::LoadClip("Sounds\\chime"), held);
    EXPECT_EQ(made, 1);

    // Still held by someone: stays.
    EXPECT_EQ(AudioClipRegistry::UnloadUnused(), 0);
    // This was the last reference outside the registry: the one returned by the second LoadClip
    // was a temporary, gone with its statement.
    held.reset();
    // Only the loaded clip goes; a fixed clip is never dropped.
    EXPECT_EQ(AudioClipRegistry::UnloadUnused(), 1);
    EXPECT_FALSE(AudioClipRegistry::IsLoaded("Sounds\\chime"));
    EXPECT_TRUE(AudioClipRegistry::IsLoaded("Sounds\\fixed"));

    // Unloading drops the clip but keeps its loader, so this load runs it again and made goes from
    // 1 to 2.
    AudioClipRegistry::LoadClip("Sounds\\chime");
    EXPECT_EQ(made, 2);
}

TEST_F(AudioClipRegistryTest, FailingLoaderGivesNoClipAndALogLine) {
    AudioClipRegistry::RegisterLoader("Sounds\\broken", [] { return std::shared_ptr<AudioClip>(); });
    EXPECT_EQ(AudioClipRegistry::LoadClip("Sounds\\broken"), nullptr);
    EXPECT_EQ(lines.size(), 1u);
}

}
}
