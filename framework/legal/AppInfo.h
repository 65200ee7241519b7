// One app of the maker's app list: its store addresses on the two phone
// systems, its localised name and description, and its icon.
#pragma once

#include <string>
#include <variant>

class InterfaceApps;

class AppInfo {
public:
    // The apps the list can name. The maker lists none in this framework
    // build; an app added here gets its addresses in AppInfo.cpp and its
    // texts under "AppName" and "AppDesc" followed by its number.
    enum class AppId : int {};

    // An item of VestrelApp::GetAppList(): a text row or an app row.
    using ListItem = std::variant<std::string, AppId>;

    std::string iosUrl;
    std::string androidUrl;
    std::string name;
    std::string description;
    // The icon's resource path ("" for none).
    std::string image;

    bool IsInIos() const { return !iosUrl.empty(); }
    bool IsInAndroid() const { return !androidUrl.empty(); }

    // The entry of one listed app, its icon taken from the screen.
    static AppInfo Create(AppId id, const InterfaceApps& interfaceApps);
};
