// The device plug-in's calls and the clipboard.
#include "framework/util/VestrelToolsPlugin.h"

#include "engine/Services.h"

namespace {

// Hands out a reference, so what SetDeviceLanguageSource assigns is the same object
// GetDeviceLanguage calls.
std::function<std::string()>& DeviceLanguageSource()
{
    // Built on first use, so a source can be installed even during static initialisation; it
    // starts empty, which stands for no plug-in.
    static std::function<std::string()> source;
    return source;
}

}

VestrelLanguage VestrelToolsPlugin::GetExtendedSystemLanguage()
{
    std::string code = GetDeviceLanguage();
    // The mapping would also turn "" into Unknown; this test keeps a failed call apart from an
    // unlisted code.
    if (code.empty())
        return VestrelLanguage::Unknown;
    return LanguageFromDeviceLanguageCode(code);
}

VestrelLanguage VestrelToolsPlugin::LanguageFromDeviceLanguageCode(std::string_view threeLetterCode)
{
    // The match is exact and case-sensitive: "HIN" or "hi" falls through to Unknown.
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

void VestrelToolsPlugin::CopyToClipboard(const std::string& text) { engine::Services::Device().SetClipboardText(text); }

std::string VestrelToolsPlugin::GetDeviceLanguage()
{
    auto& source = DeviceLanguageSource();
    // Calling an empty std::function throws, hence the test. The source runs anew on each call;
    // nothing is cached.
    return source ? source() : std::string();
}

// No plug-in on this platform: every question answers false.
bool VestrelToolsPlugin::IsHmsAvailable() { return false; }
bool VestrelToolsPlugin::DisableDeathOnFileUriExposure() { return false; }
bool VestrelToolsPlugin::IsAutoRotateEnabled() { return false; }
bool VestrelToolsPlugin::IsCurrentlyPortrait() { return false; }
bool VestrelToolsPlugin::IsCurrentlyLandscape() { return false; }
void VestrelToolsPlugin::Vibrate(int) { }
