// Hands the end of an animation to the callback its starter installed.
#include "framework/app/VestrelAnimationController.h"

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
