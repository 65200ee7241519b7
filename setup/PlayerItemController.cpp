// One tile of the players screen.
#include "setup/PlayerItemController.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/util/VestrelColorTools.h"
#include "model/Player.h"

void PlayerItemController::InitializeWithPlayer(const Player* player, std::function<void()> action, int index)
{
    onClick = std::move(action);
    engine::Color background = player ? player->GetColor() : Theme::Current().palette.addTile;
    if (plusSign)
        plusSign->SetActive(player == nullptr);
    if (imageBackground)
        imageBackground->SetColor(background);
    if (textName) {
        textName->SetText(player ? player->GetShownName(index) : TextProvider::GetText("PlayersAdd"));
        // Stored colours can be anything; keep the name readable on each.
        textName->SetColor(Contrast::InkOn(background));
        // A player's name may take two lines of the tile; the add tile's
        // label shares it with the plus mark.
        // Only between words: a single long word shrinks instead of being cut in two.
        engine::Node& box = textName->GetNode();
        box.SetSizeDelta({ box.GetSizeDelta().x, player ? NAME_HEIGHT_PLAYER : NAME_HEIGHT_ADD });
        textName->SetWrap(player && player->GetShownName(index).find(' ') != std::string::npos);
    }
}

void PlayerItemController::OnClick()
{
    if (onClick)
        onClick();
}
