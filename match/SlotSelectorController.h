// A gap of the timeline between two neighbours: a circle in the current
// player's colour that places the drawn card there when pressed. The press
// plays the "Selected" animation; its end reports the selection.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class Image;
class Node;
class Text;
}
class Player;

class SlotSelectorController : public engine::ComponentOf<SlotSelectorController> {
public:
    using SelectCallback = std::function<void(engine::Node& slotSelector)>;

    // The animation trigger of a press; its end reports the selection.
    static constexpr const char* TRIGGER_SELECTED = "Selected";

    // The pressable area (with its engine::Button) and the icon; both are
    // switched off when the gap is hidden.
    engine::Node* selector = nullptr;
    engine::Node* icon = nullptr;
    // Tinted with a player's colour.
    engine::Image* imageIcon = nullptr;
    engine::Image* imageIconSelected = nullptr;
    engine::Image* imageBorder = nullptr;
    // Plays "Selected"; without one a press reports at once.
    engine::Animator* animator = nullptr;
    // The keyboard's focus ring around the gap, shown while it has the focus.
    engine::Node* focusRing = nullptr;
    // The player's initial (or number) inside the ring, so colour is never
    // the only cue of whose turn it is; shown in multiplayer matches.
    engine::Text* initial = nullptr;

    // Same set-up as SlotManager::CreateSelector: the callback, the player's
    // colour when there is a player, disabled.
    void InitializeSelector(const Player* player, SelectCallback onSlotSelected);
    // Tints the icon, the selected icon and the border with the player's
    // colour, and shows the player's initial in multiplayer matches.
    void UpdateColor(const Player& player);
    // The first letter of the shown name, upper-cased when it is a Latin
    // letter ("ana" → "A", "中文" → "中"); the number for an empty name.
    static std::string InitialOf(const std::string& name, int index);
    // Shows or hides the pressable area and the icon; the slot itself stays
    // in the timeline and keeps its index.
    void Show(bool show);
    bool IsShown() const;

    // Bound to the press: with the selector enabled, plays "Selected" and
    // the "SelectSlot" sound; otherwise nothing.
    void OnSelectSlot();
    // Bound to the end of "Selected": hands the slot's node to onSelect.
    void OnSlotSelectFinished();

    const SelectCallback& GetOnSelect() const { return onSelect; }
    void SetOnSelect(SelectCallback callback) { onSelect = std::move(callback); }
    bool GetIsEnabled() const { return isEnabled; }
    // Disabled gaps are drawn dimmed, so the player sees when a press counts.
    void SetIsEnabled(bool enable);
    // Keyboard play: shows or hides the focus ring.
    void SetFocused(bool focused);
    bool IsFocused() const;

    // Binds the press and the animation end of this copy.
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // How a disabled gap is dimmed (the slot's alpha).
    static constexpr float DISABLED_ALPHA = 0.45f;

private:
    SelectCallback onSelect;
    bool isEnabled = false;
};
