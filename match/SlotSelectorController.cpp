// Pressing a gap of the timeline.
#include "match/SlotSelectorController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/HalcyraAudioManager.h"
#include "model/Player.h"

void SlotSelectorController::InitializeSelector(const Player* player, SelectCallback onSlotSelected)
{
    onSelect = std::move(onSlotSelected);
    if (player)
        UpdateColor(*player);
    SetIsEnabled(false);
}

void SlotSelectorController::UpdateColor(const Player& player)
{
    engine::Color color = player.GetColor();
    for (engine::Image* image : { imageIcon, imageIconSelected, imageBorder })
        if (image)
            image->SetColor(color);
}

void SlotSelectorController::Show(bool show)
{
    if (selector)
        selector->SetActive(show);
    if (icon)
        icon->SetActive(show);
}

bool SlotSelectorController::IsShown() const
{
    return (!selector || selector->IsActiveSelf()) && (!icon || icon->IsActiveSelf());
}

void SlotSelectorController::OnSelectSlot()
{
    if (!isEnabled)
        return;
    HalcyraAudioManager::PlaySelectSlot();
    if (animator && animator->HasState(TRIGGER_SELECTED))
        animator->SetTrigger(TRIGGER_SELECTED);
    else
        OnSlotSelectFinished();
}

void SlotSelectorController::OnSlotSelectFinished()
{
    if (onSelect)
        onSelect(GetNode());
}

void SlotSelectorController::SetIsEnabled(bool enable)
{
    isEnabled = enable;
    GetNode().SetAlpha(enable ? 1.0f : DISABLED_ALPHA);
}

void SlotSelectorController::SetFocused(bool focused)
{
    if (focusRing)
        focusRing->SetActive(focused);
}

bool SlotSelectorController::IsFocused() const { return focusRing && focusRing->IsActiveSelf(); }

void SlotSelectorController::Awake()
{
    // A template's button may already carry the template's own handler;
    // each copy answers its own presses only.
    if (selector)
        if (auto* button = selector->GetComponent<engine::Button>()) {
            button->OnClick().RemoveAllListeners();
            button->OnClick().AddListener([this] { OnSelectSlot(); });
        }
    if (animator)
        animator->OnEnd(TRIGGER_SELECTED, [this] { OnSlotSelectFinished(); });
}

void SlotSelectorController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(selector);
    map.Remap(icon);
    map.Remap(imageIcon);
    map.Remap(imageIconSelected);
    map.Remap(imageBorder);
    map.Remap(animator);
    map.Remap(focusRing);
}
