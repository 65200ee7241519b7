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
    // Pops in and stays (the finished timeline's review of a miss).
    static constexpr const char* TRIGGER_STAY = "Stay";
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
    // Marks stay instead of fading out after DURATION.
    void SetStays(bool on) { stays = on; }
    void Hide();
    // The slot marked now (nullptr when none or gone).
    engine::Node* GetTarget() const;
    // Seconds since the mark popped in (0 when hidden).
    float GetShownTime() const;

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Animator* animator = nullptr;

private:
    void Play();
    void Follow();
    engine::Node* Slot(int index) const;
    // Slots are held by their place in the timeline's container, so a slot
    // destroyed under the mark is never touched.
    engine::Node* container = nullptr;
    int target = -1;
    int upper = -1;
    int lower = -1;
    bool stays = false;
};
