// Scene service, input and resources of the engine, as the app shell sees them.
#include "framework/app/EngineShellPlatform.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/app/VestrelApp.h"

// Answers the shell's questions by asking the running engine's services at the time of each call,
// and holds no state of its own. Without a scene manager or event system the queries fall back to
// an empty name, an empty list, null, false or zero, and the requests do nothing; a scene load
// also leaves a log line. FindFirstCanvas searches what GetSceneRoots returns, so both see the
// same nodes.
std::string EngineShellPlatform::GetActiveSceneName() const
{
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    return scenes ? scenes->GetActiveSceneName() : std::string();
}

void EngineShellPlatform::LoadScene(const std::string& sceneName)
{
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (!scenes) {
        VestrelApp::AddLineToLog("[EngineShellPlatform] No engine to load scene \"" + sceneName + "\"");
        return;
    }
    scenes->LoadScene(sceneName);
}

std::vector<engine::Node*> EngineShellPlatform::GetSceneRoots() const
{
    std::vector<engine::Node*> roots;
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (!scenes)
        return roots;
    engine::Node& root = scenes->GetSceneRoot();
    // The list is a snapshot of borrowed pointers: roots added later are missing from it, and an
    // entry must not be used after its node is freed.
    for (int i = 0; i < root.GetChildCount(); ++i)
        roots.push_back(&root.GetChild(i));
    return roots;
}

engine::Node* EngineShellPlatform::FindFirstCanvas() const
{
    // Roots are tried in order; the result is the node carrying the canvas, which may lie below
    // its root.
    for (engine::Node* root : GetSceneRoots())
        if (auto* canvas = root->GetComponentInChildren<engine::Canvas>())
            return &canvas->GetNode();
    return nullptr;
}

bool EngineShellPlatform::IsBackKeyReleased() const
{
    return engine::Input::GetBackKeyUp();
}

bool EngineShellPlatform::HasEventSystem() const
{
    return engine::EventSystem::Instance() != nullptr;
}

int EngineShellPlatform::GetDragThreshold() const
{
    engine::EventSystem* events = engine::EventSystem::Instance();
    // Zero can also mean that there is no event system; HasEventSystem tells the two apart.
    return events ? events->GetDragThreshold() : 0;
}

void EngineShellPlatform::SetDragThreshold(int pixels)
{
    if (engine::EventSystem* events = engine::EventSystem::Instance())
        events->SetDragThreshold(pixels);
}

void EngineShellPlatform::KeepAcrossSceneLoads(engine::Node& node)
{
    if (engine::SceneManager* scenes = engine::SceneManager::Instance())
        scenes->DontDestroyOnLoad(node);
}

std::vector<ShellPlatform::Asset> EngineShellPlatform::LoadAllAssets(const std::string&)
{
    // The engine keeps one picture per path; it has no sheets of sprites.
    return {};
}
