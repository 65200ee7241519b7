// Mail, rate, clipboard and toast requests to the device.
#include "framework/util/DeviceRequests.h"

#include "engine/Services.h"
#include "framework/app/VestrelApp.h"
#include "framework/util/TextTools.h"

bool DeviceRequests::RequestSendEmail(std::string_view email, std::string_view subject, std::string_view body)
{
    // The address is escaped too (its "@" kept), so a "?", "&" or "#" in it
    // can never start a header of its own.
    std::string address = TextTools::EscapeURL(email);
    for (std::size_t at = address.find("%40"); at != std::string::npos; at = address.find("%40", at + 1))
        address.replace(at, 3, "@");
    std::string url = "mailto:" + address + "?subject=" + TextTools::EscapeURL(subject) + "&body=" + TextTools::EscapeURL(body);
    if (engine::Services::Device().OpenURL(url))
        return true;
    VestrelApp::AddLineToLog("VestrelTools. Could not open the mail address " + std::string(email));
    return false;
}

bool DeviceRequests::RequestRate()
{
    VestrelApp* app = VestrelApp::Instance();
    if (!app)
        return false;
    std::string link = app->GetAppRateLink();
    if (link.empty())
        return false;
    if (engine::Services::Device().OpenURL(link))
        return true;
    VestrelApp::AddLineToLog("VestrelTools. Could not open the rate page " + link);
    return false;
}

void DeviceRequests::CopyToClipboard(const std::string& text) { engine::Services::Device().SetClipboardText(text); }

void DeviceRequests::ShowToast(const std::string& text) { engine::Services::Device().ShowToast(text); }
