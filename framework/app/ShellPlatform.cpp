// The installed shell platform, the engine-backed one by default.
#include "framework/app/ShellPlatform.h"

#include "engine/scene/Node.h"
#include "framework/app/EngineShellPlatform.h"
#include "framework/app/InterfaceScene.h"

namespace {

// Until something else is installed the shell talks to whatever engine is
// running (none in tests of plain logic: then there is no scene and a load
// request only logs).
EngineShellPlatform& Default()
{
    static EngineShellPlatform platform;
    return platform;
}

ShellPlatform* installed = nullptr;

}

ShellPlatform& ShellPlatform::Get()
{
    return installed ? *installed : Default();
}

void ShellPlatform::Install(ShellPlatform* platform)
{
    installed = platform;
}

InterfaceScene* ShellPlatform::FindInterfaceScene()
{
    for (engine::Node* root : Get().GetSceneRoots()) {
        if (!root || root->IsDestroyed())
            continue;
        if (auto* scene = root->GetComponentInChildren<InterfaceScene>())
            return scene;
    }
    return nullptr;
}
