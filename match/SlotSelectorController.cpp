// Pressing a gap of the timeline.
#include "match/SlotSelectorController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "game/HalcyraApp.h"
#include "game/audio/HalcyraAudioManager.h"
#include "model/MatchConfig.h"
#include "model/Player.h"

#include <vector>

// Turns a press on a gap into one call of the onSelect callback with the gap's node. Awake ties
// the button to OnSelectSlot and the end of the animation to OnSlotSelectFinished, which makes the
// call. The isEnabled flag gates the press alone, so an animation already running still reports
// after the gap is disabled. Colour and initial are set separately, from a player.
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
    // Without an initial text the dot must stay visible, so the switch between the two below is
    // skipped.
    if (!initial)
        return;
    HalcyraApp* app = HalcyraApp::Instance();
    MatchConfig* config = app ? app->GetMatchConfig() : nullptr;
    bool multiplayer = config && config->GetGameMode() == GameMode::Id::MultiStandard;
    int index = 0;
    if (config) {
        const std::vector<Player>& players = config->GetPlayers();
        // Players are matched by address, so only a reference into the config's own list finds its
        // position; a copy keeps index 0.
        for (size_t i = 0; i < players.size(); ++i)
            if (&players[i] == &player)
                index = int(i);
    }
    initial->SetText(multiplayer ? InitialOf(player.GetName(), index) : std::string());
    initial->SetColor(Contrast::ReadableOn(color, Theme::Current().palette.surface));
    // Initial and dot share the same spot, so exactly one of them is switched on.
    initial->GetNode().SetActive(multiplayer);
    if (imageIcon)
        imageIcon->GetNode().SetActive(!multiplayer);
}

std::string SlotSelectorController::InitialOf(const std::string& name, int index)
{
    size_t start = name.find_first_not_of(" \t");
    // A name of blanks and tabs counts as empty; index 2 then gives "3".
    if (start == std::string::npos)
        return std::to_string(index + 1);
    unsigned char lead = static_cast<unsigned char>(name[start]);
    // The first UTF-8 byte tells how many bytes the character takes: "中" starts with 0xE4, so
    // three bytes are kept instead of a broken fragment.
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::string first = name.substr(start, length);
    if (first.size() == 1 && first[0] >= 'a' && first[0] <= 'z')
        first[0] = char(first[0] - 'a' + 'A');
    // Accented Latin small letters of the first Unicode block (à..þ) have
    // their capital 0x20 below.
    if (first.size() == 2 && (unsigned char)first[0] == 0xC3 && (unsigned char)first[1] >= 0xA0
        && (unsigned char)first[1] <= 0xBE && (unsigned char)first[1] != 0xB7)
        first[1] = char((unsigned char)first[1] - 0x20);
    // "é" (C3 A9) has become "É" (C3 89) here, while "÷" (C3 B7), which lies among the letters but
    // has no capital, is unchanged.
    return first;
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
    // A missing part counts as shown, so one hidden part is enough to make FindFittingGap pass
    // over the gap.
    return (!selector || selector->IsActiveSelf()) && (!icon || icon->IsActiveSelf());
}

void SlotSelectorController::OnSelectSlot()
{
    if (!isEnabled)
        return;
    HalcyraAudioManager::PlaySelectSlot();
    // With no such state no end event would follow, so the selection is reported directly.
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
    // A copy must drive its own nodes and not the template's, so a new node pointer needs a line
    // here too.
    map.Remap(selector);
    map.Remap(icon);
    map.Remap(imageIcon);
    map.Remap(imageIconSelected);
    map.Remap(imageBorder);
    map.Remap(animator);
    map.Remap(focusRing);
    map.Remap(initial);
}
