// The process-wide platform services the game reaches without holding them:
// the preferences store, the random source and the device. Backends (SDL, headless tests)
// install them at start-up; tests install in-memory and scripted ones.
#pragma once

#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Random.h"

namespace engine {

class Services {
public:
    // The installed store; an in-memory store until something else is installed.
    static Preferences& Prefs();
    // The installed random source; a std::mt19937-backed one by default.
    static RandomSource& Random();

    // The installed device; a fixed 1080 x 1920 device that records what it is
    // asked (see NullDevice) until a backend installs its own.
    static engine::Device& Device();

    // Installing does not take ownership; the caller keeps the object alive
    // while it is installed. Passing nullptr restores the default.
    static void InstallPrefs(Preferences* store);
    static void InstallRandom(RandomSource* source);
    static void InstallDevice(engine::Device* device);
};

}
