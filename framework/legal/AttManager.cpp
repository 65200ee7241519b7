// The tracking-permission bridge; see AttManager.h.
#include "framework/legal/AttManager.h"

// Gives each result the exact text that InterfaceAgreement compares the prompt's message with; a
// value outside the four named ones gives an empty string.
std::string AttManager::ResultName(AppTransparencyTrackingModalResult result)
{
    switch (result) {
    case AppTransparencyTrackingModalResult::Authorized:
        return "Authorized";
    case AppTransparencyTrackingModalResult::Denied:
        return "Denied";
    case AppTransparencyTrackingModalResult::Restricted:
        return "Restricted";
    case AppTransparencyTrackingModalResult::NotDetermined:
        return "NotDetermined";
    }
    return "";
}
