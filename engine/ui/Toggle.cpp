// Toggles and their exclusive groups.
#include "engine/ui/Toggle.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

// Flips a switch, shows or hides its mark and keeps grouped switches exclusive. A toggle that
// turns on tells its group, which turns the other members off through the same SetIsOn; turning
// off never calls the group, so the exchange ends there. Toggle and group point at each other, so
// joining, leaving, cloning and destroying must update both sides.
void Toggle::SetIsOn(bool on, bool notify)
{
    if (isOn == on)
        return;
    isOn = on;
    ShowGraphic();
    Node::MarkChanged();
    // The others go off first, so their handlers run before this toggle's own, which then find the
    // group already settled.
    if (on && group)
        group->NotifyToggleOn(this, notify);
    if (notify)
        onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic()
{
    if (graphic)
        graphic->SetActive(isOn);
}

void Toggle::SetGraphic(Node* g)
{
    graphic = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g)
{
    if (group == g)
        return;
    if (group)
        group->Unregister(this);
    group = g;
    if (group) {
        group->Register(this);
        // A toggle that joins while on wins over the members that were on before it.
        if (isOn)
            group->NotifyToggleOn(this, true);
    }
}

bool Toggle::OnPointerClick(const PointerEvent&)
{
    if (!CanAct())
        return false;
    // The click counts as handled but changes nothing. Only clicks obey this rule; SetIsOn(false)
    // from code can still leave the group with none on.
    if (isOn && group && !group->GetAllowSwitchOff())
        return true;
    SetIsOn(!isOn);
    return true;
}

void Toggle::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    map.Remap(graphic);
    ToggleGroup* g = map.Map(group);
    // The copied pointer was never registered. Without the reset, SetGroup would return early when
    // the group maps to itself, and the copy would never join.
    group = nullptr;
    SetGroup(g);
}

void Toggle::OnDestroy()
{
    if (group)
        group->Unregister(this);
    group = nullptr;
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles.begin(), toggles.end(), [](Toggle* t) { return t->GetIsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (Toggle* t : toggles)
        if (t->GetIsOn())
            on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    // Loops over a copy, because a handler may move a toggle in or out of the group and so change
    // the list.
    for (Toggle* t : std::vector<Toggle*>(toggles))
        t->SetIsOn(false, notify);
}

void ToggleGroup::Register(Toggle* t)
{
    // Registering twice has no effect, so a toggle is listed at most once.
    if (std::find(toggles.begin(), toggles.end(), t) == toggles.end())
        toggles.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t)
{
    std::erase(toggles, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify)
{
    for (Toggle* t : std::vector<Toggle*>(toggles))
        if (t != on)
            t->SetIsOn(false, notify);
}

void ToggleGroup::OnDestroy()
{
    // The field is cleared directly, as SetGroup would erase from the list being walked. Toggles
    // that outlive the group then no longer call into it.
    for (Toggle* t : toggles)
        t->group = nullptr;
    toggles.clear();
}

}
