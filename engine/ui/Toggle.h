// An on/off switch: a click flips it (unless its group forbids switching
// the last one off), its graphic node is shown while it is on, and its
// onValueChanged handlers hear every change.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Node;
class ToggleGroup;

class Toggle : public ComponentOf<Toggle, Selectable> {
public:
    bool GetIsOn() const { return isOn; }
    // With notify false the handlers are not called (the code, not the
    // player, is setting the value).
    void SetIsOn(bool on, bool notify = true);
    Event<bool>& OnValueChanged() { return onValueChanged; }

    // The node shown while on (a check mark); may be null.
    void SetGraphic(Node* graphic);
    Node* GetGraphic() const { return graphic; }
    void SetGroup(ToggleGroup* group);
    ToggleGroup* GetGroup() const { return group; }

    bool OnPointerClick(const PointerEvent&) override;
    void RemapReferences(const CloneMap& map) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void ShowGraphic();

    bool isOn = false;
    Node* graphic = nullptr;
    ToggleGroup* group = nullptr;
    Event<bool> onValueChanged;
};

}
