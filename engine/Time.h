// The game clock as the screens see it: the current frame's duration and
// real time since start-up (both from Services::Device()), and the number of
// frames the engine has run.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds the current frame covers.
    static float DeltaTime();
    // Seconds since start-up, not scaled and not paused.
    static double RealtimeSinceStartup();
    static std::uint64_t FrameCount() { return frameCount; }

    // The engine counts its frames here.
    static void AdvanceFrame() { ++frameCount; }

private:
    static inline std::uint64_t frameCount = 0;
};

}
