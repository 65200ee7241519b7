// What the app shell needs from the engine's scene service, event system and
// resources, behind one narrow interface: the name of the active scene, the
// scene load request, the roots and first canvas of the loaded scene, the
// back key, the drag threshold, objects kept across scene loads, and asset
// lists. The engine-backed one serves unless a test installs a fake.
#pragma once

#include "engine/resources/PictureSource.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class InterfaceScene;

class ShellPlatform {
public:
    // One asset of a resource path that holds several (a sprite sheet: the
    // sheet's own image first, then its sprites).
    struct Asset {
        std::string name;
        bool isSprite = false;
        engine::Picture picture;
    };

    virtual ~ShellPlatform() = default;

    virtual std::string GetActiveSceneName() const = 0;
    // Asks for the named scene to replace the current one; the engine does it
    // at the end of the frame.
    virtual void LoadScene(const std::string& sceneName) = 0;

    // The top-level nodes of the loaded scene, in order; nodes kept across
    // scene loads are not part of it.
    virtual std::vector<engine::Node*> GetSceneRoots() const = 0;
    // The first canvas of the loaded scene, or nullptr.
    virtual engine::Node* FindFirstCanvas() const = 0;

    // The back key was released in this frame.
    virtual bool IsBackKeyReleased() const = 0;

    // The user-interface event system of the scene, when there is one, and
    // its drag threshold in pixels.
    virtual bool HasEventSystem() const = 0;
    virtual int GetDragThreshold() const = 0;
    virtual void SetDragThreshold(int pixels) = 0;

    // Marks a top-level node so that scene loads leave it alone.
    virtual void KeepAcrossSceneLoads(engine::Node& node) = 0;

    // Every asset stored at `route`, in load order; empty when there is none.
    virtual std::vector<Asset> LoadAllAssets(const std::string& route) = 0;

    // The installed platform; the one over the running engine until something
    // else is installed. Installing does not take ownership; nullptr restores
    // the engine's.
    static ShellPlatform& Get();
    static void Install(ShellPlatform* platform);

    // The first InterfaceScene of the loaded scene (depth first through the
    // roots, in order), or nullptr.
    static InterfaceScene* FindInterfaceScene();
};
