// The app's native device plug-in. On Android it answers the device language
// as a three-letter code; the desktop has no plug-in, so unless a source is
// installed (tests, a future port) the extended detection answers Unknown.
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
};
