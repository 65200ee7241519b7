// Node helpers of the framework toolbox.
#pragma once

namespace engine {
class Node;
}

class NodeTools {
public:
    // Gives the children of parent a random order (Shuffle over their indices).
    static void ShuffleChildren(engine::Node& parent);
    // Collects every child first, then destroys each.
    static void DeleteAllChildren(engine::Node& parent);
};
