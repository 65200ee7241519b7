// WAV reading and writing: the sample formats a user's file may have, and
// broken files that must be refused without reading past their end.
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

// Builds WAV images in memory, low byte first, and checks what the parser makes of them, then
// sends clips through the encoder and through a file on disk. The tests pass an image on whole or
// cut it short with resize, which leaves its stated chunk lengths unchanged. A refusal must give
// both a null clip and a text in error.
void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& b, unsigned v) {
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 48000 is 0xBB80 and goes out as 80 BB 00 00.
        b.push_back(std::uint8_t(v >> (8 * i)));
    }
}

// A WAV with a format chunk, an unrelated odd-sized chunk, and the given data.
std::vector<std::uint8_t> MakeWav(unsigned format, unsigned channels, unsigned rate, unsigned bits,
                                  const std::vector<std::uint8_t>& data) {
    // The RIFF size stays 0, so every test that expects a clip from these bytes also needs a
    // parser that does not depend on that field.
    std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    b.insert(b.end(), {'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, format);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * bits / 8);
    // Whole-number division: mono 24-bit gives 3 bytes a frame, while 12 bits give 1 and 4 bits
    // give 0, both only in refused cases.
    Put16(b, channels * bits / 8);
    Put16(b, bits);
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    Put32(b, 3);
    // The stated length is 3 but four bytes follow. A reader that skipped only 3 would look for
    // the next chunk one byte early and miss the data.
    b.insert(b.end(), {'a', 'b', 'c', 0}); // padded to even
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, unsigned(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(WavFileTest, ReadsEachSampleFormat) {
    struct Case {
        const char* what;
        unsigned format, bits;
        std::vector<std::uint8_t> data; // two samples: about +0.5 and -0.5
    };
    std::vector<std::uint8_t> floats(8);
    const float half[2] = {0.5f, -0.5f};
    std::memcpy(floats.data(), half, 8);
    // 8-bit samples are unsigned around 128, so 192 is (192 - 128) / 128 = 0.5 and 64 is -0.5. The
    // wider integers are signed with the low byte first: 0x4000 / 32768 = 0.5, and 0xC000 is
    // -16384, giving -0.5.
    const std::vector<Case> cases = {
        {"8-bit", 1, 8, {192, 64}},
        {"16-bit", 1, 16, {0x00, 0x40, 0x00, 0xC0}},
        {"24-bit", 1, 24, {0, 0, 0x40, 0, 0, 0xC0}},
        {"32-bit", 1, 32, {0, 0, 0, 0x40, 0, 0, 0, 0xC0}},
        {"float", 3, 32, floats},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = WavFile::Parse(MakeWav(c.format, 1, 22050, c.bits, c.data), "x", error);
        ASSERT_NE(clip, nullptr) << c.what << ": " << error;
        EXPECT_EQ(clip->GetSampleRate(), 22050) << c.what;
        ASSERT_EQ(clip->GetFrameCount(), 2) << c.what;
        EXPECT_NEAR(clip->Sample(0, 0), 0.5f, 1e-6f) << c.what;
        EXPECT_NEAR(clip->Sample(1, 0), -0.5f, 1e-6f) << c.what;
    }
}

TEST(WavFileTest, EncodeThenParseKeepsTheClip) {
    auto clip = AudioClip::Create("stereo", {0.0f, 0.25f, -1.0f, 0.999f, 0.5f, -0.5f}, 2, 44100);
    std::string error;
    auto back = WavFile::Parse(WavFile::Encode(*clip), "back", error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->GetChannels(), 2);
    EXPECT_EQ(back->GetSampleRate(), 44100);
    ASSERT_EQ(back->GetSamples().size(), clip->GetSamples().size());
    for (size_t i = 0; i < clip->GetSamples().size(); ++i) {
        // The tolerance is about two steps of a 16-bit sample, each 1/32768, which leaves room for
        // rounding.
        EXPECT_NEAR(back->GetSamples()[i], clip->GetSamples()[i], 1.0f / 16000);
    }
}

TEST(WavFileTest, RefusesBrokenFiles) {
    const std::vector<std::uint8_t> pcm = {0, 0x40};
    auto truncatedHeader = MakeWav(1, 1, 48000, 16, pcm);
    // 12 bytes of RIFF header and 8 of chunk header remain, so the format chunk promises 16 bytes
    // and has none.
    truncatedHeader.resize(20);
    auto noData = MakeWav(1, 1, 48000, 16, pcm);
    noData.resize(noData.size() - 10); // cuts into the data chunk's header
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not RIFF", std::vector<std::uint8_t>(64, 'x')},
        {"cut in the format chunk", truncatedHeader},
        {"cut before the data", noData},
        {"compressed", MakeWav(2, 1, 48000, 4, pcm)},
        {"12-bit", MakeWav(1, 1, 48000, 12, pcm)},
        {"no channels", MakeWav(1, 0, 48000, 16, pcm)},
        {"absurd rate", MakeWav(1, 1, 7, 16, pcm)},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(WavFile::Parse(c.bytes, "x", error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(WavFileTest, DataChunkLongerThanTheFileKeepsWhatIsThere) {
    auto bytes = MakeWav(1, 1, 48000, 16, {0, 0x40, 0, 0x40, 0, 0x40});
    // Three of the 6 data bytes remain: one whole sample and half of another, which must not count
    // as a frame.
    bytes.resize(bytes.size() - 3); // one and a half samples lost
    std::string error;
    auto clip = WavFile::Parse(bytes, "cut", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->GetFrameCount(), 1);
}

TEST(WavFileTest, SaveAndLoadAFile) {
    const std::string path = std::string(HALCYRA_BINARY_DIR) + "/wavfiletest.wav";
    auto clip = AudioClip::Create("tone", {0.1f, 0.2f, 0.3f}, 1, 48000);
    ASSERT_TRUE(WavFile::Save(*clip, path));
    auto back = WavFile::Load(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetFrameCount(), 3);
    // Besides cleaning up, this makes the path a missing file for the last check.
    std::remove(path.c_str());
    EXPECT_EQ(WavFile::Load(path), nullptr);
}

}
}
