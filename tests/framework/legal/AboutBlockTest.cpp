// About entries: the view-details link on entries with a details panel, and
// the logged mistake of an entry with both details and an address.
#include "framework/legal/AboutBlock.h"

#include "../text/TextTestSupport.h"

#include <algorithm>

namespace {

using texttest::TextTest;

// The two link rows have a details text but get no suffix, so a details text alone doesn't decide
// it. The getters must still return that text unchanged.
TEST_F(TextTest, AboutBlockAddsTheDetailsLinkOnlyForADetailsPanel)
{
    app->SetLanguage(VestrelLanguage::English);
    struct BlockCase {
        const char* details;
        const char* url;
        const char* shownText;
    };
    const BlockCase cases[] = {
        { "", "", "Entry" },
        { "Licence text", "", "Entry - <color=aqua>(view details)</color>" },
        { "", "https://example.org", "Entry" },
        { "{link/gdpr}", "", "Entry" },
        { "{link/log}", "", "Entry" },
    };
    for (const BlockCase& c : cases) {
        AboutBlock block("Entry", c.details, c.url);
        EXPECT_EQ(block.GetText(), c.shownText) << c.details << "|" << c.url;
        EXPECT_EQ(block.GetDetailsText(), c.details);
        EXPECT_EQ(block.GetUrl(), c.url);
    }
    // The five blocks built above, including the one with only an address, must add nothing to the
    // log.
    EXPECT_EQ(app->GetDebugLogLines().size(), 1u) << "only the creation line";
}

// Having both texts is reported but not corrected: neither is dropped, and the block stays usable.
TEST_F(TextTest, AboutBlockWithDetailsAndAddressIsKeptAndLogged)
{
    AboutBlock block("Both", "Details", "https://example.org");
    EXPECT_EQ(block.GetDetailsText(), "Details");
    EXPECT_EQ(block.GetUrl(), "https://example.org");
    // The count compares whole lines, so the message must match exactly and appear once.
    const std::vector<std::string>& log = app->GetDebugLogLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "AboutBlock. Error for Both"), 1);
}

}
