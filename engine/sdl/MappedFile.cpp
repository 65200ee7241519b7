// Read-only file mapping, with a plain read where there is no mmap.
#include "engine/sdl/MappedFile.h"

#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define ENGINE_HAS_MMAP 1
#endif

namespace engine {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path)
{
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<MappedFile> file(new MappedFile());
#ifdef ENGINE_HAS_MMAP
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    // mmap refuses a length of zero, so an empty file ends here, just as it does after the plain
    // read.
    if (::fstat(fd, &info) != 0 || info.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    void* address = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping keeps the file; the descriptor is not needed any more.
    ::close(fd);
    // A failed mapping is marked by MAP_FAILED, not null, and falls through to the plain read with
    // the fields still at their defaults.
    if (address != MAP_FAILED) {
        file->data = address;
        file->size = size_t(info.st_size);
        file->mapped = true;
        return file;
    }
#endif
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    file->copy.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (file->copy.empty())
        return nullptr;
    // This points into the vector's own buffer, so copy must not change from here on.
    file->data = file->copy.data();
    file->size = file->copy.size();
    return file;
}

MappedFile::~MappedFile()
{
#ifdef ENGINE_HAS_MMAP
    // After a plain read mapped stays false, and the vector frees the bytes itself.
    if (mapped)
        ::munmap(const_cast<void*>(data), size);
#endif
}

}
