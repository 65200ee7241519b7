// The process-wide platform services the game reaches without holding them:
// the preferences store, the random source, the device and the frame capture. Backends (SDL, headless tests)
// install them at start-up; tests install in-memory and scripted ones.
#pragma once

#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Random.h"

#include <string>

namespace engine {

class FrameCapture;
class ToastPresenter;

class Services {
public:
    // The installed store; an in-memory store until something else is installed.
    static Preferences& Prefs();
    // The installed random source; a std::mt19937-backed one by default.
    static RandomSource& Random();

    // The installed device; a fixed 1080 x 1920 device that records what it is
    // asked (see NullDevice) until a backend installs its own.
    static engine::Device& Device();

    // The installed frame capture (see render/FrameCapture.h); nullptr when
    // the backend draws no pixels (the headless test backend).
    static FrameCapture* Capture();

    // What shows the device's toasts (see ToastPresenter.h); nullptr until the
    // app's toast component installs itself.
    static ToastPresenter* Toasts();
    // The device's toast: shown by the installed presenter; logged either way.
    static void ShowToast(const std::string& message, bool shortToast = true);

    // Installing does not take ownership; the caller keeps the object alive
    // while it is installed. Passing nullptr restores the default.
    static void InstallPrefs(Preferences* store);
    static void InstallRandom(RandomSource* source);
    static void InstallDevice(engine::Device* device);
    static void InstallCapture(FrameCapture* capture);
    static void InstallToasts(ToastPresenter* presenter);
};

}
