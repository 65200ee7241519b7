// The scene "Apps": the maker's other apps, one row each, under a title bar.
#pragma once

#include <string>

namespace engine {
class Node;
}

class AppsScene {
public:
    static inline const std::string NAME = "Apps";

    static void Build(engine::Node& sceneRoot);
    static void Register();
};
