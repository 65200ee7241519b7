// Makes its toggles exclusive: turning one on turns the others off. With
// allowSwitchOff false a click on the toggle that is on leaves it on, so one
// toggle stays on once one was chosen.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public ComponentOf<ToggleGroup> {
public:
    ToggleGroup() = default;
    // Copies start without members; their toggles join when remapped.
    ToggleGroup(const ToggleGroup& other) : ComponentOf(other), allowSwitchOff(other.allowSwitchOff) { }

    bool GetAllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    // The toggles that are on (at most one after any user click).
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& GetToggles() const { return toggles; }
    // Turns every toggle off, notifying their handlers unless told not to.
    void SetAllTogglesOff(bool notify = true);

    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // `on` just turned on: the others go off.
    void NotifyToggleOn(Toggle* on, bool notify);

    bool allowSwitchOff = false;
    std::vector<Toggle*> toggles;
};

}
