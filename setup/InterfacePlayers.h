// The players screen's controller: one tile per player in roster order, an
// add tile while fewer than eight play, the create/edit overlay, and the
// Next button from two players on. Every change is stored by MatchConfig
// before the tiles are rebuilt.
#pragma once

#include "engine/Color.h"
#include "framework/app/InterfaceScene.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}
class OverlayPlayerItemController;
class Player;
class PlayerItemController;

class InterfacePlayers : public engine::ComponentOf<InterfacePlayers, InterfaceScene> {
public:
    static constexpr int MIN_PLAYERS_COUNT = 2;
    // Makes one tile as the last child of the given parent.
    using TileTemplate = std::function<PlayerItemController&(engine::Node& parent)>;

    engine::Node* playerItemContainer = nullptr;
    TileTemplate tileTemplate;
    OverlayPlayerItemController* overlayPlayerItemController = nullptr;
    engine::Node* buttonOk = nullptr;
    // Why there is no Next button: shown while the roster is too short.
    engine::Node* hintTooFewPlayers = nullptr;

    void Start() override;
    // Shows the roster again when another game changed the store.
    void Update() override;
    void OnSceneBack() override { OnClickBack(); }

    void CreateItems();
    void DestroyItems();
    void AddPlayerItem(const Player* player, int index, bool isAdd);
    void AddNewPlayer();
    void EditPlayer(int playerIndex);
    void CreateOrEdit(const std::string& name, engine::Color color, int playerIndex);
    void DeletePlayer(int index);
    void CancelCreationOrEdition();
    void UpdateOkButtonState();
    void OnClickNext();
    // Closes the overlay when it is open, otherwise back to the start screen.
    void OnClickBack();
    static int GetMaxNumberOfPlayers();

    bool IsOverlayVisible() const;

private:
    // The store's count of other writers' changes the tiles show.
    unsigned shownStoreChanges = 0;
    void ShowOverlay();
    void HideOverlay();
};
