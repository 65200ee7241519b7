// A line of the score table.
#include "match/PlayerScoreController.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "model/Player.h"

#include <string>

void PlayerScoreController::InitializePlayerScore(const Player& player, int index)
{
    if (textName) {
        textName->SetText(player.GetShownName(index));
        // In the player's colour, darkened where a light one would not read
        // on the line.
        textName->SetColor(Contrast::ReadableOn(player.GetColor(), Theme::Current().palette.surfaceLine));
    }
    if (imagePlayer)
        imagePlayer->SetColor(player.GetColor());
    UpdateScore(player.GetScore(), false);
}

void PlayerScoreController::UpdateScore(int score, bool showTrophy)
{
    if (textScore)
        textScore->SetText(std::to_string(score));
    if (trophy)
        trophy->SetActive(showTrophy);
}

void PlayerScoreController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(textName);
    map.Remap(imagePlayer);
    map.Remap(textScore);
    map.Remap(trophy);
}
