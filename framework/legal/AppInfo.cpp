// The app list's entries; see AppInfo.h.
#include "framework/legal/AppInfo.h"

#include "framework/legal/InterfaceApps.h"
#include "framework/text/TextProvider.h"

// The app's number selects its texts and icon: an id of 3 reads "AppName3" and "AppDesc3" and asks
// the app list screen for the icon kept under 3.
AppInfo AppInfo::Create(AppId id, const InterfaceApps& interfaceApps)
{
    std::string number = std::to_string(static_cast<int>(id));
    AppInfo info;
    info.name = TextProvider::GetText("AppName" + number);
    info.description = TextProvider::GetText("AppDesc" + number);
    info.image = interfaceApps.GetAppIcon(id);
    return info;
}
