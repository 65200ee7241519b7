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
    // The same on a helper thread, returning at once: finding a sound device
    // can take a tenth of a second, and the first screen does not wait for it.
    // Sounds played meanwhile start when the device does. Call it after SDL
    // video has started (SDL's set-up must not run on two threads at once);
    // every other call here waits until the opening has finished.
    static void OpenInBackground(Mixer& mixer);
    // Stops playback; safe when nothing is open. It waits for a background
    // opening to finish, and closing SDL's audio can itself take a tenth of a
    // second (a driver's device watcher sleeps), so the end of the process
    // does not call it: the system lets go of the device.
    static void Close();
    // True while a background opening is still under way; never waits.
    static bool IsOpening();

    static bool IsDeviceOpen();
    // True while the mixer is run without a device.
    static bool IsSilent();
    // The SDL audio driver in use ("pulseaudio", "dummy"), empty without a device.
    static std::string GetDriverName();
};

}
