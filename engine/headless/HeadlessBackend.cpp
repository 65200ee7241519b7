// Stepping the engine by hand.
#include "engine/headless/HeadlessBackend.h"

#include "engine/Services.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// Runs the engine without a window by setting the device's clock and size by hand before each
// frame. The device is installed globally, so only one backend should live at a time: destroying
// one clears the installed device for all.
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
    // The body runs before the members are destroyed, so the engine is torn down with no device
    // installed.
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
    // The copy leaves the caller's input unchanged, and the device's window size replaces whatever
    // size it carried.
    InputState sized = input;
    sized.windowWidth = device.screenWidth;
    sized.windowHeight = device.screenHeight;
    engine.Frame(sized);
}

void HeadlessBackend::Frame(float dt)
{
    Frame(InputState(), dt);
}

void HeadlessBackend::LoadScene(const std::string& name)
{
    engine.Scenes().LoadScene(name);
    Frame();
}

}
