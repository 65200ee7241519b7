// The game without a window: a device whose clock is stepped by hand, the
// approximate text measurer, fake pictures and an engine, all installed for
// as long as the backend lives. Tests and tools create one, load a scene and
// step frames (usually through TestDriver).
#pragma once

#include "engine/Engine.h"
#include "engine/NullDevice.h"
#include "engine/headless/FakePictureSource.h"
#include "engine/text/ApproximateTextMeasurer.h"

namespace engine {

class SceneManager;

class HeadlessBackend {
public:
    static constexpr float FRAME_TIME = 1.0f / 60.0f;

    // A window of width × height pixels (the reference 1080 × 1920 by default).
    explicit HeadlessBackend(int width = 1080, int height = 1920);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // Advances the clock by `dt` seconds and runs one frame with `input`.
    void Frame(const InputState& input, float dt = FRAME_TIME);
    // A frame without any input.
    void Frame(float dt = FRAME_TIME);

    // Lets `seconds` of the clock pass with nobody touching the game, running
    // only the frames a window would run meanwhile: one after another while
    // the engine needs them, else the one at its next wake, if that comes
    // before the time is up. Returns how many ran.
    int RunUntouched(double seconds);

    // Loads a scene and runs the frame that makes it current.
    void LoadScene(const std::string& name);

    Engine& GetEngine() { return engine; }
    SceneManager& Scenes();
    NullDevice& Device() { return device; }
    FakePictureSource& Pictures() { return pictures; }
    const DrawList& GetDrawList() const { return engine.GetDrawList(); }
    int WindowWidth() const { return device.screenWidth; }
    int WindowHeight() const { return device.screenHeight; }
    void SetWindowSize(int width, int height);

private:
    NullDevice device;
    ApproximateTextMeasurer measurer;
    FakePictureSource pictures;
    Engine engine;
};

}
