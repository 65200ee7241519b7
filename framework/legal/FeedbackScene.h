// The scene "Feedback": a picture, the main text, and the two ways to give
// feedback (rate the app, write to its makers), each with its own text.
#pragma once

#include <string>

namespace engine {
class Node;
}

class FeedbackScene {
public:
    static inline const std::string NAME = "Feedback";

    static void Build(engine::Node& sceneRoot);
    static void Register();
};
