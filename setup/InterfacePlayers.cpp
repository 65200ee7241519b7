// The players screen's controller.
#include "setup/InterfacePlayers.h"

#include "engine/Services.h"

#include "engine/scene/Node.h"
#include "engine/ui/TextInput.h"
#include "game/Scenes.h"
#include "framework/app/VestrelApp.h"
#include "game/HalcyraApp.h"
#include "model/MatchConfig.h"
#include "model/Player.h"
#include "setup/OverlayPlayerItemController.h"
#include "setup/PlayerItemController.h"

#include <cassert>

namespace {

// Turns presses on the player tiles into roster changes and draws the tiles again from the result.
// Tile callbacks open the overlay, whose own callbacks end in CreateOrEdit, DeletePlayer or
// CancelCreationOrEdition. The first two change the roster held by MatchConfig, then hide the
// overlay, rebuild the tiles and refresh the button. Whether the overlay is visible is shared
// state: while it shows, Update puts off outside changes and going back closes it instead of
// leaving the screen.
MatchConfig& Config()
{
    HalcyraApp* app = HalcyraApp::Instance();
    assert(app && app->GetMatchConfig() && "the players screen runs under a started application object");
    return *app->GetMatchConfig();
}

}

void InterfacePlayers::Start()
{
    // Noted before the tiles are built, so a change counted later differs from it and makes Update
    // read the roster again.
    shownStoreChanges = engine::Services::Prefs().GetOutsideChangeCount();
    HideOverlay();
    CreateItems();
    UpdateOkButtonState();
    AnnounceSceneStarted();
}

void InterfacePlayers::Update()
{
    InterfaceScene::Update();
    // Another game on the same store changed it: the roster is read again,
    // once the player is not in the middle of editing a tile (the edit is
    // applied to the store as it is then).
    unsigned changes = engine::Services::Prefs().GetOutsideChangeCount();
    // Returning before the new count is noted keeps the difference, so a change that arrives
    // during an edit is taken over in the first update after the overlay closes.
    if (changes == shownStoreChanges || IsOverlayVisible())
        return;
    shownStoreChanges = changes;
    Config().ReloadRoster();
    CreateItems();
    UpdateOkButtonState();
}

void InterfacePlayers::CreateItems()
{
    DestroyItems();
    const std::vector<Player>& players = Config().GetPlayers();
    for (int i = 0; i < static_cast<int>(players.size()); ++i)
        AddPlayerItem(&players[i], i, false);
    // With three players the tiles get indices 0 to 2 and the add tile follows them; a full roster
    // gets no add tile.
    if (static_cast<int>(players.size()) < GetMaxNumberOfPlayers())
        AddPlayerItem(nullptr, static_cast<int>(players.size()), true);
}

void InterfacePlayers::DestroyItems()
{
    if (!playerItemContainer)
        return;
    // Destroy takes each tile out of the container at once, so the new tiles
    // are laid out in the same frame.
    while (playerItemContainer->GetChildCount() > 0)
        playerItemContainer->GetChild(playerItemContainer->GetChildCount() - 1).Destroy();
}

// The index is captured by value and names a place in the roster, not a player. It holds only
// until the roster changes, so each change must be followed by CreateItems.
void InterfacePlayers::AddPlayerItem(const Player* player, int index, bool isAdd)
{
    if (!playerItemContainer || !tileTemplate)
        return;
    PlayerItemController& tile = tileTemplate(*playerItemContainer);
    tile.GetNode().SetName(isAdd ? "AddPlayer" : "Player" + std::to_string(index));
    tile.GetNode().SetLocalScale(1);
    if (isAdd)
        tile.InitializeWithPlayer(nullptr, [this] { AddNewPlayer(); });
    else
        tile.InitializeWithPlayer(player, [this, index] { EditPlayer(index); }, index);
}

void InterfacePlayers::AddNewPlayer()
{
    ShowOverlay();
    if (!overlayPlayerItemController)
        return;
    overlayPlayerItemController->InitializePlayerOverlay(
        nullptr, Config().GetPlayerUsedColors(),
        [this](const std::string& name, engine::Color color) {
            // Appended: the index is the roster size when OK is pressed.
            CreateOrEdit(name, color, static_cast<int>(Config().GetPlayers().size()));
        },
        [this] { CancelCreationOrEdition(); }, nullptr);
}

void InterfacePlayers::EditPlayer(int playerIndex)
{
    const std::vector<Player>& players = Config().GetPlayers();
    assert(playerIndex >= 0 && playerIndex < static_cast<int>(players.size()) && "edited player outside the roster");
    ShowOverlay();
    if (!overlayPlayerItemController)
        return;
    overlayPlayerItemController->InitializePlayerOverlay(
        &players[playerIndex], Config().GetPlayerUsedColors(),
        [this, playerIndex](const std::string& name, engine::Color color) { CreateOrEdit(name, color, playerIndex); },
        [this] { CancelCreationOrEdition(); }, [this, playerIndex] { DeletePlayer(playerIndex); });
}

// The roster size at this moment decides: with three players, index 1 replaces the second one,
// while index 3 or more appends.
void InterfacePlayers::CreateOrEdit(const std::string& name, engine::Color color, int playerIndex)
{
    MatchConfig& config = Config();
    Player player(name, color);
    if (playerIndex < static_cast<int>(config.GetPlayers().size()))
        config.UpdatePlayer(player, playerIndex);
    else
        config.AddPlayer(player);
    HideOverlay();
    CreateItems();
    UpdateOkButtonState();
}

void InterfacePlayers::DeletePlayer(int index)
{
    // Players after the removed one move down a place, so the old tiles' indices no longer fit
    // until CreateItems runs.
    Config().RemovePlayer(index);
    HideOverlay();
    CreateItems();
    UpdateOkButtonState();
}

void InterfacePlayers::CancelCreationOrEdition() { HideOverlay(); }

void InterfacePlayers::UpdateOkButtonState()
{
    bool enough = static_cast<int>(Config().GetPlayers().size()) >= MIN_PLAYERS_COUNT;
    if (buttonOk)
        buttonOk->SetActive(enough);
    if (hintTooFewPlayers)
        hintTooFewPlayers->SetActive(!enough);
}

void InterfacePlayers::OnClickNext() { VestrelApp::LoadAppScene(Scenes::CATEGORIES); }

void InterfacePlayers::OnClickBack()
{
    if (IsOverlayVisible())
        CancelCreationOrEdition();
    else
        VestrelApp::LoadAppScene(Scenes::START);
}

int InterfacePlayers::GetMaxNumberOfPlayers() { return MatchConfig::MAX_ALLOWED_PLAYERS; }

// The node's own active flag is the only record of the overlay's state. Without an overlay the
// answer is false, so Update and OnClickBack carry on as if it were closed.
bool InterfacePlayers::IsOverlayVisible() const
{
    return overlayPlayerItemController && overlayPlayerItemController->GetNode().IsActiveSelf();
}

void InterfacePlayers::ShowOverlay()
{
    if (overlayPlayerItemController)
        overlayPlayerItemController->GetNode().SetActive(true);
}

void InterfacePlayers::HideOverlay()
{
    if (!overlayPlayerItemController)
        return;
    // Focus is given up before the node is switched off, so a hidden name field does not keep it.
    if (engine::TextInput* input = overlayPlayerItemController->inputName)
        input->Unfocus();
    overlayPlayerItemController->GetNode().SetActive(false);
}
