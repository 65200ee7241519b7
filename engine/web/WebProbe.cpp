// What the page's tests ask of the running game: where a node is and whether
// a player could tap it, the text it shows, the scene on screen. Positions
// are window pixels (the canvas' backing store); the tests turn them into
// page positions and tap there with real pointer events.
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

// status, x, y, width, height
float nodeAnswer[5];
std::string textAnswer;

}

extern "C" {

// status: 0 found, 1 no such node, 2 hidden (inactive, transparent, clipped
// away), 3 covered by another node that would take the tap.
EMSCRIPTEN_KEEPALIVE const float* hw_find_node(const char* path)
{
    nodeAnswer[0] = 1;
    engine::Engine* e = engine::Engine::Instance();
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    engine::Node* node = scenes && path ? scenes->Find(path) : nullptr;
    if (!e || !node)
        return nodeAnswer;
    nodeAnswer[0] = 2;
    if (!node->IsActiveInHierarchy() || node->GetWorldAlpha() <= 0)
        return nodeAnswer;
    engine::Rect visible = node->GetWorldRect();
    for (engine::Node* n = node->GetParent(); n; n = n->GetParent()) {
        for (auto& c : n->GetComponents()) {
            if (c->IsEnabled() && c->ClipsChildren())
                visible = visible.Intersect(n->GetWorldRect());
        }
    }
    const engine::CanvasTransform& canvas = e->GetCanvas();
    engine::Vec2 size = canvas.canvasSize * canvas.scale;
    engine::Rect r = canvas.ToWindow(visible).Intersect(engine::Rect { 0, 0, size.x, size.y });
    if (r.Empty())
        return nodeAnswer;
    nodeAnswer[1] = r.x;
    nodeAnswer[2] = r.y;
    nodeAnswer[3] = r.width;
    nodeAnswer[4] = r.height;
    engine::Node* hit = engine::EventSystem::Raycast(*scenes, canvas.ToCanvas(r.Center()));
    nodeAnswer[0] = hit && hit->IsDescendantOf(*node) ? 0 : 3;
    return nodeAnswer;
}

// The text of the node's Text component (or of the first one below it); "" when none.
EMSCRIPTEN_KEEPALIVE const char* hw_node_text(const char* path)
{
    textAnswer.clear();
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    engine::Node* node = scenes && path ? scenes->Find(path) : nullptr;
    if (node) {
        const engine::Text* text = node->GetComponent<engine::Text>();
        if (!text)
            text = node->GetComponentInChildren<engine::Text>();
        if (text)
            textAnswer = text->GetText();
    }
    return textAnswer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* hw_scene_name()
{
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    textAnswer = scenes ? scenes->GetActiveSceneName() : "";
    return textAnswer.c_str();
}

}
