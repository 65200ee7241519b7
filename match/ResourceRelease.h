// As the match screen starts, the pictures of the screens before it go: the
// catalogue's card icons at once, and whatever else nothing holds any more
// over the next frames.
#pragma once

#include <cstdint>

namespace engine {
class Node;
}

class ResourceRelease {
public:
    // Starts the release; the frame-by-frame wait runs on `owner`.
    void Start(engine::Node& owner);
    // Stops waiting (the screen goes).
    void Stop();
    // True while the released assets are still being unloaded.
    bool IsFreeing() const { return freeing; }

private:
    bool freeing = false;
    std::uint64_t sequence = 0;
};
