// Reading and writing RIFF/WAVE sound files: the user's own sound files are
// read with it, and synthesised clips can be written out for listening.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class WavFile {
public:
    // Files above this size are refused rather than read into memory.
    static constexpr size_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

    // Integer PCM of 8, 16, 24 or 32 bits and 32-bit float, plain or
    // extensible format. Returns nullptr and sets error for anything else.
    static std::shared_ptr<AudioClip> Parse(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                            std::string& error);
    // Reads a file; nullptr and one log line when it cannot be read or parsed.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    // 16-bit PCM bytes of the clip (samples clamped to [-1, 1]).
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
    static bool Save(const AudioClip& clip, const std::string& path);
};

}
