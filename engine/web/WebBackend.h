// The browser backend as one object: the canvas' size, fonts and pictures,
// input from the page's pointer and key events, the device, the sound output,
// and the frame loop: the page asks for an animation frame only while the
// engine has something to show, and draws the list only when it changed.
// It is the frame capture too: the canvas as the player sees it, as a PNG.
#pragma once

#include "engine/render/FrameCapture.h"
#include "engine/web/WebDevice.h"
#include "engine/web/WebInput.h"
#include "engine/web/WebPictureSource.h"
#include "engine/web/WebTextMeasurer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine;
class Mixer;

class WebBackend : public FrameCapture {
public:
    // One draw command as the page reads it: WORDS 32-bit words, integers
    // and floats by position (see platform/draw.js); the kinds and the word
    // count are the contract's (WebContract.txt).
    struct Command {
        std::int32_t kind;
        float x, y, width, height;
        float r, g, b, a;
        float rotation, centerX, centerY;
        float radiusOrSize;
        std::int32_t texture;
        float sx, sy, sw, sh;
        std::int32_t text;   // address of the UTF-8 text
        std::int32_t length; // its length in bytes
    };
    static constexpr int WORDS = sizeof(Command) / 4;

    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    static WebBackend* Instance();

    TextMeasurer& Measurer() { return measurer; }
    WebPictureSource& Pictures() { return pictures; }
    WebDevice& Device() { return device; }
    WebInput& Input() { return input; }

    // Starts the frame loop over `engine` and `mixer` (both outlive the backend).
    void Start(Engine& engine, Mixer& mixer);
    // Work that can wait until the first frame is on screen: it runs once the
    // page is next idle after that frame (at the latest two seconds on), or
    // before the first touch's input when that comes sooner.
    void AfterFirstFrame(std::function<void()> work) { afterFirstFrame = std::move(work); }
    void RunAfterFirstFrame();
    // Work done a step at a time when the page is idle (at the latest two
    // seconds on) from the first frame on, until a step answers false.
    void WhenIdle(std::function<bool()> step);
    // The page is idle: the work after the first frame, else one idle step.
    void RunIdle();
    // One idle step in a task of its own right away (while a finger is down).
    void RunIdleStepSoon();
    void RunIdleStep();

    // FrameCapture: draws the engine's current list and encodes the canvas.
    bool CapturePng(std::vector<unsigned char>& png, std::string& error) override;

    // From the page.
    void Resize(int width, int height, float pixelRatio);
    // Runs one frame at the page's clock; true when another one is wanted.
    bool Frame(double nowSeconds);
    // The value of the HTML input changed: the engine's text input follows it.
    void TextChanged(const std::string& value);
    // Fills the sound output up to a fifth of a second ahead; true while a
    // sound plays or the output still holds samples.
    bool PumpAudio(bool audible);

    bool IsResting() const;
    int WindowWidth() const { return width; }
    int WindowHeight() const { return height; }
    // A frame of a script played in the page: exactly 1/60 s, with the
    // script's input instead of the page's.
    void ScriptFrame(const InputState& input);
    // After a script: the page's clock again, and the frame it ended on drawn.
    void EndScript();
    int FrameCount() const { return frames; }
    int DrawCount() const { return draws; }

private:
    void Draw();
    void UpdateTextInput();
    void ScheduleIdle();

    WebTextMeasurer measurer;
    WebPictureSource pictures;
    WebDevice device;
    WebInput input;
    Engine* engine = nullptr;
    Mixer* mixer = nullptr;
    int width = 1080, height = 1920;
    float pixelRatio = 1;
    bool forceDraw = true;
    // The text script's generation the page was last told; it starts in zh-Hans.
    std::uint32_t drawnScriptGeneration = 0;
    bool idleBefore = true;
    std::uint64_t drawnStamp = ~std::uint64_t(0);
    std::vector<Command> commands;
    // What the HTML input was last told, so it is only moved when that changes.
    bool inputShown = false;
    std::string inputValue;
    float inputRect[4] = {};
    int frames = 0;
    int draws = 0;
    std::function<void()> afterFirstFrame;
    std::function<bool()> idleStep;
    bool idleScheduled = false;
    bool idleStepSoon = false;
};

}
