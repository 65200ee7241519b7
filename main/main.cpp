// Entry point of the game executable: reads the command line, opens the
// preferences store, the window and the sound, creates the application
// object on a node that survives scene loads, and runs the main loop.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Services.h"
#include "engine/sqlite/SqlitePreferences.h"
#include "engine/StartupTrace.h"
#include "engine/audio/Mixer.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlBackend.h"
#include "game/HalcyraProduct.h"
#include "game/audio/HalcyraAudioManager.h"
#include "main/CommandLine.h"
#include "main/GameStart.h"
#include "model/UserCardDeckFile.h"
#include "model/catalogue/CatalogueExport.h"

#if defined(__SANITIZE_ADDRESS__)
#define HALCYRA_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALCYRA_LEAK_CHECK 1
#endif
#endif
#if HALCYRA_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// Ends a run whose store is closed, at once. What is left is the system's to
// take away faster than we could: the window, and the sound, which may still
// be looking for its device (SDL then cannot be shut down from this thread)
// and whose closing waits on the driver. A leak-checked build checks here,
// where it would have at exit.
[[noreturn]] void EndProcess(int exitCode)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#if HALCYRA_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::_Exit(exitCode);
}

}

int main(int argc, char** argv)
{
    // The application's debug log starts with the first scene; it still gets
    // what the store, the window and the sound said before that.
    engine::KeepEarlyLines();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<CommandLine> line = CommandLine::Parse(args, error);
    if (!line) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (line->traceStartup)
        engine::StartupTrace::Enable();
    if (line->help) {
        std::fputs(CommandLine::Help().c_str(), stdout);
        return 0;
    }
    if (line->version) {
        std::printf("halcyra %s\n", HalcyraProduct().version.c_str());
        return 0;
    }
    if (line->exportCatalogue)
        return ExportCatalogue(line->exportLanguage, std::cout, std::cerr);

    std::optional<engine::InputScript> script;
    if (!line->scriptPath.empty()) {
        script = engine::InputScript::Load(line->scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }

    engine::StartupTrace::Phase("store open");
    const engine::ProductInfo& product = HalcyraProduct();
    std::string dataDir = line->dataDir.empty() ? engine::SdlDevice::DefaultDataDirectory(product) : line->dataDir;
    std::unique_ptr<engine::Preferences> prefs;
    if (dataDir.empty()) {
        engine::Log("No data directory; settings are kept for this run only");
        prefs = std::make_unique<engine::MemoryPreferences>(engine::MemoryPreferences::Lasting::No);
    } else {
        // The command-line import waits longer for a store another program
        // (the game itself) holds for a moment: it has no frame to keep.
        bool importing = !line->importUserCardsPath.empty();
        prefs = engine::OpenPreferencesStore(dataDir, product.storeFileName,
                                             importing ? UserCardDeckFile::IMPORT_LOCK_WAIT_MS
                                                       : engine::SqlitePreferences::OPEN_LOCK_RETRY_MS);
        if (auto* file = dynamic_cast<engine::SqlitePreferences*>(prefs.get()); file && importing)
            file->SetChangeLockWaitMs(UserCardDeckFile::IMPORT_LOCK_WAIT_MS);
    }
    if (prefs)
        engine::Services::InstallPrefs(prefs.get());

    // Deck files are read and written without a window.
    if (!line->exportUserCardsPath.empty() || !line->importUserCardsPath.empty()) {
        int status = 1;
        // An in-memory stand-in would take the cards and forget them.
        if (!dynamic_cast<engine::SqlitePreferences*>(prefs.get()))
            std::fprintf(stderr, "The preferences store in \"%s\" cannot be opened\n", dataDir.c_str());
        else if (!line->exportUserCardsPath.empty())
            status = UserCardDeckFile::RunExportCommand(line->exportUserCardsPath, std::cout, std::cerr);
        else
            status = UserCardDeckFile::RunImportCommand(line->importUserCardsPath, std::cout, std::cerr);
        engine::Services::InstallPrefs(nullptr);
        return status;
    }

    std::string firstScene = GameStart::FirstScene(line->scene);
    if (firstScene.empty()) {
        std::fprintf(stderr, "No scene named \"%s\"\n", line->scene.c_str());
        return 2;
    }

    engine::SdlBackend backend;
    engine::SdlWindow::Options options;
    options.title = product.windowTitle;
    if (line->width > 0) {
        options.width = line->width;
        options.height = line->height;
    }
    // A scripted screenshot never needs a window.
    options.headless = !line->screenshotPath.empty() && std::getenv("HALCYRA_SHOW_WINDOW") == nullptr;
    if (!backend.Open(options))
        return 1;
    GameStart::PrepareBackend(backend);
    backend.Device().SetDataDirectory(dataDir);

    int exitCode = 0;
    {
        engine::StartupTrace::Phase("engine and app object");
        engine::Engine engine(backend.Measurer(), backend.Pictures());
        GameStart::OpenFirstScene(firstScene);

        engine::SdlBackend::RunOptions run;
        run.script = std::move(script);
        run.screenshotPath = line->screenshotPath;
        run.quitAtRest = line->quitAtRest;
        // The sound waits until the first frame has been shown: the clips
        // are synthesised here (a few milliseconds; before the window
        // opened, a second thread would have made Xlib lock stdio at every
        // character of its Compose file) and the device, which may take a
        // tenth of a second to find, opens on a helper thread. Sounds
        // played before it is open start when it is.
        int framesRun = 0;
        run.afterFrame = [&framesRun] {
            if (++framesRun != 2)
                return;
            HalcyraAudioManager::CreateInstance(&engine::Mixer::Default());
            engine::SdlAudioOutput::OpenInBackground(engine::Mixer::Default());
        };
        exitCode = backend.Run(engine, std::move(run));
    }
    // After the engine, whose objects may still use it while they go.
    VestrelAudioManager::Uninstall();
    // The store's last writes reach the file as it closes.
    engine::Services::InstallPrefs(nullptr);
    prefs.reset();
    EndProcess(exitCode);
}
