// RIFF/WAVE reading (PCM and float) and 16-bit PCM writing.
#include "engine/audio/WavFile.h"

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/WholeFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Turns RIFF/WAVE bytes into float clips, and clips back into 16-bit PCM bytes. Load reads a whole
// file and hands it to Parse, which walks the chunks to find the format and the samples, checks
// both, and only then decodes. Save writes out what Encode builds. Numbers are read and written
// byte by byte in little-endian order, so neither direction depends on the byte order or alignment
// rules of the machine.
constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t ReadU16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

void WriteU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(std::uint8_t(v >> (8 * i)));
    }
}

void WriteU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

// p must have bits / 8 readable bytes. Parse admits only the formats handled here, so the default
// case means 32-bit PCM. Integers are divided by half their range: in 16 bits, -32768 gives -1 and
// 32767 stays just below 1.
float DecodeSample(const std::uint8_t* p, std::uint16_t format, int bits) {
    if (format == FORMAT_FLOAT) {
        float f;
        std::uint32_t u = ReadU32(p);
        std::memcpy(&f, &u, sizeof f);
        // NaN and infinities become silence, because a single NaN added to the mix would make the
        // whole summed sample NaN.
        return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    }
    switch (bits) {
    case 8:
        // 8-bit PCM is unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives about
        // 0.992.
        return (float(p[0]) - 128.0f) / 128.0f;
    case 16:
        return float(std::int16_t(ReadU16(p))) / 32768.0f;
    case 24: {
        // The three bytes go into the top of the word so that their sign lands in bit 31, and the
        // shift back down extends it. FF FF FF becomes -256 here and -1 after >> 8.
        std::int32_t v = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 24);
        return float(v >> 8) / 8388608.0f;
    }
    default:
        return float(double(std::int32_t(ReadU32(p))) / 2147483648.0);
    }
}

}

std::shared_ptr<AudioClip> WavFile::Parse(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                          std::string& error) {
    // The size test must come first, as it keeps both compares inside the buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    std::uint16_t format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    size_t dataSize = 0;

    // Walk the chunks; each is padded to an even size.
    size_t pos = 12;
    // A full 8-byte chunk header must be present, which also keeps the subtraction for available
    // from wrapping below zero.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const size_t size = ReadU32(chunk + 4);
        const size_t available = bytes.size() - pos - 8;
        const size_t body = std::min(size, available);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at chunk + 24, which is the 8-byte header plus these 16
            // bytes.
            if (body < 16) {
                error = "format chunk too short";
                return nullptr;
            }
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            sampleRate = int(ReadU32(chunk + 12));
            bits = ReadU16(chunk + 22);
            // The sub-format starts 24 bytes into the body, so its first two bytes need 26. A
            // shorter extensible chunk keeps its format code and is refused further down.
            if (format == FORMAT_EXTENSIBLE && body >= 26) {
                // The first two bytes of the sub-format GUID carry the real format.
                format = ReadU16(chunk + 32);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A truncated file keeps what it has.
            data = chunk + 8;
            // Samples are decoded after the walk, so the data chunk may come before the format
            // chunk. If there are several, the last one counts.
            dataSize = body;
        }
        if (size > available) {
            break;
        }
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14. If the final pad byte is absent, pos ends
        // one past the buffer and the loop condition stops the walk.
        pos += 8 + size + (size & 1);
    }
    if (!haveFormat) {
        error = "no format chunk";
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }
    const bool pcm = format == FORMAT_PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool flt = format == FORMAT_FLOAT && bits == 32;
    if (!pcm && !flt) {
        error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
        return nullptr;
    }
    // Stored rates too large for an int turn negative in the conversion above and are refused here
    // as well. The channel check also keeps the divisor below from being zero.
    if (channels < 1 || channels > 8 || sampleRate < 1000 || sampleRate > 384000) {
        error = "implausible layout: " + std::to_string(channels) + " channels at " + std::to_string(sampleRate) + " Hz";
        return nullptr;
    }
    const size_t bytesPerSample = size_t(bits / 8);
    // An incomplete last frame is dropped: 10 bytes of 16-bit stereo make 10 / 4 = 2 frames, and
    // the last 2 bytes are ignored.
    const size_t frames = dataSize / (bytesPerSample * size_t(channels));
    std::vector<float> samples(frames * size_t(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = DecodeSample(data + i * bytesPerSample, format, bits);
    }
    return AudioClip::Create(name, std::move(samples), channels, sampleRate);
}

std::shared_ptr<AudioClip> WavFile::Load(const std::string& path) {
    std::string read;
    // Asking for one byte over the limit lets the size check below tell a file of exactly
    // MAX_FILE_BYTES from a larger one.
    const WholeFile::Status status = WholeFile::Read(path, read, MAX_FILE_BYTES + 1);
    if (status == WholeFile::Status::CannotOpen) {
        Log("[Audio] Cannot open sound file \"" + path + "\"");
        return nullptr;
    }
    if (status == WholeFile::Status::Done && read.size() > MAX_FILE_BYTES) {
        Log("[Audio] Sound file \"" + path + "\" is too large to load");
        return nullptr;
    }
    if (status != WholeFile::Status::Done) {
        Log("[Audio] Cannot read sound file \"" + path + "\"");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes(read.begin(), read.end());
    std::string error;
    auto clip = Parse(bytes, path, error);
    if (!clip) {
        Log("[Audio] Sound file \"" + path + "\" not loaded: " + error);
    }
    return clip;
}

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
    const auto& samples = clip.GetSamples();
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header, so it is the 44 header bytes less 8, plus
    // the samples.
    WriteU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    WriteU32(out, 16);
    WriteU16(out, FORMAT_PCM);
    WriteU16(out, std::uint16_t(clip.GetChannels()));
    WriteU32(out, std::uint32_t(clip.GetSampleRate()));
    WriteU32(out, std::uint32_t(clip.GetSampleRate() * clip.GetChannels() * 2));
    WriteU16(out, std::uint16_t(clip.GetChannels() * 2));
    WriteU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    WriteU32(out, dataBytes);
    for (float s : samples) {
        const float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps +1 within 16 bits, where 32768 would overflow. As Parse divides
        // by 32768, a sample of 1.0 comes back as about 0.99997.
        WriteU16(out, std::uint16_t(std::int16_t(std::lround(c * 32767.0f))));
    }
    return out;
}

bool WavFile::Save(const AudioClip& clip, const std::string& path) {
    const auto bytes = Encode(clip);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (WholeFile::Write(path, text) != WholeFile::Status::Done) {
        Log("[Audio] Cannot write sound file \"" + path + "\"");
        return false;
    }
    return true;
}

}
