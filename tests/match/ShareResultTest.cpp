// Sharing the final score table: the button is there on the final table only,
// the picture is taken from a frame where nothing of the timeline shows
// behind the panel, the text tells the result in the player's language, and
// the table looks as before once the picture is handed over.
#include "GameScreenTestSupport.h"

#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "framework/ui/Theme.h"
#include "framework/util/VestrelShare.h"
#include "framework/util/VestrelToast.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

using namespace gamescreentest;

namespace {

namespace fs = std::filesystem;

// Writes a few bytes and notes what the frame showed when it was taken.
class RecordingCapture : public engine::FrameCapture {
public:
    explicit RecordingCapture(engine::HeadlessBackend& backend) : backend(backend) { }
    bool CapturePng(std::vector<unsigned char>& png, std::string&) override
    {
        ++calls;
        for (const engine::DrawCommand& c : backend.GetDrawList().Commands())
            if (c.kind == engine::DrawCommand::Kind::Text)
                texts.push_back(c.text);
        // The drawing itself: the timeline's years are drawn, but all of them
        // under an opaque layer over the whole window.
        const engine::Vec2 window { float(backend.WindowWidth()), float(backend.WindowHeight()) };
        auto isYear = [](const std::string& t) {
            return t.size() == 4 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        for (const engine::DrawCommand& c : backend.GetDrawList().Commands())
            if (c.kind == engine::DrawCommand::Kind::Text && isYear(c.text))
                ++yearsDrawn;
        // Walking back from the top: every year met before the topmost opaque
        // layer shows in the picture.
        bool covered = false;
        const auto& commands = backend.GetDrawList().Commands();
        for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
            if (it->kind == engine::DrawCommand::Kind::Rect && it->color.a == 1.0f && it->rect.width >= window.x
                && it->rect.height >= window.y) {
                covered = true;
                break;
            }
            if (it->kind == engine::DrawCommand::Kind::Text && isYear(it->text))
                ++yearsShowing;
        }
        opaqueLayers = covered ? 1 : 0;
        dimmerAlpha = dimmer ? dimmer->GetColor().a : -1;
        png = { 0x89, 'P', 'N', 'G' };
        return true;
    }
    engine::HeadlessBackend& backend;
    engine::Image* dimmer = nullptr;
    std::vector<std::string> texts;
    float dimmerAlpha = -1;
    int opaqueLayers = 0;
    int yearsDrawn = 0;
    int yearsShowing = 0;
    int calls = 0;
};

class ShareResultTest : public GameScreenFixture {
protected:
    ShareResultTest() : capture(backend)
    {
        dir = fs::temp_directory_path() / ("halcyra-share-result-" + std::to_string(getpid()));
        fs::create_directories(dir);
        backend.Device().dataDirectory = dir.string();
        engine::Services::InstallCapture(&capture);
    }
    ~ShareResultTest() override
    {
        engine::Services::InstallCapture(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    bool ShareShown() { return IsShown("Canvas/ScoreOverlay/Panel/Share"); }

    RecordingCapture capture;
    fs::path dir;
};

TEST_F(ShareResultTest, TheFinalSoloTableSharesAPictureOfItselfWithTheScore)
{
    StartGame();
    PlaceInitialCard();
    // The table during the match has no share button.
    ASSERT_TRUE(driver.Tap(SCORE_BUTTON)) << driver.LastError();
    backend.Frame();
    EXPECT_FALSE(ShareShown());
    ASSERT_TRUE(driver.Tap("Canvas/ScoreOverlay/Panel/Ok")) << driver.LastError();
    backend.Frame();
    for (bool correct : { true, false, true })
        PlayTurn(correct);
    ASSERT_EQ(State(), Match::State::Finish);
    ASSERT_TRUE(ShareShown());

    OverlayScoreController& table = *game->GetOverlayScoreController();
    ASSERT_NE(table.dimmer, nullptr);
    capture.dimmer = table.dimmer;
    const engine::Color dimmed = table.dimmer->GetColor();
    ASSERT_TRUE(driver.Tap("Canvas/ScoreOverlay/Panel/Share")) << driver.LastError();
    Settle(0.5f);

    EXPECT_EQ(capture.calls, 1);
    // Taken with an opaque layer behind the panel: no year of the timeline shows.
    EXPECT_EQ(capture.dimmerAlpha, 1.0f);
    EXPECT_GT(capture.yearsDrawn, 0) << "the timeline is there, behind";
    EXPECT_EQ(capture.yearsShowing, 0) << "no year drawn over the last opaque layer";
    EXPECT_NE(std::find(capture.texts.begin(), capture.texts.end(), "2"), capture.texts.end()) << "the score";
    EXPECT_TRUE(fs::exists(dir / VestrelShare::PictureName()));
    EXPECT_EQ(table.GetShareResult(), "I scored 2 points in a solo match.");
    std::string clip = engine::Services::Device().GetClipboardText();
    EXPECT_NE(clip.find("I scored 2 points in a solo match."), std::string::npos) << clip;
    EXPECT_NE(clip.find(VestrelShare::PictureName()), std::string::npos) << clip;
    ASSERT_NE(VestrelToast::Instance(), nullptr);
    EXPECT_TRUE(VestrelToast::Instance()->IsShowing());
    // Handed over: the table looks as it did.
    EXPECT_EQ(table.dimmer->GetColor(), dimmed);
}

TEST_F(ShareResultTest, AMultiplayerResultNamesEveryTopScorerInThePlayersLanguage)
{
    SetUpMultiplayer({ "Ana", "Ben", "Cai" }, 1);
    StartGame();
    Config().GetPlayers()[0].SetScore(3);
    Config().GetPlayers()[1].SetScore(1);
    Config().GetPlayers()[2].SetScore(3);
    // Joined as the winner line joins them, in each language's own form.
    EXPECT_EQ(OverlayScoreController::ShareResultOf(CurrentMatch()), "Ana and Cai won our 3-player match with 3 points.");
    app->SetLanguage(VestrelLanguage::French);
    EXPECT_EQ(OverlayScoreController::ShareResultOf(CurrentMatch()),
              "Victoire de Ana et Cai dans notre partie à 3 joueurs, avec 3 points.");
    app->SetLanguage(VestrelLanguage::SimplifiedChinese);
    EXPECT_EQ(OverlayScoreController::ShareResultOf(CurrentMatch()), "Ana和Cai以3分赢得了我们的3人对局。");
    Config().GetPlayers()[1].SetScore(3);
    app->SetLanguage(VestrelLanguage::Spanish);
    EXPECT_EQ(OverlayScoreController::ShareResultOf(CurrentMatch()),
              "Victoria para Ana, Ben y Cai en nuestra partida de 3 jugadores, con 3 puntos.");
    app->SetLanguage(VestrelLanguage::English);
}

TEST_F(ShareResultTest, ASinglePointReadsInTheSingular)
{
    SetUpMultiplayer({ "Ana", "Ben" }, 1);
    StartGame();
    Config().GetPlayers()[0].SetScore(1);
    Config().GetPlayers()[1].SetScore(0);
    EXPECT_EQ(OverlayScoreController::ShareResultOf(CurrentMatch()), "Ana won our 2-player match with 1 point.");
    app->SetLanguage(VestrelLanguage::Spanish);
    EXPECT_EQ(OverlayScoreController::ShareResultOf(CurrentMatch()),
              "Victoria para Ana en nuestra partida de 2 jugadores, con 1 punto.");
    app->SetLanguage(VestrelLanguage::English);
}

// French puts 0 in the singular too; English and Spanish do not.
TEST_F(ShareResultTest, NoPointReadsInTheSingularOnlyInFrench)
{
    SetUpMultiplayer({ "Ana", "Ben" }, 1);
    StartGame();
    Config().GetPlayers()[0].SetScore(0);
    Config().GetPlayers()[1].SetScore(0);
    EXPECT_EQ(OverlayScoreController::ShareResultOf(CurrentMatch()), "Ana and Ben won our 2-player match with 0 points.");
    app->SetLanguage(VestrelLanguage::French);
    EXPECT_EQ(OverlayScoreController::ShareResultOf(CurrentMatch()),
              "Victoire de Ana et Ben dans notre partie à 2 joueurs, avec 0 point.");
    app->SetLanguage(VestrelLanguage::Spanish);
    EXPECT_EQ(OverlayScoreController::ShareResultOf(CurrentMatch()),
              "Victoria para Ana y Ben en nuestra partida de 2 jugadores, con 0 puntos.");
    app->SetLanguage(VestrelLanguage::English);
}

}
