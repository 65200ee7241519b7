// About-screen entries; see AboutBlock.h.
#include "framework/legal/AboutBlock.h"

#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"

// Stores an entry's three strings, then appends the view-details link to the stored text; the
// parameters hide the members here, so the log line names the entry without that link.
AboutBlock::AboutBlock(const std::string& text, const std::string& detailsText, const std::string& url)
    : text(text)
    , detailsText(detailsText)
    , url(url)
{
    if (!detailsText.empty() && detailsText != DETAILS_GDPR && detailsText != COPY_LOG)
        this->text += " - " + TextProvider::FormatLink(TextProvider::GetText("AboutViewDetails"));
    if (!detailsText.empty() && !url.empty())
        VestrelApp::AddLineToLog("AboutBlock. Error for " + text);
}
