// The finished match's review: the cards placed wrongly (in turn order), the
// bar that lists them with the two ways on, and the mark that shows on the
// finished timeline where a miss belonged. The header's "match over" is the
// match screen's.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class Card;
class MatchOverBar;
class RightGapMark;
class ScrollController;
class SlotManager;

namespace engine {
class Node;
}

class MatchReview {
public:
    // The timeline's pieces, the bar and the mark; the match screen binds them once.
    void Bind(SlotManager& slots, engine::Node& viewport, ScrollController& scroll, MatchOverBar& bar,
              RightGapMark& mark);

    // A card placed wrongly this match (nullptr is ignored).
    void AddMiss(std::shared_ptr<Card> card);
    const std::vector<std::shared_ptr<Card>>& GetMisses() const { return misses; }

    // The timeline at its first card, just under the header, and the bar.
    void Show();
    bool IsShown() const;
    // Scrolls the finished timeline to where miss `index` belongs and marks it.
    void ShowMissPlace(std::size_t index);

private:
    SlotManager* slots = nullptr;
    engine::Node* viewport = nullptr;
    ScrollController* scroll = nullptr;
    MatchOverBar* bar = nullptr;
    RightGapMark* mark = nullptr;
    std::vector<std::shared_ptr<Card>> misses;
};
