// Whether a player could tap a node, by the same ray cast the event system uses.
#include "engine/input/HitTest.h"

#include "engine/input/EventSystem.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// Names the deepest part of the path that exists and what it holds, so a
// script writer sees at once where the path goes wrong.
std::string WhereThePathGoesWrong(SceneManager& scenes, const std::string& path)
{
    size_t end = path.find('/');
    while (end != std::string::npos && scenes.Find(path.substr(0, end)))
        end = path.find('/', end + 1);
    size_t good = end == std::string::npos ? path.rfind('/') : path.rfind('/', end - 1);
    Node* parent = good != std::string::npos ? scenes.Find(path.substr(0, good)) : &scenes.GetSceneRoot();
    if (!parent)
        return {};
    std::string reason = good != std::string::npos ? " (\"" + path.substr(0, good) + "\" holds:" : " (the scene holds:";
    for (int i = 0; i < parent->GetChildCount() && i < 12; ++i)
        reason += (i ? ", " : " ") + parent->GetChild(i).GetName();
    if (parent->GetChildCount() == 0)
        reason += " nothing";
    return reason + ")";
}

}

TapQuery QueryTap(SceneManager& scenes, const std::string& path, int windowWidth, int windowHeight)
{
    TapQuery q;
    Node* node = scenes.Find(path);
    if (!node) {
        q.reason = WhereThePathGoesWrong(scenes, path);
        return q;
    }
    return QueryTap(scenes, *node, windowWidth, windowHeight);
}

TapQuery QueryTap(SceneManager& scenes, Node& found, int windowWidth, int windowHeight)
{
    TapQuery q;
    Node* node = &found;
    q.status = TapQuery::Status::Hidden;
    if (!node->IsActiveInHierarchy()) {
        q.reason = "is inactive";
        return q;
    }
    if (node->GetWorldAlpha() <= 0) {
        q.reason = "is fully transparent";
        return q;
    }
    // The part of the node that clipping ancestors (scroll views) leave visible.
    Rect visible = node->GetWorldRect();
    for (Node* n = node->GetParent(); n; n = n->GetParent()) {
        for (auto& c : n->GetComponents()) {
            if (c->IsEnabled() && c->ClipsChildren())
                visible = visible.Intersect(n->GetWorldRect());
        }
    }
    CanvasTransform canvas = CanvasTransform::ForWindow(windowWidth, windowHeight);
    q.rect = canvas.ToWindow(visible).Intersect(Rect { 0, 0, float(windowWidth), float(windowHeight) });
    if (visible.Empty() || q.rect.Empty()) {
        q.reason = "is clipped away, off the screen or has no size";
        return q;
    }
    // A player could not reach a node that something else covers.
    Node* hit = EventSystem::Raycast(scenes, canvas.ToCanvas(q.rect.Center()));
    if (!hit || !hit->IsDescendantOf(*node)) {
        q.status = TapQuery::Status::Covered;
        q.coveredBy = hit ? hit->GetPath() : std::string();
        return q;
    }
    q.status = TapQuery::Status::Found;
    return q;
}

std::string DescribeTapFailure(const TapQuery& q, const std::string& path)
{
    switch (q.status) {
    case TapQuery::Status::Found:
        return {};
    case TapQuery::Status::Missing:
        return "no node \"" + path + "\" in the scene" + q.reason;
    case TapQuery::Status::Hidden:
        return "node \"" + path + "\" " + q.reason;
    case TapQuery::Status::Covered:
        return "node \"" + path + "\" is covered by "
            + (q.coveredBy.empty() ? std::string("something that takes no taps") : "\"" + q.coveredBy + "\"");
    }
    return {};
}

}
