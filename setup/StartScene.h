// The scene "Start": title, the two mode buttons, the tutorial button, and
// the settings and feedback buttons at the foot of the page.
#pragma once

namespace engine {
class Node;
}

class StartScene {
public:
    static void Build(engine::Node& sceneRoot);
};
