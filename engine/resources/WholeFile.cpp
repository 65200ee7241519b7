// Whole-file reading and writing through C stdio.
#include "engine/resources/WholeFile.h"

#include <algorithm>
#include <cstdio>

namespace engine {

WholeFile::Status WholeFile::Read(const std::string& path, std::string& bytes, std::size_t maxBytes)
{
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return Status::CannotOpen;
    // Read in growing pieces: a file's reported size can be wrong (a pipe,
    // /dev/zero, a file that grows while it is read).
    constexpr std::size_t PIECE = 64 * 1024;
    bool failed = false;
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(PIECE, maxBytes - bytes.size());
        const std::size_t start = bytes.size();
        bytes.resize(start + want);
        const std::size_t got = std::fread(bytes.data() + start, 1, want, file);
        bytes.resize(start + got);
        if (got < want) {
            failed = std::ferror(file) != 0;
            break;
        }
    }
    std::fclose(file);
    return failed ? Status::Failed : Status::Done;
}

WholeFile::Status WholeFile::Write(const std::string& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return Status::CannotOpen;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed ? Status::Done : Status::Failed;
}

}
