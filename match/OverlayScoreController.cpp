// Filling the score overlay.
#include "match/OverlayScoreController.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/HalcyraApp.h"
#include "match/OverlayScoreLook.h"
#include "match/PlayerScoreController.h"
#include "model/Match.h"
#include "model/MatchConfig.h"
#include "model/Player.h"

#include <string>

namespace {

void Show(engine::Node* node, bool show)
{
    if (node)
        node->SetActive(show);
}

}

void OverlayScoreController::CreateLines(const std::vector<Player>& players)
{
    linesCreated = true;
    if (!lineContainer || !lineTemplate)
        return;
    // In roster order: the table is no ranking.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const Player& player = players[i];
        engine::Node& line = engine::Node::Instantiate(*lineTemplate, *lineContainer);
        line.SetLocalScale(1);
        line.SetActive(true);
        PlayerScoreController* controller = line.GetComponent<PlayerScoreController>();
        if (!controller)
            continue;
        controller->InitializePlayerScore(player, static_cast<int>(i));
        playerScoreControllers.push_back(controller);
    }
}

void OverlayScoreController::InitializeScores(const Match& match, bool finish, std::function<void()> onOkCallback)
{
    onOk = std::move(onOkCallback);
    const MatchConfig& config = match.GetMatchConfig();
    if (!linesCreated)
        CreateLines(config.GetPlayers());

    if (config.GetGameMode() == GameMode::Id::MultiStandard) {
        int maximum = config.GetMaxScore();
        const std::vector<Player>& players = config.GetPlayers();
        for (size_t i = 0; i < players.size() && i < playerScoreControllers.size(); ++i) {
            int score = players[i].GetScore();
            // Every top scorer of the finished match wins, ties included.
            playerScoreControllers[i]->UpdateScore(score, finish && score == maximum);
        }
        if (panelMultiplayer && panelMultiplayer->GetParent())
            OverlayScoreLook::FitPanel(*panelMultiplayer->GetParent(), int(playerScoreControllers.size()));
        Show(panelMultiplayer, true);
        Show(panelSinglePlayer, false);
        Show(titleCurrentPoints, !finish);
        Show(titleFinalPoints, finish);
        return;
    }
    if (textSinglePlayerMaxScore)
        textSinglePlayerMaxScore->SetText(std::to_string(HalcyraApp::GetHiScore(config.GetGameMode())));
    if (textSinglePlayerCurrentScore)
        textSinglePlayerCurrentScore->SetText(std::to_string(match.GetSinglePlayerScore()));
    if (panelSinglePlayer && panelSinglePlayer->GetParent())
        OverlayScoreLook::FitPanel(*panelSinglePlayer->GetParent(), 0);
    Show(panelSinglePlayer, true);
    Show(panelMultiplayer, false);
}

void OverlayScoreController::OnOk()
{
    if (onOk)
        onOk();
}

void OverlayScoreController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(lineContainer);
    map.Remap(lineTemplate);
    map.Remap(panelSinglePlayer);
    map.Remap(panelMultiplayer);
    map.Remap(titleCurrentPoints);
    map.Remap(titleFinalPoints);
    map.Remap(textSinglePlayerCurrentScore);
    map.Remap(textSinglePlayerMaxScore);
}
