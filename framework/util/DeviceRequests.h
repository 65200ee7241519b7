// What the framework asks of the device: a mail, the rate page, the
// clipboard, a toast, and the answers of the platforms it does not run on.
#pragma once

#include <string>
#include <string_view>

class DeviceRequests {
public:
    // Opens "mailto:" + email with the escaped subject and body; the address
    // is escaped as well, all but its "@".
    // False when the system could not open it.
    static bool RequestSendEmail(std::string_view email, std::string_view subject, std::string_view body);
    // Opens the application's rate link; false when there is none or the
    // system could not open it.
    static bool RequestRate();
    // Always false: no App Tracking Transparency outside iOS.
    static bool IsIosWithAppTrackingTransparencySupport() { return false; }
    // The Android SDK level; -1 on the desktop, where there is none.
    static int GetAndroidSdkLevel() { return -1; }
    static void CopyToClipboard(const std::string& text);
    static void ShowToast(const std::string& text);
};
