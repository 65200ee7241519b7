// A file's bytes in memory for reading, mapped rather than copied where the
// system can: pages are read from disk only when touched and are shared with
// every other program that maps the same file. Fonts are read through it so
// FreeType reads memory instead of seeking and reading the file for every table.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MappedFile {
public:
    // nullptr when the file cannot be opened or is empty.
    static std::unique_ptr<MappedFile> Open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* Data() const { return data; }
    size_t Size() const { return size; }

private:
    MappedFile() = default;
    const void* data = nullptr;
    size_t size = 0;
    bool mapped = false;
    std::vector<unsigned char> copy; // where mapping is not available
};

}
