// Reading and writing a whole file at once, in binary, through C stdio. The
// engine, the framework and the model read and write their files through this
// and not through file streams: a stream brings the whole locale machinery
// with it (money, time and wide-character facets), which is most of the
// library code a browser build would otherwise download.
//
//   std::string bytes;
//   if (WholeFile::Read(path, bytes, MAX_BYTES + 1) != WholeFile::Status::Done) { ... }
//   if (bytes.size() > MAX_BYTES) { ... too long ... }
//   if (WholeFile::Write(path, bytes) != WholeFile::Status::Done) { ... }
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

class WholeFile {
public:
    enum class Status {
        Done,
        CannotOpen, // missing, not allowed, or (for writing) no such folder
        Failed,     // opened, but reading or writing stopped with an error
    };

    // Reads the file's bytes into `bytes`, at most `maxBytes` of them (a
    // caller that refuses long files asks for one byte more than it accepts,
    // so a longer file shows as one byte too many). `bytes` holds what was
    // read even when reading failed part way.
    static Status Read(const std::string& path, std::string& bytes,
                       std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

    // Replaces the file's content with `bytes` (creating the file). Done only
    // when every byte was written and the file closed without an error.
    static Status Write(const std::string& path, std::string_view bytes);
};

}
