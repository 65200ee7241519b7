// One card category: its identifier, preferences key, picture path and colour,
// and (as an object owned by BagManager) its name and description in the current language.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class Category {
public:
    enum class Id {
        Art = 0,
        Celebrities = 1,
        Cinema = 2,
        ScienceTechnology = 3,
        Sports = 4,
        WarAndPeace = 5,
        User = 6, // the users' own cards
    };

    static constexpr int COUNT = 7;

    static constexpr std::string_view CATEGORY_KEY_ART = "art";
    static constexpr std::string_view CATEGORY_KEY_CELEBRITIES = "celebrities";
    static constexpr std::string_view CATEGORY_KEY_CINEMA = "cinema";
    static constexpr std::string_view CATEGORY_KEY_SPORTS = "sports";
    static constexpr std::string_view CATEGORY_KEY_SCIENCETECHNOLOGY = "sciencetechnology";
    static constexpr std::string_view CATEGORY_KEY_WAR = "war";
    static constexpr std::string_view CATEGORY_KEY_USER = "user";

    // The order in which BagManager registers the categories, which is the
    // order the categories screen shows them and the selection is loaded.
    static constexpr std::array<Id, COUNT> REGISTRATION_ORDER = {
        Id::Art, Id::Cinema, Id::ScienceTechnology, Id::Sports, Id::Celebrities, Id::WarAndPeace, Id::User,
    };

    // Preferences key ("war" for WarAndPeace); "" for a value outside 0..6.
    static std::string GetPreferencesName(Id id);
    // Picture resource path ("Categories\conflicts" for WarAndPeace); "" outside 0..6.
    static std::string GetIconResourcePath(Id id);
    // Six-digit hexadecimal colour text ("92268f" for Art); "" outside 0..6.
    static std::string GetColorString(Id id);
    // The identifier's name as written in code ("ScienceTechnology"); "" outside 0..6.
    static std::string_view IdToName(Id id);
    // The identifier named exactly so; nullopt for any other text.
    static std::optional<Id> NameToId(std::string_view name);
};
