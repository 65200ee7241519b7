// Static facts of the Halcyra build: the languages it offers.
#pragma once

#include "framework/app/AppFeatures.h"

class HalcyraAppFeatures : public AppFeatures {
public:
    // English, Spanish, Simplified Chinese and French, in that order.
    std::vector<VestrelLanguage> GetAvailableLanguages() override;
};
