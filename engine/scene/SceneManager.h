// Scenes by name: a builder per name fills an empty scene root with the
// scene's top-level nodes. Loading replaces the scene at the end of the
// frame; nodes handed to DontDestroyOnLoad live in a persistent root that
// scene loads leave alone.
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void(Node& sceneRoot)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The engine's scene manager while an engine lives; nullptr otherwise.
    static SceneManager* Instance();

    // The registry is process-wide so the game can register its scenes before
    // an engine exists. Registering a name again replaces its builder.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Asks for `name` to replace the current scene at the end of this frame;
    // the last request of a frame wins. An unknown name logs one line and
    // changes nothing.
    void LoadScene(const std::string& name);
    bool HasPendingLoad() const { return !pendingScene.empty(); }
    // The engine calls this at the end of the frame: destroys the old scene
    // (OnDestroy of its components), runs the builder, then Awake and Start.
    void ApplyPendingLoad();

    // "" before the first load.
    const std::string& GetActiveSceneName() const { return activeScene; }

    // Holder of the current scene's top-level nodes.
    Node& GetSceneRoot() { return *sceneRoot; }
    // Holder of the nodes that survive scene loads.
    Node& GetPersistentRoot() { return *persistentRoot; }
    // Moves a node (with its sub-tree) to the persistent root, as the last
    // persistent top-level node. Works from any depth.
    void DontDestroyOnLoad(Node& node);

    // Scene root first (drawn first, under), then the persistent root.
    void ForEachRoot(const std::function<void(Node&)>& fn);
    // A node by path from the top-level nodes ("Canvas/Panel/Button"),
    // looked for in the scene and then among the persistent nodes.
    Node* Find(std::string_view path) const;
    // The first component of type T in the scene, then in the persistent nodes.
    template <class T>
    T* FindComponent() const
    {
        if (T* t = sceneRoot->GetComponentInChildren<T>())
            return t;
        return persistentRoot->GetComponentInChildren<T>();
    }

private:
    std::unique_ptr<Node> sceneRoot;
    std::unique_ptr<Node> persistentRoot;
    std::string activeScene;
    std::string pendingScene;
};

}
