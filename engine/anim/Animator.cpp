// Triggering and advancing clips.
#include "engine/anim/Animator.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"

namespace engine {

Animator::Animator(const Animator& other) : ComponentOf(other), clips(other.clips), playOnStart(other.playOnStart) { }

void Animator::Start()
{
    if (!playOnStart.empty() && current.empty())
        SetTrigger(playOnStart);
}

void Animator::AddState(const std::string& trigger, AnimationClip clip)
{
    clips[trigger] = std::move(clip);
}

void Animator::SetTrigger(const std::string& trigger)
{
    auto it = clips.find(trigger);
    if (it == clips.end())
        return;
    current = trigger;
    time = 0;
    // The first key shows at once, so a clip that starts hidden never flashes.
    it->second.Sample(GetNode(), 0);
    Node::MarkChanged();
}

void Animator::OnEnd(const std::string& trigger, std::function<void()> handler)
{
    onClipEnd.AddListener([trigger, handler = std::move(handler)](const std::string& name) {
        if (name == trigger)
            handler();
    });
}

void Animator::Update()
{
    if (current.empty())
        return;
    auto it = clips.find(current);
    if (it == clips.end()) {
        current.clear();
        return;
    }
    time += Time::DeltaTime() * (reducedMotion ? REDUCED_MOTION_SPEED : 1.0f);
    const AnimationClip& clip = it->second;
    float duration = clip.GetDuration();
    if (time < duration) {
        clip.Sample(GetNode(), time);
        return;
    }
    // 1. Settle on the last keys, 2. stop, 3. report once. A handler may
    // fire the next trigger; that one then plays.
    clip.Sample(GetNode(), duration);
    std::string ended = current;
    current.clear();
    time = 0;
    onClipEnd.Invoke(ended);
}

}
