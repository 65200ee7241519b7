// The about screen's entries and the licence texts they show.
#include "framework/text/TextProvider.h"

#include "framework/text/LicenceTexts.h"

#include "TextTestSupport.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using texttest::TextTest;

// The English link suffix; the Spanish wording is written out in its own test.
const std::string VIEW_DETAILS = " - <color=aqua>(view details)</color>";

// Reduces the blocks to their main texts, so that order and number can be checked in one
// comparison.
std::vector<std::string> TextsOf(const std::vector<AboutBlock>& blocks)
{
    std::vector<std::string> texts;
    for (const AboutBlock& block : blocks)
        texts.push_back(block.GetText());
    return texts;
}

TEST_F(TextTest, AboutBlocksInOrderWithThanksAndLicenceDetails)
{
    app->SetLanguage(VestrelLanguage::English);
    std::vector<AboutBlock> blocks = TextProvider::GetAboutBlocks("ignored", "Thanks to the translators.");
    std::vector<std::string> expected = {
        TextProvider::GetText("AboutCopyright"),
        "Thanks to the translators.",
        TextProvider::GetText("AboutHelpUs"),
        "This app uses:",
        "· Open Sans font" + VIEW_DETAILS,
        "· Sarabun font" + VIEW_DETAILS,
        TextProvider::GetText("AboutWarranty"),
        "",
    };
    EXPECT_EQ(TextsOf(blocks), expected);
    // The comparison above does not stop the test on failure, so the size is asserted before
    // blocks are reached by index.
    ASSERT_EQ(blocks.size(), expected.size());
    // Open Sans's own copyright holder goes into the Apache notice.
    EXPECT_EQ(blocks[4].GetDetailsText(), TextProvider::GetApache20LicenseText(std::string(LicenceTexts::OpenSansCopyright())));
    EXPECT_EQ(blocks[5].GetDetailsText(), TextProvider::GetOpenFontLicenseText());
    // The font credits at 4 and 5 are the only entries with details here; the rest must carry
    // neither details nor a link.
    for (size_t i : { 0u, 1u, 2u, 3u, 6u, 7u }) {
        EXPECT_EQ(blocks[i].GetDetailsText(), "") << i;
        EXPECT_EQ(blocks[i].GetUrl(), "") << i;
    }
}

TEST_F(TextTest, AboutBlocksWithoutThanksWithExtrasAndWithTheDebugLog)
{
    app->SetLanguage(VestrelLanguage::Spanish);
    std::vector<AboutBlock> extras = { AboutBlock("extra one", "", "https://example.org"), AboutBlock("extra two") };
    app->debugLogEnabled = true;
    // Without thanks there is no block for them at all, so the help entry moves up to index 1. The
    // extras come after the fonts and before the warranty.
    std::vector<std::string> texts = TextsOf(TextProvider::GetAboutBlocks("", "", extras));
    std::vector<std::string> expected = {
        TextProvider::GetText("AboutCopyright"),
        TextProvider::GetText("AboutHelpUs"),
        TextProvider::GetText("CopyLogToClipboard"), // the copy-log action: no details link
        "Esta aplicación usa:",
        "· Fuente Open Sans - <color=aqua>(ver detalles)</color>",
        "· Fuente Sarabun - <color=aqua>(ver detalles)</color>",
        "extra one",
        "extra two",
        TextProvider::GetText("AboutWarranty"),
        "En caso de discrepancia prevalecerán los términos redactados en inglés.",
    };
    EXPECT_EQ(texts, expected);
    // The copy-log entry holds a marker in its details in place of a text to show, which sets it
    // apart from the licence entries.
    EXPECT_EQ(TextProvider::GetAboutBlocks("", "", extras)[2].GetDetailsText(), AboutBlock::COPY_LOG);
}

TEST_F(TextTest, AppWithoutSarabunHasNoSarabunCredit)
{
    app->hasSarabun = false;
    // Every block is searched, so the test does not depend on where the credit would stand.
    for (const AboutBlock& block : TextProvider::GetAboutBlocks("", ""))
        EXPECT_EQ(block.GetText().find("Sarabun"), std::string::npos) << block.GetText();
}

std::string ReadFile(const char* path)
{
    // A file that cannot be opened yields an empty string and no error, so the caller has to check
    // for that.
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string Trimmed(const std::string& text)
{
    // Only newlines are cut at the front, which keeps the indent of the first line, while spaces
    // and newlines both go at the end. "\n\n  Title\n" gives first 2 and last 8, so 7 characters
    // remain: "  Title".
    size_t first = text.find_first_not_of('\n');
    size_t last = text.find_last_not_of(" \n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The texts are the published ones the system installs, not retyped copies.
TEST(LicenceTexts, ApacheIsThePublishedTextWithTheGivenCopyrightLine)
{
    std::string published = ReadFile("/usr/share/common-licenses/Apache-2.0");
    // An unreadable file must stop the test here, since the comparisons below would say nothing
    // about the licence.
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(TextProvider::GetApache20LicenseText("Copyright [yyyy] [name of copyright owner]"), Trimmed(published));

    std::string ours = TextProvider::GetApache20LicenseText("Copyright 2031 Vestrel");
    EXPECT_NE(ours.find("\n   Copyright 2031 Vestrel\n"), std::string::npos);
    EXPECT_EQ(ours.find("[yyyy]"), std::string::npos);
    // Nothing else changed.
    EXPECT_EQ(ours.size(), Trimmed(published).size() - std::string("Copyright [yyyy] [name of copyright owner]").size() +
                               std::string("Copyright 2031 Vestrel").size());
}

TEST(LicenceTexts, OpenFontLicenseIsWholeAndUnwrappedFromItsPackageFile)
{
    std::string ofl = TextProvider::GetOpenFontLicenseText();
    EXPECT_NE(ofl.find("SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007"), std::string::npos);
    EXPECT_NE(ofl.find("\nPREAMBLE\n"), std::string::npos);
    EXPECT_NE(ofl.find("\nPERMISSION & CONDITIONS\n"), std::string::npos);
    // Matching the very end also excludes a trailing newline or leftover packaging text.
    EXPECT_TRUE(ofl.ends_with("OTHER DEALINGS IN THE FONT SOFTWARE."));
    // No traces of the packaging format: its "." separator lines and one-space indent.
    EXPECT_EQ(ofl.find("\n.\n"), std::string::npos);
    EXPECT_EQ(ofl.find("\n "), std::string::npos);
    EXPECT_EQ(ofl.find("License:"), std::string::npos);
}

TEST(LicenceTexts, MitAndBsdCarryTitleAndCopyrightAtTheirHead)
{
    std::string mit = TextProvider::GetMitLicenseText("Some Library", "Copyright (c) 2031 Someone");
    // With start position 0, rfind can match only at the beginning, so this tests a prefix without
    // searching the rest.
    EXPECT_EQ(mit.rfind("Some Library\n\nCopyright (c) 2031 Someone\n\nPermission is hereby granted, free of charge", 0), 0u);
    EXPECT_TRUE(mit.ends_with("OTHER DEALINGS IN THE SOFTWARE."));

    std::string bsd = TextProvider::GetBSDLicenseText("Other Library", "Copyright (c) 2031 Someone");
    EXPECT_EQ(bsd.rfind("Other Library\n\nCopyright (c) 2031 Someone\nAll rights reserved.\n\nRedistribution and use", 0), 0u);
    // The given holder must stand alone, with no other holder left in the template.
    EXPECT_EQ(bsd.find("Regents of the University of California."), std::string::npos);
    EXPECT_TRUE(bsd.ends_with("SUCH DAMAGE."));
}

}
