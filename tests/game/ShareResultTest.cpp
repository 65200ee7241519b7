// The share button of the final score table on the desktop backend: a whole
// two-player match played by script in an off-screen window, then Share. The
// picture it leaves in the data folder is a real PNG of the window showing
// the table alone (nothing of the timeline behind it), and the clipboard holds
// its place and the words that go with it.
#include "engine/MemoryPreferences.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/audio/Mixer.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/InputScript.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/app/AppHost.h"
#include "framework/app/VestrelApp.h"
#include "framework/util/VestrelShare.h"
#include "framework/util/VestrelToast.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "game/audio/HalcyraAudioManager.h"
#include "match/GameScene.h"
#include "model/CardPictures.h"
#include "setup/SetupScenes.h"

#include "support/SeededRandom.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string TOUCH_AREA = "Canvas/CardOverlay/ImageOverlay";
const std::string CARD_FRONT = "Canvas/CardOverlay/Card/Flipper/CardFront";
const std::string CARD_BACK = "Canvas/CardOverlay/Card/Flipper/CardBack";
const std::string FIRST_GAP = "Canvas/TimelineArea/Timeline/Scroll/Viewport/Content/SlotSelector/Selector";

TEST(ShareResultTest, TheShareButtonLeavesAPictureOfTheFinalTable)
{
    fs::path dir = fs::path(HALCYRA_BINARY_DIR) / "share_result_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Named after the game and the day, once the game's device tells the day.
    fs::path picture;

    engine::MemoryPreferences prefs;
    prefs.SetString("settings/language", "en");
    prefs.SetString("misc/tutorialdone", "yes");
    prefs.SetInt("misc/numappstarts", 3);
    prefs.SetString("misc/version", "1.0.0");
    prefs.SetString("players/0/name", "Ana");
    prefs.SetString("players/0/color", "2ecc71");
    prefs.SetString("players/1/name", "Bo");
    prefs.SetString("players/1/color", "e67e22");
    prefs.SetInt("settings/numrounds", 2);
    engine::Services::InstallPrefs(&prefs);
    testsupport::SeededRandom random(7);
    engine::Services::InstallRandom(&random);
    SetupScenes::Register();
    GameScene::Register();
    engine::Mixer mixer;
    VestrelAudioManager::Install(std::make_unique<HalcyraAudioManager>(&mixer));
    {
        engine::SdlBackend backend;
        engine::SdlWindow::Options options;
        options.headless = true;
        options.width = 360;
        options.height = 640;
        ASSERT_TRUE(backend.Open(options));
        backend.Pictures().SetEmoji(CardPictures::Emoji());
        backend.Device().SetDataDirectory(dir.string());
        engine::Engine engine(backend.Measurer(), backend.Pictures());
        engine::SceneManager::Instance()->GetPersistentRoot().AddChild("App").AddComponent<AppHost>(
            std::make_unique<HalcyraApp>());
        engine::SceneManager::Instance()->LoadScene(Scenes::START);

        std::string turn = "tap " + TOUCH_AREA + "\ntap " + CARD_FRONT + "\ntap " + FIRST_GAP + "\ntap " + CARD_BACK
            + "\n";
        // The first card is laid, then two turns each end the two rounds.
        std::string script = "tap Canvas/Buttons/Multiplayer\ntap Canvas/Next\ntap Canvas/Next\ntap " + CARD_FRONT
            + "\n" + turn + turn + turn + turn + "tap Canvas/ScoreOverlay/Panel/Share\nwait 0.3\n";
        std::string error;
        engine::SdlBackend::RunOptions run;
        run.script = engine::InputScript::Parse(script, error);
        ASSERT_TRUE(run.script) << error;
        ASSERT_EQ(backend.Run(engine, std::move(run)), 0);
        picture = dir / VestrelShare::PictureName();

        // The place and the words are on the clipboard; a toast says where.
        std::string clipboard = backend.Device().GetClipboardText();
        EXPECT_NE(clipboard.find(picture.string()), std::string::npos) << clipboard;
        EXPECT_NE(clipboard.find("2-player match"), std::string::npos) << clipboard;
        EXPECT_NE(clipboard.find("Halcyra"), std::string::npos) << clipboard;
        ASSERT_NE(VestrelToast::Instance(), nullptr);
        EXPECT_NE(VestrelToast::Instance()->GetToastString().find(picture.string()), std::string::npos);
    }
    VestrelAudioManager::Uninstall();
    engine::Services::InstallRandom(nullptr);
    engine::Services::InstallPrefs(nullptr);

    // A PNG of the whole window with the table on it, not an empty frame.
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 360);
    EXPECT_EQ(png->h, 640);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint8*>(png->pixels);
    for (int y = 0; y < png->h; y += 4)
        for (int x = 0; x < png->w; x += 4) {
            const Uint8* p = pixels + y * png->pitch + x * 4;
            colours.insert(Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 20u) << "the picture is blank";
    // Nothing of the match behind the panel: the band between the top and the
    // panel is one colour, so no card and no year of the timeline is shared.
    std::set<Uint32> behind;
    for (int y = 0; y < 180; y += 2)
        for (int x = 0; x < png->w; x += 2) {
            const Uint8* p = pixels + y * png->pitch + x * 4;
            behind.insert(Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2]);
        }
    EXPECT_EQ(behind.size(), 1u) << "the timeline shows behind the table";
    SDL_FreeSurface(png);
}

}
