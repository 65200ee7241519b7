// After a wrong verdict, a ring in the verdict colour marks the gap where the
// card would have been right. It sits on the card overlay above the dimming
// (so it reads while the verdict shows), follows the gap as the timeline
// glides there, pops in, holds and fades out within DURATION.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Node;
}

class RightGapMark : public engine::ComponentOf<RightGapMark> {
public:
    static constexpr const char* NAME = "RightGapMark";
    static constexpr const char* TRIGGER_SHOW = "Show";
    static constexpr float DURATION = 1.0f;
    static constexpr float SIZE = 150;

    // The mark on `parent` at child `siblingIndex` (on the card overlay: 1,
    // just above its dimming area; -1: over everything already there).
    static RightGapMark& Build(engine::Node& parent, int siblingIndex = 1);

    // Plays the mark on `gap` (a gap slot of the timeline).
    void ShowAt(engine::Node& gap);
    // Plays the mark on the border between two neighbouring card slots
    // (either may be missing at an end of the timeline).
    void ShowBetween(engine::Node* upper, engine::Node* lower);
    void Hide();
    engine::Node* GetTarget() const { return target; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Animator* animator = nullptr;

private:
    void Play();
    void Follow();
    engine::Node* target = nullptr;
    engine::Node* upper = nullptr;
    engine::Node* lower = nullptr;
};
