// Feeds a mixer to the sound card through SDL2 audio (float samples at the
// mixer's rate and channel count). Without a usable device the game stays
// silent: one log line, and the mixer is still run in real time so sounds
// finish and free their channels as they would with a speaker.
#pragma once

#include <string>

namespace engine {

class Mixer;

class SdlAudioOutput {
public:
    // Starts playback of the mixer (which must outlive the output until Close).
    // True when a device was opened; false means silence. Opening again first closes.
    static bool Open(Mixer& mixer);
    // Stops playback; safe when nothing is open.
    static void Close();

    static bool IsDeviceOpen();
    // True while the mixer is run without a device.
    static bool IsSilent();
    // The SDL audio driver in use ("pulseaudio", "dummy"), empty without a device.
    static std::string GetDriverName();
};

}
