// Every scene of the game registered by name with the engine, and the scene
// the game opens when no other is asked for.
#pragma once

#include <string>

class SceneRegistry {
public:
    // The first scene of a normal start.
    static const std::string DEFAULT_SCENE;
    // Shown instead while the default scene is not registered.
    static const std::string FALLBACK_SCENE;

    // Registers the builders of all scenes (idempotent).
    static void RegisterAll();
    // The scene to open: `requested` when given, else the default one.
    static std::string FirstScene(const std::string& requested);
};
