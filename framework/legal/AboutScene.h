// The scene "About": the title bar, the scrolling list of about entries and
// the details panel that shows a licence text.
#pragma once

#include <string>

namespace engine {
class Node;
}

class AboutScene {
public:
    static inline const std::string NAME = "About";

    static void Build(engine::Node& sceneRoot);
    static void Register();
};
