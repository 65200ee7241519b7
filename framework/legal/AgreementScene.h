// The scene "Agreement": the app's name over one of three panels (choose
// the kind of advertising, the partners, non-personalised advertising).
#pragma once

#include <string>

namespace engine {
class Node;
}

class AgreementScene {
public:
    static inline const std::string NAME = "Agreement";

    static void Build(engine::Node& sceneRoot);
    static void Register();
};
