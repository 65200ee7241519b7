// Sits on an animated object (a fade overlay) and tells whoever started the
// animation that its last frame has played, handing back the animated object.
// With an engine::Animator on the same node, the end of any of its clips is
// that moment; a trigger set with SetPlayOnStart starts the clip as soon as
// the object (usually a fresh copy of a template) starts.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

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

    void SetPlayOnStart(std::string trigger) { playOnStart = std::move(trigger); }

    // Listens to the node's animator; plays the start trigger.
    void Awake() override;
    void Start() override;

private:
    FinishCallback onFinishCallback;
    std::string playOnStart;
};
