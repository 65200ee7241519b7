// Hands the end of an animation to the callback its starter installed.
#include "framework/app/VestrelAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"

void VestrelAnimationController::OnAnimationFinished()
{
    if (!onFinishCallback)
        return;
    // Copy first: the callback may destroy this component's node or install a
    // new callback while it runs.
    FinishCallback callback = onFinishCallback;
    callback(GetNode());
}

void VestrelAnimationController::Awake()
{
    if (engine::Animator* animator = GetNode().GetComponent<engine::Animator>())
        animator->OnClipEnd().AddListener([this](const std::string&) { OnAnimationFinished(); });
}

void VestrelAnimationController::Start()
{
    if (playOnStart.empty())
        return;
    engine::Animator* animator = GetNode().GetComponent<engine::Animator>();
    if (animator && animator->HasState(playOnStart))
        animator->SetTrigger(playOnStart);
    else
        OnAnimationFinished(); // nothing to play: the animation is over at once
}
