// Sits on an animated object (a fade overlay) and tells whoever started the
// animation that its last frame has played, handing back the animated object.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Node;
}

class VestrelAnimationController : public engine::ComponentOf<VestrelAnimationController> {
public:
    using FinishCallback = std::function<void(engine::Node&)>;

    void InitializeAnimation(FinishCallback onFinish) { onFinishCallback = std::move(onFinish); }

    // Called by the animation at its last frame. The callback runs once per
    // call; it may destroy the animated object.
    void OnAnimationFinished();

    bool HasFinishCallback() const { return bool(onFinishCallback); }

private:
    FinishCallback onFinishCallback;
};
