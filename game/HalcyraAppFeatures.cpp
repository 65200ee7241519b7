// The languages Halcyra offers: those of the game's language table.
#include "game/HalcyraAppFeatures.h"

#include "model/catalogue/GameLanguages.h"

std::vector<VestrelLanguage> HalcyraAppFeatures::GetAvailableLanguages()
{
    std::vector<VestrelLanguage> languages;
    for (const GameLanguage& row : GetGameLanguages())
        languages.push_back(row.language);
    return languages;
}
