// Keeps touches on high-density screens from turning into drags: on every
// scene start it sets the event system's drag threshold from the screen's
// dots per inch. One per process; a second one destroys itself.
#pragma once

#include "engine/scene/Component.h"

class ClickCorrector : public engine::ComponentOf<ClickCorrector> {
public:
    ~ClickCorrector() override;

    static ClickCorrector* Instance() { return instance; }

    // Takes the single instance, or destroys this newcomer's object when one
    // already lives; the one that lives is kept across scene loads.
    void Awake() override;
    void OnDestroy() override;

    // Sets the drag threshold of the scene's event system, when it has one.
    void Initialize();

    // (dpi truncated to an integer) * 6 / 210 in integer arithmetic: 12 px
    // at 420 dpi, 9 at 320, 4 at 160. A screen that reports no sensible dpi
    // (zero, negative, not a number) gets 0.
    static int ComputeDragThreshold(float dpi);

    bool IsDestroyedDuplicate() const { return duplicate; }

private:
    static inline ClickCorrector* instance = nullptr;
    bool duplicate = false;
};
