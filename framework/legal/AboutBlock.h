// One entry of the about screen's list: the text shown, the text of its
// details panel (or a link marker), and the address it opens.
#pragma once

#include <string>

class AboutBlock {
public:
    // Details texts that stand for an action instead of a details panel.
    static inline const std::string DETAILS_GDPR = "{link/gdpr}";
    static inline const std::string COPY_LOG = "{link/log}";

    // An entry with a details panel gets " - " and a view-details link added
    // to its text. An entry should have details or an address, not both; with
    // both it is kept (a touch opens the details) and the mistake is logged.
    AboutBlock(const std::string& text, const std::string& detailsText = "", const std::string& url = "");

    const std::string& GetText() const { return text; }
    const std::string& GetDetailsText() const { return detailsText; }
    const std::string& GetUrl() const { return url; }

private:
    std::string text;
    std::string detailsText;
    std::string url;
};
