// The subcategory identifiers used by the built-in catalogue. A card keeps the
// subcategory's display name (AppTextProvider), never its number.
#pragma once

#include <array>
#include <optional>
#include <string_view>

class Subcategory {
public:
    enum class Id {
        Formula1 = 0,
        Olympics,
        Soccer,
        Golf,
        Basketball,
        Boxing,
        Chess,
        BoatRace,
        BodyBuilding,
        Skateboard,
        Cycling,
        MotoGP,
        RacingCars,
        AmericanFootball,
        Tennis,
        MovieShowRelease,
        ConsoleGameRelease,
        Books,
        Documents,
        Death,
        Wedding,
        Divorce,
        Birth,
        Fortunes,
        MagazineCover,
        Music,
        Painting,
        Sculpture,
        Architecture,
        Comic,
        CivilEngineering,
        Nobel,
        Oscar,
        Razzie,
        WWI,
        WWII,
        AmericaIndependenceWar,
        AmericanCivilWar,
        Battle,
        ColdWar,
        VietnamWar,
        GulfWarI,
        FrenchRevolution,
        Catastrophe,
        Inventions,
        Discoveries,
        Space,
        Presentations,
        Foundation,
        Airlines,
        ComputerScience,
        Apps,
        Spain,
        Cuba,
        France,
        USA,
        SocialWork,
        Politics, // 57
    };

    static constexpr int COUNT = 58;

    // The identifier's name as written in code ("Formula1", "WWII"); "" outside 0..57.
    static std::string_view IdToName(Id id);
    // The identifier named exactly so (case-sensitive); nullopt for any other text.
    static std::optional<Id> NameToId(std::string_view name);
    // All 58 identifiers in value order.
    static std::array<Id, COUNT> AllIds();
};
