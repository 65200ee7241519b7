// Fixed facts of Halcyra's publication: where it is sold, who makes it, and how
// to reach them. Kept in one place so a port or a rename touches one file.
#pragma once

struct AppSettings {
    // The store's app-details page; the package name goes in its "id" query key.
    static constexpr const char* STORE_APP_DETAILS_URL = "https://play.google.com/store/apps/details";
    static constexpr const char* ANDROID_PACKAGE_NAME = "com.vestrel.halcyra";
    // The maker's web site; the privacy policy is under "/app/<app>#privacy".
    static constexpr const char* MAKER_WEB_SITE = "https://vestrel.com";
    static constexpr const char* CONTACT_EMAIL = "halcyra@vestrel.com";
    static constexpr const char* COPYRIGHT_HOLDER = "Vestrel";
};
