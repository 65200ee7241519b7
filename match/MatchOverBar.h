// What the finished match screen offers once the final table is closed: the
// player's missed cards (each with its year; touching one shows where it
// belonged on the timeline) under their count, with a cue naming how many
// more lie below while the list can still scroll, and the menu's two ways
// on, a new game and the start screen, so nobody has to look for the pause
// button.
#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class ScrollView;
class Text;
}
class Card;

class MatchOverBar : public engine::ComponentOf<MatchOverBar> {
public:
    static constexpr const char* NAME = "MatchOverBar";
    // Upright: the count, three miss rows and the two ways on.
    static constexpr float HEIGHT = 720;

    struct Handlers {
        std::function<void()> newGame;
        std::function<void()> startScreen;
        std::function<void(size_t miss)> showMiss;
    };

    // The bar along the bottom of `parent`, switched off; on a canvas wider
    // than tall (the timeline running across) a column at the right under
    // the header instead, the two ways on one above the other.
    static MatchOverBar& Build(engine::Node& parent, Handlers handlers);
    // The bar's place and its parts' for a canvas of `canvas` units (Build
    // attaches it as the bar's shape rule).
    static void Place(engine::Node& bar, engine::Vec2 canvas);

    // Lists the missed cards (oldest verdict first) and shows the bar.
    void Show(const std::vector<std::shared_ptr<Card>>& misses);
    // How many rows lie wholly or partly below the list's visible part.
    int CountRowsBelow() const;

    // The miss rows' parent (rows are named "Miss0", "Miss1", ...).
    engine::Node* list = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::Node* missesTitle = nullptr;
    engine::Text* missesTitleText = nullptr;
    engine::Node* noMisses = nullptr;
    // "▼ 3 more below"; shown while rows lie below the visible ones.
    engine::Text* moreBelow = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void UpdateMoreBelow();

    // The list's top, from the bar's middle.
    float listTop = 0;

    Handlers handlers;
};
