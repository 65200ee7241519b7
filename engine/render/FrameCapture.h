// Capturing what the window shows: the backend that draws pixels installs a
// FrameCapture (Services::Capture()); screens that share a picture of the
// game and scripted screenshots both go through it. The picture is the whole
// window as the player sees it, in drawable pixels.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FrameCapture {
public:
    virtual ~FrameCapture() = default;

    // Draws the current frame and encodes the window's pixels as a PNG into
    // `png`. False, with one line in `error`, when there is nothing to read
    // or it cannot be encoded.
    virtual bool CapturePng(std::vector<unsigned char>& png, std::string& error) = 0;
};

// Writes `bytes` to `path`, replacing the file, and checks every write and
// the close (a full disk is reported, not taken as success). False with the
// system's reason in `error`.
bool WriteFileChecked(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error);

// CapturePng of the installed capture, then WriteFileChecked. False when no
// backend installed a capture ("this backend draws no pixels").
bool SaveFramePng(const std::string& path, std::string& error);

}
