// Stepping the engine by hand.
#include "engine/headless/HeadlessBackend.h"

#include "engine/Services.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

// Runs an engine against a device whose clock and window size are plain fields. The constructor
// installs that device and the destructor installs null, so the lifetimes of two backends must not
// overlap. Frame moves the clock first, then runs the engine with the window size copied into the
// input; RunUntouched and LoadScene both step through it.
HeadlessBackend::HeadlessBackend(int width, int height) : engine(measurer, pictures)
{
    device.screenWidth = width;
    device.screenHeight = height;
    device.safeArea = { 0, 0, float(width), float(height) };
    device.deltaTime = FRAME_TIME;
    Services::InstallDevice(&device);
}

HeadlessBackend::~HeadlessBackend()
{
    Services::InstallDevice(nullptr);
}

SceneManager& HeadlessBackend::Scenes() { return engine.Scenes(); }

void HeadlessBackend::SetWindowSize(int width, int height)
{
    device.screenWidth = width;
    device.screenHeight = height;
    device.safeArea = { 0, 0, float(width), float(height) };
}

void HeadlessBackend::Frame(const InputState& input, float dt)
{
    device.deltaTime = dt;
    device.realtime += dt;
    InputState sized = input;
    sized.windowWidth = device.screenWidth;
    sized.windowHeight = device.screenHeight;
    engine.Frame(sized);
}

void HeadlessBackend::Frame(float dt)
{
    Frame(InputState(), dt);
}

int HeadlessBackend::RunUntouched(double seconds)
{
    const double end = device.realtime + seconds;
    int frames = 0;
    // (Within a microsecond: sixty frames of a float 1/60 make a second.)
    while (device.realtime + FRAME_TIME <= end + 1e-6) {
        if (!engine.NeedsRedraw()) {
            double wake = engine.NextWake();
            if (wake > end)
                break;
            // Asleep until the frame that ends at the wake.
            device.realtime = std::max(device.realtime, wake - FRAME_TIME);
        }
        Frame();
        ++frames;
    }
    // Time left without a frame still passes, so successive calls add up.
    device.realtime = std::max(device.realtime, end);
    return frames;
}

void HeadlessBackend::LoadScene(const std::string& name)
{
    engine.Scenes().LoadScene(name);
    Frame();
}

}
