// The one long-lived application object: framework settings mirrored in the
// preferences store, first-time initialization, the debug log, and the hooks
// through which a game specialises the framework.
#pragma once

#include "engine/Log.h"
#include "framework/app/SceneFlow.h"
#include "framework/app/SceneTransition.h"
#include "framework/legal/AboutBlock.h"
#include "framework/legal/AboutScene.h"
#include "framework/legal/AgreementScene.h"
#include "framework/legal/AppsScene.h"
#include "framework/legal/FeedbackScene.h"
#include "framework/legal/AppInfo.h"
#include "framework/text/VestrelLanguage.h"

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class InterfaceScene;
struct Theme;

namespace engine {
class Node;
}

class VestrelApp {
public:
    // Preference key words and routes of the framework.
    static inline const std::string SEPARATOR = "/";
    static inline const std::string YES = "yes";
    static inline const std::string NO = "no";
    static inline const std::string MISC = "misc";
    static inline const std::string SETTINGS = "settings";
    static inline const std::string NUMAPPSTARTS = "numappstarts";
    static inline const std::string NUMEXTERNALADDEDSOUNDS = "numexternaladdedsounds";
    static inline const std::string VERSION = "version";
    static inline const std::string SHOWASKFEEDBACK = "showaskfeedback";
    static inline const std::string LANGUAGE = "language";
    static inline const std::string SOUND = "sound";
    static inline const std::string ROUTE_MISC_VERSION = MISC + SEPARATOR + VERSION;
    static inline const std::string ROUTE_MISC_NUMAPPSTARTS = MISC + SEPARATOR + NUMAPPSTARTS;
    static inline const std::string ROUTE_MISC_SHOWASKFEEDBACK = MISC + SEPARATOR + SHOWASKFEEDBACK;
    static inline const std::string ROUTE_MISC_NUMEXTERNALADDEDSOUNDS = MISC + SEPARATOR + NUMEXTERNALADDEDSOUNDS;
    static inline const std::string ROUTE_SETTINGS_LANGUAGE = SETTINGS + SEPARATOR + LANGUAGE;
    static inline const std::string ROUTE_SETTINGS_SOUND = SETTINGS + SEPARATOR + SOUND;
    static inline const std::string ROUTE_SETTINGS_REDUCEDMOTION = SETTINGS + SEPARATOR + "reducedmotion";

    // The line the debug log starts with.
    static inline const std::string CREATION_LOG_LINE = "[VestrelApp] Enters";

    // The game's first screen, and the framework's own screens (named by their scenes).
    static inline const std::string START_SCENE_NAME = "Start";
    static inline const std::string ABOUT_SCENE_NAME = AboutScene::NAME;
    static inline const std::string FEEDBACK_SCENE_NAME = FeedbackScene::NAME;
    static inline const std::string APPS_SCENE_NAME = AppsScene::NAME;
    static inline const std::string GDPR_SCENE_NAME = AgreementScene::NAME;

    VestrelApp();
    virtual ~VestrelApp();
    VestrelApp(const VestrelApp&) = delete;
    VestrelApp& operator=(const VestrelApp&) = delete;

    // The application object, nullptr before the first one is created (Awake).
    static VestrelApp* Instance();

    // --- Entry points, called by the engine ---

    // Creation step. Returns false when another application object already
    // exists: this one then counts as destroyed (IsDestroyed()) and its owner
    // deletes it; Instance() is unchanged.
    virtual bool Awake();
    // First frame: runs FirstTimeInitialization() once per process.
    virtual void Start();
    // Hands the theme's look of the keyboard focus ring to the engine.
    void ApplyFocusRingStyle();
    // Every frame: reports width changes through ResolutionChanged(), and
    // tells the player once when changes stop being saved and once when
    // saving works again.
    virtual void Update();

    bool IsDestroyed() const { return destroyed; }
    bool IsInitialized() const { return initialized; }

    // --- Hooks ---

    // The text and app name offered when sharing a result.
    virtual void GetShareInfo(const std::string& result, std::string& shareText, std::string& appName) = 0;
    virtual std::string GetSceneToReturnFromAbout() = 0;
    // The entries of the about screen; the framework's list without thanks
    // or extra entries unless the game says more.
    virtual std::vector<AboutBlock> GetAppAboutBlocks();
    // The about screen's credits of the fonts the app ships, in the list's
    // order; by default the framework's fonts (Open Sans and Sarabun).
    virtual std::vector<AboutBlock> GetFontCredits();
    // The settings screen switched the language: the game rebuilds what it
    // keeps in that language.
    virtual void OnLanguageChanged() { }
    // The name the settings screen lists a language by; the framework's own
    // name of the language unless the game names it.
    virtual std::string GetLanguageLabel(VestrelLanguage language);
    // The rows of the app list screen: texts and listed apps. Empty unless
    // the game lists the maker's apps.
    virtual std::vector<AppInfo::ListItem> GetAppList() { return {}; }
    // A text of the game's own table.
    virtual std::string GetAppText(const std::string& id) = 0;
    virtual void GetFeedbackInfo(std::string& idTextMainDescription) = 0;
    // The word of the privacy policy address.
    virtual std::string GetAppUrlPart() = 0;
    virtual int GetCurrentPrivacyPolicyVersion() = 0;
    virtual bool AllowExternalGallery() { return false; }
    virtual void OnBeforeLoadScene(const std::string& sceneName);
    virtual bool HasBackgroundMusic() { return false; }
    virtual bool HasAmbientSounds() { return false; }
    virtual void OnUpdateDetected(const std::string& oldVersion, const std::string& newVersion);
    virtual void FirstTimeSpecificInitialization();
    // The screen size changed: tells the current screen, when there is one.
    virtual void ResolutionChanged();
    virtual bool ShouldShowFeedbackHeart();
    virtual std::string GetAndroidPackageName() { return ""; }
    // The address that reaches the app's makers ("AppEmail"); "" when it has none.
    virtual std::string GetContactEmail() { return ""; }
    // Six hexadecimal digits; "" leaves the recent-tasks entry alone.
    virtual std::string GetAppColor() = 0;
    virtual bool ShouldFadeInAllSceneTransitions() { return false; }
    // The scene changes covered by fades; taken once at first start.
    virtual std::vector<SceneTransition> GetFadeSceneTransitions() { return {}; }
    // Every screen calls it as the last step of its start (through
    // InterfaceScene::AnnounceSceneStarted): it becomes the current screen.
    virtual void OnSceneStarted(InterfaceScene* sceneInterface);
    // The feedback screen's back: "Start".
    virtual void OnFeedbackClickBack();
    virtual bool IsDebugLogEnabled() { return false; }
    // The look every screen is built with (framework/ui/Theme.h); the
    // framework's neutral default unless the game has its own.
    virtual const Theme& GetTheme() const;
    // Advertising: whether the legal terms tell about advertising (and so the
    // agreement screen is due), whether personalised advertising may be
    // accepted, whether the app shows a banner. No to all by default.
    virtual bool ShouldShowAdsInfoInLegalTerms() { return false; }
    virtual bool AllowPersonalizedAds() { return false; }
    virtual bool AppUsesBanner() { return false; }
    // Opens the agreement screen when a consent is due (Gdpr::EnsureGdprConsent).
    bool AskForGdprForShowingAds();

    // --- Properties; every setter of a stored one writes the store at once ---

    bool GetShowAskFeedback() const { return showAskFeedback; }
    void SetShowAskFeedback(bool value);
    VestrelLanguage GetLanguage() const { return language; }
    void SetLanguage(VestrelLanguage value);
    const std::string& GetVersion() const { return version; }
    void SetVersion(const std::string& value);
    int GetNumAppStarts() const { return numAppStarts; }
    void SetNumAppStarts(int value);
    int GetNumExternalAddedSounds() const { return numExternalAddedSounds; }
    void SetNumExternalAddedSounds(int value);
    bool GetSoundEnabled() const { return soundEnabled; }
    void SetSoundEnabled(bool value);
    // The player's "reduce motion" setting (stored); the animations are
    // shortened when it is on or the system asks for less motion.
    bool GetReducedMotion() const { return reducedMotion; }
    void SetReducedMotion(bool value);
    const std::string& GetSceneToReturnFromApps() const { return sceneToReturnFromApps; }
    void SetSceneToReturnFromApps(const std::string& value) { sceneToReturnFromApps = value; }
    InterfaceScene* GetCurrentInterfaceScene() const { return currentInterfaceScene; }
    void SetCurrentInterfaceScene(InterfaceScene* value) { currentInterfaceScene = value; }

    // --- Scene flow: every scene change of the app goes through LoadAppScene ---

    // Records the change, fades it when it is listed, then loads the scene at
    // the end of the frame. Without an application object it only loads.
    static void LoadAppScene(const std::string& sceneName);
    // The load itself, after any fade: OnBeforeLoadScene, then the engine.
    static void FinalLoadScene(const std::string& sceneName);
    bool ShouldFade() const { return sceneFlow.ShouldFade(); }
    void StartFadeOut(const std::string& sceneName) { sceneFlow.StartFadeOut(sceneName); }
    void OnFinishFadeOut(const std::string& sceneName, engine::Node& overlay) { sceneFlow.OnFinishFadeOut(sceneName, overlay); }
    void StartFadeIn() { sceneFlow.StartFadeIn(); }
    void OnFinishFadeIn(engine::Node& overlay) { sceneFlow.OnFinishFadeIn(overlay); }
    bool IsFading() const { return sceneFlow.IsFading(); }
    // The transition under way, the fade list and the overlay templates.
    SceneFlow& GetSceneFlow() { return sceneFlow; }
    const SceneFlow& GetSceneFlow() const { return sceneFlow; }

    void LoadFeedbackScene();
    // Remembers where the app list returns to, then opens it.
    void LoadKnowOurAppsScene(const std::string& sceneToReturn);

    // --- Debug log ---

    // Writes one line to the process's log (engine::Log), which appends it to
    // the application's debug log and writes it to stderr; with no application
    // object only stderr gets it. Every engine and model line lands here too.
    static void AddLineToLog(const std::string& message);
    static void AddLineToLog(engine::LogLevel level, const std::string& message);
    // The lines joined with "\r\n", no trailing separator.
    // Both may be called while another thread logs; they answer a copy.
    std::string GetLogContents() const;
    std::vector<std::string> GetDebugLogLines() const;

    // --- Links ---

    // The store's app-details page of GetAndroidPackageName(); "" without one.
    std::string GetAppShareLink();
    std::string GetAppRateLink();
    std::string GetPrivacyPolicyUrl();

    // Colours the app's entry in the system's list of recent tasks.
    void SetAndroidTopBarColor();

    // --- Languages ---

    using LanguagePair = std::pair<std::string, VestrelLanguage>;
    static void InitializeLanguages(const std::vector<VestrelLanguage>& languages);
    static const std::vector<LanguagePair>& GetAvailableLanguages();
    static std::vector<VestrelLanguage> GetAvailableLanguageCodes();
    static bool IsLanguageSupported(VestrelLanguage language);
    // The stored language, else the device's (stored at once).
    static VestrelLanguage GetCurrentLanguageFromSettings();
    static VestrelLanguage GetLanguageFromSettings() { return GetCurrentLanguageFromSettings(); }
    static void WriteLanguageToPreferences(const std::string& code);

protected:
    // The first-start steps, in order; runs once from Start().
    virtual void FirstTimeInitialization();
    // Where first start sets up the audio manager; overridable for tests.
    virtual void InitializeAudioManager();

private:
    static VestrelApp* _instance;
    static std::vector<LanguagePair> availableLanguages;

    bool showAskFeedback = true;
    VestrelLanguage language = VestrelLanguage::English;
    std::string version;
    int numAppStarts = 0;
    int numExternalAddedSounds = 0;
    bool soundEnabled = true;
    bool reducedMotion = false;
    float lastScreenWidth = 0;
    bool initialized = false;
    // Whether the player was last told that changes are saved.
    bool toldSaving = true;
    // Appended from whichever thread logs (the sound device's helper does),
    // read by the main thread: every use holds the mutex.
    mutable std::mutex logMutex;
    std::vector<std::string> DebugLogLines;
    int logListenerId = 0;
    std::string sceneToReturnFromApps;
    InterfaceScene* currentInterfaceScene = nullptr;
    SceneFlow sceneFlow { *this };

    bool destroyed = false;

    void AppendLogLine(std::string_view line);
};
