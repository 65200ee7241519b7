// Fixed facts of the maker that every one of its apps shares: the store the apps
// are sold in, the maker's web site and the copyright holder. What belongs to a
// single app (its package name, its contact address) the app object answers.
#pragma once

struct MakerSettings {
    // The store's app-details page; the package name goes in its "id" query key.
    static constexpr const char* STORE_APP_DETAILS_URL = "https://play.google.com/store/apps/details";
    // The maker's web site; the privacy policy is under "/app/<app>#privacy".
    static constexpr const char* MAKER_WEB_SITE = "https://vestrel.com";
    static constexpr const char* COPYRIGHT_HOLDER = "Vestrel";
};
