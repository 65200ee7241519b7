// The app's native device plug-in and the clipboard. On Android the plug-in
// answers the device language as a three-letter code; the desktop has no
// plug-in, so unless a source is installed (tests, a future port) the
// language query fails (and the extended detection answers Unknown) and every
// yes/no query answers false. The clipboard is the device's.
#pragma once

#include "framework/text/VestrelLanguage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class VestrelToolsPlugin {
public:
    // The language the plug-in detects: "hin" gives Hindi, "hrv" Croatian,
    // anything else (and no plug-in) Unknown.
    static VestrelLanguage GetExtendedSystemLanguage();
    static VestrelLanguage LanguageFromDeviceLanguageCode(std::string_view threeLetterCode);

    // Installs what answers GetDeviceLanguage; an empty function removes it.
    static void SetDeviceLanguageSource(std::function<std::string()> source);

    // Puts `text` on the device's clipboard (the system clipboard on the
    // desktop; recorded by the headless device).
    static void CopyToClipboard(const std::string& text);

    // The plug-in's three-letter language code; nothing when there is no
    // plug-in or it failed.
    static std::optional<std::string> GetDeviceLanguage();
    // Without a plug-in each of these answers false.
    static bool IsHmsAvailable();
    static bool DisableDeathOnFileUriExposure();
    static bool IsAutoRotateEnabled();
    static bool IsCurrentlyPortrait();
    static bool IsCurrentlyLandscape();
    // Vibration: the desktop has none; nothing happens, whatever the duration.
    static void Vibrate(long long milliseconds);
};
