// The installed shell platform and the detached fallback used before an
// engine exists (unit tests of plain logic, tools).
#include "framework/app/ShellPlatform.h"

#include "engine/scene/Node.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/VestrelApp.h"

namespace {

// No engine: no scene to show, nothing loads. A load request is logged so a
// missing installation is noticed at once.
class DetachedPlatform : public ShellPlatform {
public:
    std::string GetActiveSceneName() const override { return activeScene; }
    void LoadScene(const std::string& sceneName) override
    {
        VestrelApp::AddLineToLog("[ShellPlatform] No engine to load scene \"" + sceneName + "\"");
        activeScene = sceneName;
    }
    std::vector<engine::Node*> GetSceneRoots() const override { return {}; }
    engine::Node* FindFirstCanvas() const override { return nullptr; }
    bool IsBackKeyReleased() const override { return false; }
    bool HasEventSystem() const override { return false; }
    int GetDragThreshold() const override { return 0; }
    void SetDragThreshold(int) override { }
    void KeepAcrossSceneLoads(engine::Node&) override { }
    std::vector<Asset> LoadAllAssets(const std::string&) override { return {}; }

private:
    std::string activeScene;
};

DetachedPlatform& Detached()
{
    static DetachedPlatform platform;
    return platform;
}

ShellPlatform* installed = nullptr;

}

ShellPlatform& ShellPlatform::Get()
{
    return installed ? *installed : Detached();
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
