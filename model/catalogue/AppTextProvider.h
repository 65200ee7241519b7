// The game's own texts, as opposed to the framework's shared ones: category
// names and descriptions, subcategory names and the interface texts by key,
// in the current language of the application.
#pragma once

#include <string>

#include "framework/text/VestrelLanguage.h"
#include "model/Category.h"
#include "model/Subcategory.h"

// A language the game does not offer (see GameLanguages.h) reads the English
// texts. Nothing is cached: texts copied into cards and categories
// follow a language change when the catalogue is rebuilt.
class AppTextProvider {
public:
    // The display name; "" for an identifier outside 0..6.
    static std::string GetCategoryName(Category::Id id);
    // The one-line description; "" for an identifier outside 0..6.
    static std::string GetCategoryDescription(Category::Id id);
    // The display name; "" for an identifier outside 0..57.
    static std::string GetSubcategoryName(Subcategory::Id id);
    // The interface text of a key; "" for a key the game does not have.
    static std::string GetAppSpecificText(const std::string& id);

    // The same texts in a given language, whatever the application's is.
    static std::string GetCategoryName(Category::Id id, VestrelLanguage language);
    static std::string GetCategoryDescription(Category::Id id, VestrelLanguage language);
    static std::string GetSubcategoryName(Subcategory::Id id, VestrelLanguage language);
    static std::string GetAppSpecificText(const std::string& id, VestrelLanguage language);

    // Whether the game's tables hold texts of their own in the language (the
    // others read English).
    static bool HasOwnTexts(VestrelLanguage language);

private:
    // The application's language; English before the application exists.
    static VestrelLanguage CurrentLanguage();
};
