// Fixed facts of Halcyra's publication: its package name in the store and the
// address that reaches its makers. The maker's shared facts (store page, web
// site, copyright holder) are in framework/app/MakerSettings.h.
#pragma once

struct AppSettings {
    static constexpr const char* ANDROID_PACKAGE_NAME = "com.vestrel.halcyra";
    static constexpr const char* CONTACT_EMAIL = "halcyra@vestrel.com";
};
