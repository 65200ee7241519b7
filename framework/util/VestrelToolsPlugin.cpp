// The device plug-in's language detection.
#include "framework/util/VestrelToolsPlugin.h"

namespace {

std::function<std::string()>& DeviceLanguageSource()
{
    static std::function<std::string()> source;
    return source;
}

}

VestrelLanguage VestrelToolsPlugin::GetExtendedSystemLanguage()
{
    auto& source = DeviceLanguageSource();
    if (!source)
        return VestrelLanguage::Unknown;
    return LanguageFromDeviceLanguageCode(source());
}

VestrelLanguage VestrelToolsPlugin::LanguageFromDeviceLanguageCode(std::string_view threeLetterCode)
{
    if (threeLetterCode == "hin")
        return VestrelLanguage::Hindi;
    if (threeLetterCode == "hrv")
        return VestrelLanguage::Croatian;
    return VestrelLanguage::Unknown;
}

void VestrelToolsPlugin::SetDeviceLanguageSource(std::function<std::string()> source)
{
    DeviceLanguageSource() = std::move(source);
}
