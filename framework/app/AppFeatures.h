// Static facts of the build: which languages the app offers, and the
// declarations used when packaging it for other operating systems.
#pragma once

#include "framework/text/VestrelLanguage.h"

#include <string>
#include <vector>

class AppFeatures {
public:
    virtual ~AppFeatures() = default;

    // The offered languages, in the order the settings screen lists them.
    virtual std::vector<VestrelLanguage> GetAvailableLanguages() = 0;

    // Packaging declarations for other systems; no effect at run time.
    virtual std::string GetPhotoLibraryUsageDescription() { return ""; }
    virtual std::string GetPhotoLibraryAddUsageDescription() { return ""; }
    virtual bool SupportsOpeningDocumentsInPlace() { return false; }
    virtual std::string GetDocumentTypes() { return ""; }
    virtual std::string GetExportedTypeDeclarations() { return ""; }

    // The distinct non-empty packaging codes of the offered languages, in
    // ordinal text order.
    std::vector<std::string> GetPListLanguageCodes();
};
