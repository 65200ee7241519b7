// The release of the previous screens' pictures and the wait for it.
#include "match/ResourceRelease.h"

#include "engine/anim/Sequence.h"
#include "engine/resources/Resources.h"
#include "game/HalcyraApp.h"
#include "model/BagManager.h"
#include "model/Tools.h"

#include <optional>

namespace {

// Waits, frame by frame, until the engine has let go of what nothing holds.
engine::Sequence WaitForUnload(engine::AsyncOperation operation, bool* freeing)
{
    while (!operation.IsDone())
        co_await engine::NextFrame {};
    *freeing = false;
}

}

void ResourceRelease::Start(engine::Node& owner)
{
    if (HalcyraApp* app = HalcyraApp::Instance())
        if (BagManager* bags = app->GetBagManager())
            bags->FreeResources();
    std::optional<engine::AsyncOperation> operation = Tools::UnloadResources();
    if (!operation)
        return;
    freeing = true;
    sequence = engine::Sequences::Start(WaitForUnload(*operation, &freeing), &owner);
}

void ResourceRelease::Stop()
{
    if (sequence)
        engine::Sequences::Stop(sequence);
    sequence = 0;
}
