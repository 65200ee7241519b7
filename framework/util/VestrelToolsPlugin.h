// The app's native device plug-in, and the clipboard. On Android the plug-in
// answers the device language as a three-letter code and a few questions about
// the phone; the desktop has no plug-in, so unless a language source is
// installed (tests, a future port) the language call fails and every question
// answers false. The clipboard is the device's (SDL's on the desktop).
#pragma once

#include "framework/text/VestrelLanguage.h"

#include <functional>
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

    // The device's clipboard receives `text`.
    static void CopyToClipboard(const std::string& text);

    // The plug-in's calls. GetDeviceLanguage: the three-letter code, "" when
    // there is no plug-in (a failure). The questions answer false without one.
    static std::string GetDeviceLanguage();
    static bool IsHmsAvailable();
    static bool DisableDeathOnFileUriExposure();
    static bool IsAutoRotateEnabled();
    static bool IsCurrentlyPortrait();
    static bool IsCurrentlyLandscape();
    // Nothing to shake on the desktop: does nothing, whatever the duration.
    static void Vibrate(int milliseconds);
};
