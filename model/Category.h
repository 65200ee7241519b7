// One card category: its identifier, preferences key, picture path and colour,
// and (as an object owned by BagManager) its name and description in the current language.
#pragma once

#include "engine/Color.h"
#include "engine/resources/Resources.h"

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

    Category(Id id, std::string name, std::string description, engine::Color color);
    // Categories are shared by reference, never copied.
    Category(const Category&) = delete;
    Category& operator=(const Category&) = delete;

    Id GetId() const { return id; }
    const std::string& GetName() const { return name; }
    engine::Color GetColor() const { return color; }
    const std::string& GetDescription() const { return description; }
    std::string GetPreferencesName() const { return GetPreferencesName(id); }
    std::string GetIconResourcePath() const { return GetIconResourcePath(id); }

    // Loads the picture at GetIconResourcePath() into the cache (replacing any
    // cached one); a missing resource leaves no picture.
    void LoadIcon();
    // The cached picture, loaded on first request; invalid when the resource is missing.
    const engine::Sprite& GetIcon();
    void UnloadIcon();

private:
    std::string name;
    Id id;
    engine::Color color;
    std::string description;
    engine::Sprite icon;
    // A missing picture is looked for once per cache life, not on every frame.
    bool iconRequested = false;
};
