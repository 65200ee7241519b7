// Packaging codes of the offered languages.
#include "framework/app/AppFeatures.h"

#include <algorithm>

std::vector<std::string> AppFeatures::GetPListLanguageCodes()
{
    std::vector<std::string> codes;
    for (VestrelLanguage language : GetAvailableLanguages()) {
        std::string code = VestrelLanguageTools::GetPListLanguageCode(language);
        if (!code.empty())
            codes.push_back(code);
    }
    // Ordinal order: plain byte comparison, as std::string compares.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}
