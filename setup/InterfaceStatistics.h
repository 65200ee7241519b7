// The statistics screen's controller: reads the match history once as the
// screen starts and lays out what it shows, drawn with the engine's own
// panels and labels: figure tiles, a bar chart of the last solo and daily
// scores, and a bar per category and per century for the share placed right.
#pragma once

#include "framework/app/InterfaceScene.h"
#include "model/MatchStatistics.h"

namespace engine {
class Node;
class ScrollView;
}

class InterfaceStatistics : public engine::ComponentOf<InterfaceStatistics, InterfaceScene> {
public:
    // The scroll view's content column, which the controller fills.
    engine::Node* content = nullptr;
    engine::ScrollView* scrollView = nullptr;

    void Start() override;
    void OnSceneBack() override;
    void OnClickBack();

    // Fills the column for these figures (the screen's start does it with the
    // stored history; tests hand their own).
    void Show(const MatchStatistics& statistics);
    // The column's width for a canvas `canvasWidth` wide.
    static float ColumnWidth(float canvasWidth);

private:
    void AddTiles(const MatchStatistics& s, float width);
    void AddChart(const MatchStatistics& s, float width);
    void AddAccuracy(const std::string& name, const std::string& headingKey, const std::vector<Accuracy>& rows,
                     bool centuries, float width);
    engine::Node& AddSection(const std::string& name, float width, float height);
};
