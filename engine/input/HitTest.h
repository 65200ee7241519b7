// The one rule for "can a player tap this node", shared by every backend's
// scripted runs and by the test driver, so a script and a test never
// disagree about the same tap.
//
// A node can be tapped when it exists, is active in the hierarchy, is not
// fully transparent, keeps some area inside its clipping ancestors (scroll
// views) and the window, and a tap on the middle of that visible area would
// reach it or one of its children (nothing else is on top there).
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {

class Node;
class SceneManager;

struct TapQuery {
    enum class Status { Found, Missing, Hidden, Covered };
    Status status = Status::Missing;
    // The visible part of the node in window pixels (origin top-left, y down);
    // set for Found and Covered.
    Rect rect;
    // Path of the node over it (Covered; empty when what covers it takes no taps).
    std::string coveredBy;
    // Missing: where the path goes wrong (" (\"Canvas\" holds: A, B)");
    // Hidden: why it cannot be seen ("is inactive").
    std::string reason;

    bool Tappable() const { return status == Status::Found; }
    // Where a tap lands: the middle of the visible part.
    Vec2 Point() const { return rect.Center(); }
};

// Looks the node up by path (from the scene's top-level nodes, or among the
// surviving nodes) in a window of windowWidth × windowHeight pixels.
TapQuery QueryTap(SceneManager& scenes, const std::string& path, int windowWidth, int windowHeight);
// The same rule for a node in hand (its path need not be unique).
TapQuery QueryTap(SceneManager& scenes, Node& node, int windowWidth, int windowHeight);

// One line saying why the node at `path` cannot be tapped ("" when it can):
// "no node \"X\" in the scene (...)", "node \"X\" is inactive",
// "node \"X\" is covered by \"Y\"".
std::string DescribeTapFailure(const TapQuery& query, const std::string& path);

}
