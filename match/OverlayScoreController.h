// The score overlay: one line per player with a trophy for every top scorer
// of a finished multiplayer match, or the solo score with the best one.
#pragma once

#include "engine/anim/Sequence.h"

#include "engine/Color.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Text;
}

class Match;
class Player;
class PlayerScoreController;

class OverlayScoreController : public engine::ComponentOf<OverlayScoreController> {
public:
    // Set in the scene.
    engine::Node* lineContainer = nullptr;
    // An inactive line carrying a PlayerScoreController.
    engine::Node* lineTemplate = nullptr;
    engine::Node* panelSinglePlayer = nullptr;
    engine::Node* panelMultiplayer = nullptr;
    engine::Node* titleCurrentPoints = nullptr;
    engine::Node* titleFinalPoints = nullptr;
    // "Current score", "Final score" or "New high score!" over the solo score.
    engine::Text* textSinglePlayerCurrentTitle = nullptr;
    engine::Text* textSinglePlayerCurrentScore = nullptr;
    engine::Text* textSinglePlayerMaxScore = nullptr;
    // "Ana wins!" under the lines of a finished multiplayer match.
    engine::Text* textWinner = nullptr;
    // Shown on the final table only.
    engine::Node* buttonShare = nullptr;
    // The layer behind the panel; opaque while a shared picture is taken, so
    // the picture shows the table and none of the timeline's years.
    engine::Image* dimmer = nullptr;

    // Fills the overlay for `match`; `finish` for the final table. The
    // player lines are built on the first call and kept; `onOk` runs when
    // OK is pressed.
    void InitializeScores(const Match& match, bool finish, std::function<void()> onOk);
    // Bound to the OK button.
    void OnOk();
    // Bound to the share button: a picture of the table with the result text.
    void OnShare();

    // The result told with the shared picture: the solo score, or who won a
    // multiplayer match with how many points; "" before a final table.
    const std::string& GetShareResult() const { return shareResult; }
    static std::string ShareResultOf(const Match& match);

    const std::vector<PlayerScoreController*>& GetPlayerScoreControllers() const { return playerScoreControllers; }
    // Whether the table shows a finished solo match that beat the high score.
    bool IsShowingNewHighScore() const { return newHighScore; }

    // The winner line for these names in the current language: "Ana wins!",
    // "Ana and Bo win!", "Ana, Bo and Cy win!"; "" for nobody.
    static std::string WinnerLine(const std::vector<std::string>& names);
    // The names joined in the current language: "Ana, Bo and Cy", "Ana、Bo和Cy".
    static std::string JoinNames(const std::vector<std::string>& names);

    void RemapReferences(const engine::CloneMap& map) override;
    // Gives the dimmer its colour back once the picture is shared.
    void Update() override;

private:
    // A new high score's moment: its sound, and the score growing and settling.
    void CelebrateHighScore();
    engine::SequenceHandle celebration = 0;
    void CreateLines(const std::vector<Player>& players);

    std::function<void()> onOk;
    std::string shareResult;
    engine::Color dimmerColor;
    bool hidingTimeline = false;
    std::vector<PlayerScoreController*> playerScoreControllers;
    bool linesCreated = false;
    bool newHighScore = false;
    engine::Color titleColor;
    bool titleColorKept = false;
};
