// Scene registry, loading at the end of the frame and persistent nodes.
#include "engine/scene/SceneManager.h"

#include "engine/Log.h"

namespace engine {

namespace {

// Keeps a process-wide map of scene builders and swaps scenes between two root nodes. LoadScene
// only records a name; ApplyPendingLoad later empties the scene root, runs the builder on it and
// starts the new components. The persistent root is not touched by that swap, so nodes moved there
// outlive it.
std::map<std::string, SceneManager::Builder>& Registry()
{
    // Built on first use, so a registration made during static initialisation of another source
    // file still finds a constructed map.
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}

SceneManager* instance = nullptr;

}

SceneManager::SceneManager()
    : sceneRoot(std::make_unique<Node>("SceneRoot"))
    , persistentRoot(std::make_unique<Node>("PersistentRoot"))
{
    sceneRoot->Stretch();
    persistentRoot->Stretch();
    if (!instance)
        instance = this;
}

SceneManager::~SceneManager()
{
    // Free the trees while the manager is still reachable from OnDestroy.
    for (Node* root : { sceneRoot.get(), persistentRoot.get() })
        while (root->GetChildCount() > 0)
            root->GetChild(root->GetChildCount() - 1).Destroy();
    // Destroy only unlinks the nodes; this flush frees them, and it must run before the instance
    // pointer is cleared.
    Node::FlushDestroyed();
    if (instance == this)
        instance = nullptr;
}

SceneManager* SceneManager::Instance() { return instance; }

void SceneManager::Register(const std::string& name, Builder builder)
{
    Registry()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name)
{
    return Registry().count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name)
{
    if (!IsRegistered(name)) {
        Log("Scene '" + name + "' is not registered; staying in '" + activeScene + "'");
        return;
    }
    pendingScene = name;
}

void SceneManager::ApplyPendingLoad()
{
    if (pendingScene.empty())
        return;
    // The request is taken before any node dies or starts, so a LoadScene call made during this
    // load stays pending for the next call.
    std::string name = std::move(pendingScene);
    pendingScene.clear();
    while (sceneRoot->GetChildCount() > 0)
        sceneRoot->GetChild(sceneRoot->GetChildCount() - 1).Destroy();
    Node::FlushDestroyed();
    activeScene = name;
    // Copy: a builder may register scenes itself.
    Builder builder = Registry()[name];
    builder(*sceneRoot);
    Node::RunPendingStarts();
}

void SceneManager::DontDestroyOnLoad(Node& node)
{
    // A node already below the persistent root keeps its place there, at whatever depth.
    if (node.IsDescendantOf(*persistentRoot))
        return;
    if (!node.GetParent()) {
        Log("DontDestroyOnLoad on a node outside the scene: " + node.GetName());
        return;
    }
    node.SetParent(*persistentRoot);
}

void SceneManager::ForEachRoot(const std::function<void(Node&)>& fn)
{
    fn(*sceneRoot);
    fn(*persistentRoot);
}

Node* SceneManager::Find(std::string_view path) const
{
    if (Node* n = sceneRoot->Find(path))
        return n;
    return persistentRoot->Find(path);
}

}
