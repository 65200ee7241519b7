// Holds the installed platform services and their defaults.
#include "engine/Services.h"

#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/NullDevice.h"
#include "engine/ToastPresenter.h"

#include <random>

namespace engine {

namespace {

// Hands out the platform services through plain shared pointers. Preferences, random numbers and
// the device fall back to function-local defaults, built on the first lookup and kept for the
// process, while capture and toasts have none and can be null. Installing stores the pointer
// without taking ownership, so the object must outlive its installation; null uninstalls it.
class DefaultRandom final : public RandomSource {
public:
    int Range(int min, int max) override
    {
        if (max <= min)
            return min;
        // The distribution includes both ends, so Range(0, 6) draws from 0 to 5; the check above
        // keeps the lower bound from exceeding the upper.
        std::uniform_int_distribution<int> dist(min, max - 1);
        return dist(engine);
    }

private:
    std::mt19937 engine { std::random_device {}() };
};

Preferences* installedPrefs = nullptr;
RandomSource* installedRandom = nullptr;
Device* installedDevice = nullptr;
FrameCapture* installedCapture = nullptr;
ToastPresenter* installedToasts = nullptr;

}

Preferences& Services::Prefs()
{
    static MemoryPreferences fallback;
    return installedPrefs ? *installedPrefs : fallback;
}

RandomSource& Services::Random()
{
    static DefaultRandom fallback;
    return installedRandom ? *installedRandom : fallback;
}

Device& Services::Device()
{
    static NullDevice fallback;
    return installedDevice ? *installedDevice : fallback;
}

FrameCapture* Services::Capture() { return installedCapture; }

void Services::InstallPrefs(Preferences* store) { installedPrefs = store; }
void Services::InstallRandom(RandomSource* source) { installedRandom = source; }
// Qualified because inside Services the plain name Device means the lookup function.
void Services::InstallDevice(engine::Device* device) { installedDevice = device; }
void Services::InstallCapture(FrameCapture* capture) { installedCapture = capture; }

ToastPresenter* Services::Toasts() { return installedToasts; }

void Services::InstallToasts(ToastPresenter* presenter) { installedToasts = presenter; }

void Services::ShowToast(const std::string& message, bool shortToast)
{
    if (installedToasts)
        installedToasts->PresentToast(message, shortToast);
    else
        Log("Toast: " + message);
}

}
