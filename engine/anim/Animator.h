// Plays named clips on its node: SetTrigger("Enter") starts the clip
// registered under "Enter" from its first key (interrupting whatever played;
// an interrupted clip never reports its end). When a clip reaches its end,
// the end handlers hear its name exactly once, in the frame it ends.
// Unknown triggers are ignored.
//
// Handlers are not copied with a template: a controller binds them in its
// Awake or Start, so each copy talks to its own controller.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/Event.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class Animator : public ComponentOf<Animator> {
public:
    Animator() = default;
    Animator(const Animator& other);

    void AddState(const std::string& trigger, AnimationClip clip);
    bool HasState(const std::string& trigger) const { return clips.count(trigger) > 0; }
    void SetTrigger(const std::string& trigger);
    // A clip that starts by itself when the animator starts (a fade overlay
    // playing as soon as it is created).
    void SetPlayOnStart(const std::string& trigger) { playOnStart = trigger; }

    // Every clip end, with the clip's name.
    Event<const std::string&>& OnClipEnd() { return onClipEnd; }
    // The end of one clip.
    void OnEnd(const std::string& trigger, std::function<void()> handler);

    bool IsPlaying() const { return !current.empty(); }

    // Less motion (the player's setting, or the system's wish): every clip
    // plays REDUCED_MOTION_SPEED times faster, so a 0.4 s move is over in a
    // tenth of a second and ends where it always does.
    static constexpr float REDUCED_MOTION_SPEED = 4;
    static void SetReducedMotion(bool on) { reducedMotion = on; }
    static bool IsReducedMotion() { return reducedMotion; }
    // The clip playing now, "" when none.
    const std::string& GetCurrentState() const { return current; }
    float GetTime() const { return time; }

    void Start() override;
    void Update() override;
    bool IsAnimating() const override { return IsPlaying(); }

private:
    std::map<std::string, AnimationClip> clips;
    std::string current;
    float time = 0;
    std::string playOnStart;
    Event<const std::string&> onClipEnd;
    static inline bool reducedMotion = false;
};

}
