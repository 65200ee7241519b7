// Checked writing of captured frames.
#include "engine/render/FrameCapture.h"

#include "engine/Services.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

bool WriteFileChecked(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved before fflush and fclose run, because either can overwrite errno; it is read only when
    // a step failed.
    int writeErrno = errno;
    // fwrite may only have filled the stdio buffer, so a full disk can first show up here.
    if (ok && std::fflush(file) != 0) {
        ok = false;
        writeErrno = errno;
    }
    // The file is closed even after a failed write, but the close error becomes the reported
    // reason only when everything before it succeeded.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        writeErrno = errno;
    }
    if (!ok)
        error = std::strerror(writeErrno ? writeErrno : EIO);
    return ok;
}

bool SaveFramePng(const std::string& path, std::string& error)
{
    FrameCapture* capture = Services::Capture();
    if (!capture) {
        error = "this backend draws no pixels";
        return false;
    }
    std::vector<unsigned char> png;
    if (!capture->CapturePng(png, error))
        return false;
    return WriteFileChecked(path, png, error);
}

}
