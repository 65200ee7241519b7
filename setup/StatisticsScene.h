// Builds the statistics screen: the title bar and a scrolling column the
// controller fills with the figures, the chart of the last scores and the
// accuracy bars by category and by century.
#pragma once

namespace engine {
class Node;
}

class StatisticsScene {
public:
    static void Build(engine::Node& sceneRoot);
};
