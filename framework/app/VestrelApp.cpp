// The application object: creation, first start, per-frame check, mirrored
// settings, the debug log, links and the language choice.
#include "framework/app/VestrelApp.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/anim/Animator.h"
#include "engine/StartupTrace.h"
#include "engine/input/EventSystem.h"
#include "framework/app/AppFeatures.h"
#include "framework/app/MakerSettings.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/SingleInstance.h"
#include "framework/audio/VestrelAudioManager.h"
#include "framework/legal/Gdpr.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Theme.h"
#include "framework/util/VestrelColorTools.h"
#include "framework/util/VestrelTools.h"
#include "framework/util/VestrelToolsPlugin.h"

#include <limits>

VestrelApp* VestrelApp::_instance = nullptr;
std::vector<VestrelApp::LanguagePair> VestrelApp::availableLanguages;

namespace {

const std::string& YesNo(bool value) { return value ? VestrelApp::YES : VestrelApp::NO; }

bool ReadFlag(const std::string& key, const std::string& defaultValue)
{
    return engine::Services::Prefs().GetString(key, defaultValue) == VestrelApp::YES;
}

}

VestrelApp::VestrelApp() = default;

VestrelApp::~VestrelApp()
{
    if (_instance == this) {
        engine::RemoveLogListener(logListenerId);
        _instance = nullptr;
    }
}

VestrelApp* VestrelApp::Instance() { return _instance; }

bool VestrelApp::Awake()
{
    // 1. Only the first application object of the process lives; a copy placed
    // in a later scene is discarded.
    const bool awakeAlready = _instance == this;
    if (!SingleInstance::Claim(_instance, this)) {
        destroyed = true;
        return false;
    }
    if (awakeAlready)
        return true;
    // 2. This object is the application for the rest of the run, and its debug
    // log hears every line of the process's one log from now on.
    std::vector<engine::LogLine> earlyLines;
    logListenerId = engine::AddLogListener(
        [this](engine::LogLevel, std::string_view line) { AppendLogLine(line); }, &earlyLines);
    // 3. The debug log opens with the creation line, followed by whatever the
    // process wrote before this object existed (the store's opening, say).
    AddLineToLog(CREATION_LOG_LINE);
    for (const engine::LogLine& early : earlyLines)
        AppendLogLine(early.text);
    return true;
}

void VestrelApp::Start()
{
    if (destroyed || initialized)
        return;
    ApplyFocusRingStyle();
    // The first start writes a handful of keys; one commit puts them all in
    // the file with one wait for the disk instead of one wait each.
    engine::PreferencesTransaction writes(engine::Services::Prefs());
    FirstTimeInitialization();
    writes.Commit();
    initialized = true;
}

void VestrelApp::ApplyFocusRingStyle()
{
    engine::EventSystem* events = engine::EventSystem::Instance();
    if (!events)
        return;
    // The keyboard's focus ring in the theme's accent, with a line of the
    // surface between it and the widget so it reads on the accent's own
    // fills and on dark backdrops alike; round buttons get a round ring.
    const Theme& theme = GetTheme();
    engine::EventSystem::FocusRingStyle style;
    style.color = theme.palette.accent;
    style.halo = theme.palette.surface;
    style.thickness = 8;
    style.gap = 6;
    style.radius = theme.metrics.radiusSmall;
    events->SetFocusRingStyle(style);
}

void VestrelApp::Update()
{
    if (destroyed || !initialized)
        return;
    // Only the width is compared: a change of height alone is not reported.
    auto width = static_cast<float>(engine::Services::Device().ScreenWidth());
    if (width != lastScreenWidth) {
        ResolutionChanged();
        lastScreenWidth = width;
    }
    // A change the screen shows as made must be stored, or the player hears
    // it is not; a store that recovers says that too, once.
    bool saving = engine::Services::Prefs().IsSaving();
    if (saving != toldSaving) {
        toldSaving = saving;
        std::string text = TextProvider::GetText(saving ? "PreferencesSavingAgain" : "PreferencesNotSaving");
        AddLineToLog(std::string("VestrelApp. Told the player: ") + text);
        VestrelTools::ShowToast(text);
    }
}

void VestrelApp::FirstTimeInitialization()
{
    engine::Preferences& prefs = engine::Services::Prefs();
    const std::string runningVersion = engine::Services::Device().AppVersion();

    // 1. Tell the game about an update before anything else changes.
    version = prefs.GetString(ROUTE_MISC_VERSION, "");
    if (!version.empty() && version != runningVersion)
        OnUpdateDetected(version, runningVersion);
    // 2.
    SetVersion(runningVersion);
    // 3. The languages the game offers.
    std::unique_ptr<AppFeatures> features = VestrelTools::CreateSpecificAppFeatures();
    if (features) {
        InitializeLanguages(features->GetAvailableLanguages());
    } else {
        AddLineToLog("VestrelApp. No app features registered: no languages offered");
        InitializeLanguages({});
    }
    // 4. Stored language, else the device's (stored now).
    SetLanguage(GetCurrentLanguageFromSettings());
    // 5.-8. Settings and counters; missing keys read as their defaults.
    soundEnabled = ReadFlag(ROUTE_SETTINGS_SOUND, YES);
    reducedMotion = ReadFlag(ROUTE_SETTINGS_REDUCEDMOTION, NO);
    engine::Animator::SetReducedMotion(reducedMotion || engine::Services::Device().PrefersReducedMotion());
    int storedAppStarts = prefs.GetInt(ROUTE_MISC_NUMAPPSTARTS, 0);
    showAskFeedback = ReadFlag(ROUTE_MISC_SHOWASKFEEDBACK, YES);
    numExternalAddedSounds = prefs.GetInt(ROUTE_MISC_NUMEXTERNALADDEDSOUNDS, 0);
    // 9.
    SetAndroidTopBarColor();
    // 10.
    lastScreenWidth = static_cast<float>(engine::Services::Device().ScreenWidth());
    // 11. The first run of an installation counts 1. A count that cannot be
    // right (below zero) starts again; one at the top of the range stays there.
    if (storedAppStarts < 0) {
        AddLineToLog("VestrelApp. Stored app start count " + std::to_string(storedAppStarts) + " is negative: counting from 0");
        storedAppStarts = 0;
    }
    SetNumAppStarts(storedAppStarts < std::numeric_limits<int>::max() ? storedAppStarts + 1 : storedAppStarts);
    // 12.
    InitializeAudioManager();
    // 13.
    FirstTimeSpecificInitialization();
    // 14.
    sceneFlow.SetFadeSceneTransitions(GetFadeSceneTransitions());
}

void VestrelApp::InitializeAudioManager()
{
    VestrelAudioManager* audio = VestrelAudioManager::Instance();
    if (!audio)
        return;
    engine::StartupTrace::Span span("sound set-up");
    audio->InitializeAudio();
    audio->RegisterSoundsFromExternalGallery();
}

void VestrelApp::OnBeforeLoadScene(const std::string&) { }
void VestrelApp::OnUpdateDetected(const std::string&, const std::string&) { }
void VestrelApp::FirstTimeSpecificInitialization() { }

void VestrelApp::ResolutionChanged()
{
    if (currentInterfaceScene)
        currentInterfaceScene->OnSceneResolutionChanged();
}

// --- Scene flow ---

void VestrelApp::LoadAppScene(const std::string& sceneName)
{
    if (_instance)
        _instance->sceneFlow.LoadAppScene(sceneName);
    else
        SceneFlow::LoadSceneWithoutApp(sceneName);
}

void VestrelApp::FinalLoadScene(const std::string& sceneName)
{
    if (_instance)
        _instance->sceneFlow.FinalLoadScene(sceneName);
    else
        SceneFlow::LoadSceneWithoutApp(sceneName);
}

void VestrelApp::OnSceneStarted(InterfaceScene* sceneInterface) { sceneFlow.OnSceneStarted(sceneInterface); }

void VestrelApp::OnFeedbackClickBack() { LoadAppScene(START_SCENE_NAME); }

void VestrelApp::LoadFeedbackScene() { LoadAppScene(FEEDBACK_SCENE_NAME); }

void VestrelApp::LoadKnowOurAppsScene(const std::string& sceneToReturn)
{
    SetSceneToReturnFromApps(sceneToReturn);
    LoadAppScene(APPS_SCENE_NAME);
}

bool VestrelApp::ShouldShowFeedbackHeart() { return showAskFeedback && numAppStarts > 4; }

// --- Properties ---

void VestrelApp::SetShowAskFeedback(bool value)
{
    engine::Services::Prefs().SetString(ROUTE_MISC_SHOWASKFEEDBACK, YesNo(value));
    showAskFeedback = value;
}

void VestrelApp::SetLanguage(VestrelLanguage value)
{
    language = value;
    WriteLanguageToPreferences(VestrelLanguageTools::LanguageToString(value, "en"));
    // The system hears it too (the page's `lang`, for a screen reader).
    std::string tag = VestrelLanguageTools::GetPListLanguageCode(value);
    engine::Services::Device().SetLanguage(tag.empty() ? "en" : tag);
}

void VestrelApp::SetVersion(const std::string& value)
{
    engine::Services::Prefs().SetString(ROUTE_MISC_VERSION, value);
    version = value;
}

void VestrelApp::SetNumAppStarts(int value)
{
    engine::Services::Prefs().SetInt(ROUTE_MISC_NUMAPPSTARTS, value);
    numAppStarts = value;
}

void VestrelApp::SetNumExternalAddedSounds(int value)
{
    engine::Services::Prefs().SetInt(ROUTE_MISC_NUMEXTERNALADDEDSOUNDS, value);
    numExternalAddedSounds = value;
}

void VestrelApp::SetReducedMotion(bool value)
{
    reducedMotion = value;
    engine::Services::Prefs().SetString(ROUTE_SETTINGS_REDUCEDMOTION, YesNo(value));
    engine::Animator::SetReducedMotion(value || engine::Services::Device().PrefersReducedMotion());
}

void VestrelApp::SetSoundEnabled(bool value)
{
    // The store is written before the field.
    engine::Services::Prefs().SetString(ROUTE_SETTINGS_SOUND, YesNo(value));
    soundEnabled = value;
}

// --- Debug log ---

void VestrelApp::AppendLogLine(std::string_view line)
{
    std::lock_guard<std::mutex> lock(logMutex);
    DebugLogLines.emplace_back(line);
}

void VestrelApp::AddLineToLog(const std::string& message)
{
    engine::Log(engine::LogLevel::Info, message);
}

void VestrelApp::AddLineToLog(engine::LogLevel level, const std::string& message)
{
    engine::Log(level, message);
}

std::vector<std::string> VestrelApp::GetDebugLogLines() const
{
    std::lock_guard<std::mutex> lock(logMutex);
    return DebugLogLines;
}

std::string VestrelApp::GetLogContents() const
{
    std::lock_guard<std::mutex> lock(logMutex);
    std::string contents;
    for (std::size_t i = 0; i < DebugLogLines.size(); ++i) {
        if (i > 0)
            contents += "\r\n";
        contents += DebugLogLines[i];
    }
    return contents;
}

// --- Links ---

std::string VestrelApp::GetAppShareLink()
{
    std::string packageName = GetAndroidPackageName();
    if (packageName.empty())
        return "";
    return std::string(MakerSettings::STORE_APP_DETAILS_URL) + "?id=" + VestrelTools::EscapeURL(packageName);
}

std::string VestrelApp::GetAppRateLink() { return GetAppShareLink(); }

std::string VestrelApp::GetPrivacyPolicyUrl()
{
    return std::string(MakerSettings::MAKER_WEB_SITE) + "/app/" + GetAppUrlPart() + "#privacy";
}

void VestrelApp::SetAndroidTopBarColor()
{
    std::string colorText = GetAppColor();
    if (colorText.empty())
        return;
    // The desktop has no list of recent tasks to colour: the colour is read
    // (so a bad colour text still shows in the log) and nothing else happens.
    (void)VestrelColorTools::StringToColor(colorText);
}

// --- Languages ---

void VestrelApp::InitializeLanguages(const std::vector<VestrelLanguage>& languages)
{
    availableLanguages.clear();
    for (VestrelLanguage language : languages)
        availableLanguages.emplace_back(VestrelLanguageTools::LanguageToString(language, "en"), language);
}

std::string VestrelApp::GetLanguageLabel(VestrelLanguage language) { return TextProvider::GetLanguageName(language); }

const std::vector<VestrelApp::LanguagePair>& VestrelApp::GetAvailableLanguages() { return availableLanguages; }

std::vector<VestrelLanguage> VestrelApp::GetAvailableLanguageCodes()
{
    std::vector<VestrelLanguage> languages;
    for (const auto& pair : availableLanguages)
        languages.push_back(pair.second);
    return languages;
}

bool VestrelApp::IsLanguageSupported(VestrelLanguage language)
{
    for (const auto& pair : availableLanguages) {
        if (pair.second == language)
            return true;
    }
    return false;
}

VestrelLanguage VestrelApp::GetCurrentLanguageFromSettings()
{
    engine::Preferences& prefs = engine::Services::Prefs();
    // 1. A stored choice wins; nothing is written.
    if (prefs.HasKey(ROUTE_SETTINGS_LANGUAGE))
        return VestrelLanguageTools::StringToLanguage(prefs.GetString(ROUTE_SETTINGS_LANGUAGE, ""), VestrelLanguage::English);
    // 2.-3. The device's language, else the plug-in's, else English.
    VestrelLanguage candidate = VestrelLanguageTools::GetDeviceLanguage();
    if (candidate == VestrelLanguage::Unknown) {
        candidate = VestrelToolsPlugin::GetExtendedSystemLanguage();
        if (candidate == VestrelLanguage::Unknown)
            candidate = VestrelLanguage::English;
    }
    // 4. Only the Chinese variants fall back to each other when not offered.
    if (candidate == VestrelLanguage::TraditionalChinese && !IsLanguageSupported(candidate)
        && IsLanguageSupported(VestrelLanguage::SimplifiedChinese))
        candidate = VestrelLanguage::SimplifiedChinese;
    else if (candidate == VestrelLanguage::SimplifiedChinese && !IsLanguageSupported(candidate)
             && IsLanguageSupported(VestrelLanguage::TraditionalChinese))
        candidate = VestrelLanguage::TraditionalChinese;
    // 5. Stored as its code, so Latvian becomes English right away.
    std::string code = VestrelLanguageTools::LanguageToString(candidate, "en");
    WriteLanguageToPreferences(code);
    return VestrelLanguageTools::StringToLanguage(code, VestrelLanguage::English);
}

void VestrelApp::WriteLanguageToPreferences(const std::string& code)
{
    engine::Services::Prefs().SetString(ROUTE_SETTINGS_LANGUAGE, code);
}

const Theme& VestrelApp::GetTheme() const { return Theme::Default(); }

bool VestrelApp::AskForGdprForShowingAds() { return Gdpr::EnsureGdprConsent(); }

std::vector<AboutBlock> VestrelApp::GetFontCredits()
{
    return { TextProvider::GetOpenSansCredit(), TextProvider::GetSarabunCredit() };
}

std::vector<AboutBlock> VestrelApp::GetAppAboutBlocks()
{
    return TextProvider::GetAboutBlocks(TextProvider::GetText("AppName"), "");
}
