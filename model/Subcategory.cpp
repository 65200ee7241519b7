// Identifier names of the subcategories, in value order.
#include "model/Subcategory.h"

namespace {

// An entry's position is its Id value, so a new Id needs its name at the same place here and COUNT
// raised with it. A list shorter than COUNT still compiles and leaves empty names at its end.
constexpr std::array<std::string_view, Subcategory::COUNT> NAMES = {
    "Formula1", "Olympics", "Soccer", "Golf", "Basketball", "Boxing", "Chess", "BoatRace",
    "BodyBuilding", "Skateboard", "Cycling", "MotoGP", "RacingCars", "AmericanFootball", "Tennis",
    "MovieShowRelease", "ConsoleGameRelease", "Books", "Documents", "Death", "Wedding", "Divorce",
    "Birth", "Fortunes", "MagazineCover", "Music", "Painting", "Sculpture", "Architecture", "Comic",
    "CivilEngineering", "Nobel", "Oscar", "Razzie", "WWI", "WWII", "AmericaIndependenceWar",
    "AmericanCivilWar", "Battle", "ColdWar", "VietnamWar", "GulfWarI", "FrenchRevolution",
    "Catastrophe", "Inventions", "Discoveries", "Space", "Presentations", "Foundation", "Airlines",
    "ComputerScience", "Apps", "Spain", "Cuba", "France", "USA", "SocialWork", "Politics",
};

}

std::string_view Subcategory::IdToName(Id id)
{
    int index = static_cast<int>(id);
    // A cast can put any int into an Id, so the range is checked before the table is indexed; 58
    // is already outside.
    if (index < 0 || index >= COUNT)
        return "";
    return NAMES[static_cast<size_t>(index)];
}

std::optional<Subcategory::Id> Subcategory::NameToId(std::string_view name)
{
    // The position of the first equal name is the Id: "Soccer" is found at 2.
    for (int i = 0; i < COUNT; ++i) {
        if (NAMES[static_cast<size_t>(i)] == name)
            return static_cast<Id>(i);
    }
    return std::nullopt;
}

std::array<Subcategory::Id, Subcategory::COUNT> Subcategory::AllIds()
{
    std::array<Id, COUNT> ids {};
    // Relies on the Ids running from 0 without gaps.
    for (int i = 0; i < COUNT; ++i)
        ids[static_cast<size_t>(i)] = static_cast<Id>(i);
    return ids;
}
