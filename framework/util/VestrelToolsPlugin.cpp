// The device plug-in's calls, answered without a plug-in, and the clipboard.
#include "framework/util/VestrelToolsPlugin.h"

#include "engine/Services.h"

namespace {

std::function<std::string()>& DeviceLanguageSource()
{
    static std::function<std::string()> source;
    return source;
}

}

VestrelLanguage VestrelToolsPlugin::GetExtendedSystemLanguage()
{
    std::optional<std::string> code = GetDeviceLanguage();
    if (!code)
        return VestrelLanguage::Unknown;
    return LanguageFromDeviceLanguageCode(*code);
}

std::optional<std::string> VestrelToolsPlugin::GetDeviceLanguage()
{
    auto& source = DeviceLanguageSource();
    if (!source)
        return std::nullopt;
    return source();
}

void VestrelToolsPlugin::CopyToClipboard(const std::string& text) { engine::Services::Device().SetClipboardText(text); }

bool VestrelToolsPlugin::IsHmsAvailable() { return false; }
bool VestrelToolsPlugin::DisableDeathOnFileUriExposure() { return false; }
bool VestrelToolsPlugin::IsAutoRotateEnabled() { return false; }
bool VestrelToolsPlugin::IsCurrentlyPortrait() { return false; }
bool VestrelToolsPlugin::IsCurrentlyLandscape() { return false; }
void VestrelToolsPlugin::Vibrate(long long) { }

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
