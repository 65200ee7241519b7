// The scene "Settings": the title bar, the language list and the way on to
// the about screen.
#pragma once

#include <string>

namespace engine {
class Node;
}

class SettingsScene {
public:
    static inline const std::string NAME = "Settings";

    static void Build(engine::Node& sceneRoot);
    // Registers the scene with the engine under NAME.
    static void Register();
};
