// Filling the score overlay.
#include "match/OverlayScoreController.h"

#include "engine/scene/CloneMap.h"
#include "game/audio/HalcyraAudioManager.h"
#include "engine/anim/Easing.h"
#include "engine/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Theme.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelShare.h"
#include "model/DailyShare.h"
#include "model/MatchHistory.h"
#include "game/HalcyraApp.h"
#include "match/OverlayScoreLook.h"
#include "match/PlayerScoreController.h"
#include "model/Match.h"
#include "model/MatchConfig.h"
#include "model/Player.h"
#include "model/catalogue/AppTextProvider.h"

#include "model/Tools.h"
#include <string>

namespace {


// Gives the label `name` under `panel` the text of another key, kept over a
// language change as its own key would be.
void SetKey(engine::Node* panel, const std::string& name, const std::string& key)
{
    // A missing panel, label or provider leaves everything as it is.
    engine::Node* node = panel ? panel->Find(name) : nullptr;
    if (auto* provider = node ? node->GetComponent<TextProvider>() : nullptr) {
        provider->SetIdText(key);
        provider->UpdateText();
    }
}

void Show(engine::Node* node, bool show)
{
    if (node)
        node->SetActive(show);
}

}

// Runs once, from the first InitializeScores. The flag is set before the check, so an overlay
// without a container or template is not tried again.
void OverlayScoreController::CreateLines(const std::vector<Player>& players)
{
    linesCreated = true;
    if (!lineContainer || !lineTemplate)
        return;
    // In roster order: the table is no ranking.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const Player& player = players[i];
        engine::Node& line = engine::Node::Instantiate(*lineTemplate, *lineContainer);
        // Scale and active state are set explicitly, so a line shows at full size even when its
        // template is switched off.
        line.SetLocalScale(1);
        line.SetActive(true);
        PlayerScoreController* controller = line.GetComponent<PlayerScoreController>();
        if (!controller)
            continue;
        controller->InitializePlayerScore(player, static_cast<int>(i));
        playerScoreControllers.push_back(controller);
    }
}

// Fills the overlay for a match in progress (finish false) or a finished one. The multiplayer
// branch returns early, and what follows it serves the single-player panel. Both branches set the
// visibility of both panels and of the winner label, so nothing stays on from an earlier call.
void OverlayScoreController::InitializeScores(const Match& match, bool finish, std::function<void()> onOkCallback)
{
    onOk = std::move(onOkCallback);
    // Made now, while the match is at hand, because OnShare gets no match. An unfinished match
    // leaves it empty, which OnShare takes as nothing to share.
    shareResult = finish ? ShareResultOf(match) : std::string();
    Show(buttonShare, finish);
    const MatchConfig& config = match.GetMatchConfig();
    // The lines are cloned on the first call alone; later calls just update their scores.
    if (!linesCreated)
        CreateLines(config.GetPlayers());

    if (config.GetGameMode() == GameMode::Id::MultiStandard) {
        int maximum = config.GetMaxScore();
        const std::vector<Player>& players = config.GetPlayers();
        // Bounded by both lists, as there may be no lines at all. With final scores 7, 9 and 9 the
        // maximum is 9, so the second and third lines are marked as winners.
        for (size_t i = 0; i < players.size() && i < playerScoreControllers.size(); ++i) {
            int score = players[i].GetScore();
            // Every top scorer of the finished match wins, ties included.
            playerScoreControllers[i]->UpdateScore(score, finish && score == maximum);
        }
        std::vector<std::string> winners;
        for (size_t i = 0; i < players.size(); ++i)
            if (players[i].GetScore() == maximum)
                winners.push_back(players[i].GetShownName(int(i)));
        bool winnerLine = finish && textWinner;
        if (winnerLine)
            textWinner->SetText(WinnerLine(winners));
        if (textWinner)
            Show(&textWinner->GetNode(), winnerLine);
        // The panel's frame is its parent node, sized for the number of lines and for whether the
        // winner line needs room.
        if (panelMultiplayer && panelMultiplayer->GetParent())
            OverlayScoreLook::FitPanel(*panelMultiplayer->GetParent(), int(playerScoreControllers.size()), winnerLine);
        Show(panelMultiplayer, true);
        Show(panelSinglePlayer, false);
        Show(titleCurrentPoints, !finish);
        Show(titleFinalPoints, finish);
        return;
    }
    // The daily timeline has no high score: its line shows the day's marks. A
    // finished match that beat the high score says so, with the best before it.
    const bool beaten = finish && match.IsNewHighScore();
    // The daily case is tested first, so it keeps its own title even when the match counts as a
    // new high score.
    SetKey(panelSinglePlayer, "MaxTitle", config.IsDaily() ? "StartDaily" : beaten ? "GamePreviousBest" : "GameHiScore");
    if (textSinglePlayerMaxScore)
        textSinglePlayerMaxScore->SetText(config.IsDaily()
                ? DailyShare::Marks(MatchHistory::MarksOf(match.MakeRecord(config.GetDailyDate(), finish)))
                : std::to_string(beaten ? match.GetPreviousHighScore()
                                                     : HalcyraApp::GetHiScore(config.GetGameMode())));
    if (beaten)
        CelebrateHighScore();
    if (textSinglePlayerCurrentScore)
        textSinglePlayerCurrentScore->SetText(std::to_string(match.GetSinglePlayerScore()));
    // The finished match's score is final, and says so when it beat the record.
    newHighScore = finish && match.IsNewHighScore();
    if (textSinglePlayerCurrentTitle) {
        std::string key = !finish ? "GameCurrentScore" : newHighScore ? "GameNewHiScore" : "FinalGameScore";
        // A record stands out in the accent colour.
        if (!titleColorKept) {
            // Kept once, before the first recolouring. Reading it on each call would pick up the
            // accent colour after a record and make it the normal one.
            titleColor = textSinglePlayerCurrentTitle->GetColor();
            titleColorKept = true;
        }
        textSinglePlayerCurrentTitle->SetColor(newHighScore ? Theme::Current().palette.accent : titleColor);
        // With a provider the key itself is set, so the title follows a later language change.
        // Without one the text is resolved once, here.
        if (auto* binding = textSinglePlayerCurrentTitle->GetNode().GetComponent<TextProvider>()) {
            binding->SetIdText(key);
            binding->UpdateText();
        } else {
            textSinglePlayerCurrentTitle->SetText(TextProvider::GetText(key));
        }
    }
    if (panelSinglePlayer && panelSinglePlayer->GetParent())
        OverlayScoreLook::FitPanel(*panelSinglePlayer->GetParent(), 0);
    // The winner label is switched separately from the panels, so it has to be hidden here as
    // well.
    if (textWinner)
        Show(&textWinner->GetNode(), false);
    Show(panelSinglePlayer, true);
    Show(panelMultiplayer, false);
}

// The joining texts bring their own spaces, as none are added here. Three names give first +
// GameWinnerJoin + second + GameWinnerLast + third; two names use GameWinnerLast alone; a single
// name stays as it is.
std::string OverlayScoreController::JoinNames(const std::vector<std::string>& names)
{
    std::string joined = names.empty() ? std::string() : names[0];
    for (size_t i = 1; i < names.size(); ++i)
        joined += TextProvider::GetText(i + 1 == names.size() ? "GameWinnerLast" : "GameWinnerJoin") + names[i];
    return joined;
}

std::string OverlayScoreController::WinnerLine(const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    std::string joined = JoinNames(names);
    std::string line = TextProvider::GetText(names.size() == 1 ? "GameWinnerOne" : "GameWinnerMany");
    // Replaces the first {0}, three characters long, with the joined names. A text without the
    // placeholder is returned unchanged, so the names do not appear in it.
    size_t at = line.find("{0}");
    return at == std::string::npos ? line : line.replace(at, 3, joined);
}

void OverlayScoreController::CelebrateHighScore()
{
    HalcyraAudioManager::PlayHighScore();
    if (!textSinglePlayerCurrentScore)
        return;
    // Two running sequences would both write the scale of the same node, so the earlier one ends
    // first.
    if (celebration)
        engine::Sequences::Stop(celebration);
    // Passed as an argument, not captured: a coroutine keeps its parameters across co_await,
    // whereas captures would live in the temporary lambda object, which is gone after this
    // statement.
    engine::Node* score = &textSinglePlayerCurrentScore->GetNode();
    // The score grows by a third and settles back, 0.36 s in all, eased.
    celebration = engine::Sequences::Start(
        [](engine::Node* node) -> engine::Sequence {
            constexpr float DURATION = 0.36f;
            float t = 0;
            while (t < DURATION) {
                const float phase = t / DURATION;
                // The first 40 % of the time rises from 0 to 1, the rest falls back to 0. The peak
                // comes at 0.144 s with a scale of 1.33, and the remaining 0.216 s bring it down.
                const float grow = phase < 0.4f ? engine::ApplyEase(engine::Ease::OutCubic, phase / 0.4f)
                                                : 1 - engine::ApplyEase(engine::Ease::InOutQuad, (phase - 0.4f) / 0.6f);
                node->SetLocalScale(1 + 0.33f * grow);
                co_await engine::NextFrame {};
                t += engine::Time::DeltaTime();
            }
            // The loop ends once t reaches or passes the duration, so the last step drawn may
            // still be slightly enlarged. This sets the exact size.
            node->SetLocalScale(1);
        }(score),
        score);
}

void OverlayScoreController::OnOk()
{
    if (onOk)
        onOk();
}

// Builds one of three texts: the daily one from the match record, the solo one from the score, or
// the multiplayer one from the winners. InitializeScores asks for it for finished matches only,
// hence the fixed true values in the daily case.
std::string OverlayScoreController::ShareResultOf(const Match& match)
{
    const MatchConfig& config = match.GetMatchConfig();
    // The score reads in the singular where the language puts it so ("1 point",
    // "0 point" in French), in the plural otherwise.
    VestrelApp* app = VestrelApp::Instance();
    VestrelLanguage language = app ? app->GetLanguage() : VestrelLanguage::English;
    if (config.IsDaily()) {
        const MatchRecord record = match.MakeRecord(config.GetDailyDate(), true);
        return DailyShare::Text({ record.date, record.BestScore(), MatchHistory::MarksOf(record), true });
    }
    if (config.GetGameMode() != GameMode::Id::MultiStandard) {
        int score = match.GetSinglePlayerScore();
        bool singular = VestrelLanguageTools::TakesSingular(score, language);
        return Tools::Fill(AppTextProvider::GetAppSpecificText(singular ? "ShareResultSoloOne" : "ShareResultSolo"),
                    { std::to_string(score) });
    }
    // Every top scorer, ties included, as the table's trophies show them,
    // joined as the winner line joins them ("Ana and Bruno").
    int maximum = config.GetMaxScore();
    const std::vector<Player>& players = config.GetPlayers();
    std::vector<std::string> winners;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].GetScore() == maximum)
            winners.push_back(Player::ShownName(players[i].GetName(), static_cast<int>(i)));
    }
    // Singular or plural follows the winning score, not the number of winners.
    bool singular = VestrelLanguageTools::TakesSingular(maximum, language);
    // The order of the values matters to the text: names, number of players, score. Ana and Bruno
    // tied on 9 among four players give their joined names, 4 and 9.
    return Tools::Fill(AppTextProvider::GetAppSpecificText(singular ? "ShareResultMultiOne" : "ShareResultMulti"),
                { JoinNames(winners), std::to_string(players.size()), std::to_string(maximum) });
}

void OverlayScoreController::OnShare()
{
    if (shareResult.empty())
        return;
    // The component is added on the first share and found again on later ones.
    VestrelShare* share = GetNode().GetComponent<VestrelShare>();
    if (!share)
        share = &GetNode().AddComponent<VestrelShare>();
    // The picture is taken from this frame's drawing: hide what lies behind
    // the panel first.
    if (dimmer && !hidingTimeline) {
        // Saved only while the timeline is not hidden yet. A second press during a running share
        // would otherwise store the background colour as the dimmer's own, and Update could not
        // bring the dimming back.
        dimmerColor = dimmer->GetColor();
        dimmer->SetColor(Theme::Current().palette.background);
        hidingTimeline = true;
    }
    share->ShareScreenshot(shareResult);
}

// Waits for the share sequence to end, then gives the dimmer its colour back. Until then the
// background colour must stay, as the picture may not have been taken yet.
void OverlayScoreController::Update()
{
    if (!hidingTimeline)
        return;
    VestrelShare* share = GetNode().GetComponent<VestrelShare>();
    // Without a share component nothing can be running, so the colour is restored at once.
    if (share && share->IsSequenceRunning())
        return;
    hidingTimeline = false;
    if (dimmer)
        dimmer->SetColor(dimmerColor);
}

// Points the references at the clone's own objects, so that a cloned overlay fills its own labels
// and not the original's.
void OverlayScoreController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(lineContainer);
    map.Remap(lineTemplate);
    map.Remap(panelSinglePlayer);
    map.Remap(panelMultiplayer);
    map.Remap(titleCurrentPoints);
    map.Remap(titleFinalPoints);
    map.Remap(textSinglePlayerCurrentTitle);
    map.Remap(textSinglePlayerCurrentScore);
    map.Remap(textSinglePlayerMaxScore);
    map.Remap(textWinner);
    map.Remap(buttonShare);
    map.Remap(dimmer);
}
