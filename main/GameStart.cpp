// The shared part of the start.
#include "main/GameStart.h"

#include "engine/StartupTrace.h"
#include "engine/scene/SceneManager.h"
#include "framework/app/AppHost.h"
#include "game/HalcyraApp.h"
#include "main/SceneRegistry.h"

#include <memory>

std::string GameStart::FirstScene(const std::string& requested)
{
    engine::StartupTrace::Phase("scene registry");
    SceneRegistry::RegisterAll();
    std::string first = SceneRegistry::FirstScene(requested);
    return engine::SceneManager::IsRegistered(first) ? first : std::string();
}

void GameStart::OpenFirstScene(const std::string& firstScene)
{
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    // The application object lives on a node of its own that every scene load leaves alone.
    engine::Node& host = scenes->GetPersistentRoot().AddChild("App");
    host.AddComponent<AppHost>(std::make_unique<HalcyraApp>());
    scenes->LoadScene(firstScene);
}
