// The about list's parts: what a tap on an entry does, and how a details
// text is cut into paragraph blocks for the scrolling panel.
#include "framework/legal/AboutBlockController.h"
#include "framework/legal/AboutBlockManager.h"

#include "../text/TextTestSupport.h"
#include "engine/scene/Node.h"

#include <optional>

namespace {

using texttest::TextTest;

// Each row builds a fresh entry, taps it once and checks both outlets, the details panel and the
// opened address. Details win when a row has both texts, so the second row must not open its
// address. The third row has details but no callback and no address, and then the tap has no
// effect.
TEST_F(TextTest, AboutEntryTapOpensDetailsFirstThenTheAddressElseNothing)
{
    struct TapCase {
        const char* details;
        const char* url;
        // False passes a default-constructed callback, so the entry has nobody to hand its details
        // to.
        bool withCallback;
        const char* shownDetails; // nullptr: the panel is not asked for
        const char* opened;       // nullptr: nothing opened
    };
    const TapCase cases[] = {
        { "Licence", "", true, "Licence", nullptr },
        { "Licence", "https://example.org", true, "Licence", nullptr },
        { "Licence", "", false, nullptr, nullptr },
        { "", "https://example.org", true, nullptr, "https://example.org" },
        { "", "", true, nullptr, nullptr },
    };
    for (const TapCase& c : cases) {
        engine::Node node("Entry");
        auto& entry = node.AddComponent<AboutBlockController>();
        // An optional tells a callback that never ran from one that ran with an empty text.
        std::optional<std::string> shown;
        AboutBlockController::ShowDetails callback;
        if (c.withCallback)
            callback = [&shown](const std::string& details) { shown = details; };
        entry.InitializeBlock(AboutBlock("Entry", c.details, c.url), callback);
        // The device outlives the rows, so an address opened by the fourth row would otherwise
        // still be listed when the fifth expects none.
        device.openedUrls.clear();
        entry.OnClick();
        EXPECT_EQ(shown.has_value(), c.shownDetails != nullptr) << c.details << "|" << c.url;
        // A failed expectation above doesn't stop the test, so this guard keeps an empty optional
        // or a null expected text from being read.
        if (shown && c.shownDetails) {
            EXPECT_EQ(*shown, c.shownDetails);
        }
        // Comparing the whole list also catches an address that is opened twice, not just one that
        // is missing.
        EXPECT_EQ(device.openedUrls, c.opened ? std::vector<std::string> { c.opened } : std::vector<std::string> {});
    }
}

// The exact theme colour isn't pinned down here, only that a hex value replaces the name aqua.
TEST(AboutLinks, AquaLinksTakeTheThemeLinkColour)
{
    std::string themed = AboutBlockController::ThemedLinks("a <color=aqua>one</color> b <color=aqua>two</color>");
    EXPECT_EQ(themed.find("aqua"), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(themed.rfind("a <color=#", 0), 0u);
    // The second link is checked apart from the first, so replacing just the first occurrence
    // would fail here.
    EXPECT_NE(themed.find("one</color> b <color=#"), std::string::npos);
    EXPECT_EQ(AboutBlockController::ThemedLinks("plain <color=red>x</color>"), "plain <color=red>x</color>");
}

// The limit counts bytes, not letters, and is passed as 25 to keep the samples short. Runs of
// empty lines leave no empty blocks, and an empty text gives no block at all.
TEST(AboutDetails, TextIsCutAtEmptyLinesAndLongParagraphsAtLineBreaks)
{
    struct SplitCase {
        std::string text;
        std::vector<std::string> blocks;
    };
    // In the ten-byte sample two lines joined by their break take 19 bytes, and a third would make
    // 29, so the block closes after two. In the last sample five words take 24 bytes and the sixth
    // would make 29, so the cut falls on the blank before ffff, and that blank is dropped.
    const SplitCase cases[] = {
        { "one", { "one" } },
        { "one\n\ntwo", { "one", "two" } },
        { "one\n\n\n\ntwo\nstill two\n\n", { "one", "two\nstill two" } },
        { "", {} },
        // Lines of ten bytes with a limit of 25: two lines to a block.
        { "aaaaaaaaa\nbbbbbbbbb\nccccccccc\nddddddddd", { "aaaaaaaaa\nbbbbbbbbb", "ccccccccc\nddddddddd" } },
        // No line break: cut at the last blank that fits.
        { "aaaa bbbb cccc dddd eeee ffff", { "aaaa bbbb cccc dddd eeee", "ffff" } },
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(AboutBlockManager::SplitIntoBlocks(c.text, 25), c.blocks) << c.text;

    // One unbroken word of two-byte letters is cut between letters, never
    // inside one, and nothing is lost.
    std::string word;
    // This makes 80 bytes without a blank or a line break, so neither of the gentler cuts applies.
    // As 25 is odd, a plain cut at the limit would split a letter; 24 bytes is the most that fits
    // in whole letters.
    for (int i = 0; i < 40; ++i)
        word += "é";
    std::vector<std::string> pieces = AboutBlockManager::SplitIntoBlocks(word, 25);
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_LE(piece.size(), 25u);
        EXPECT_EQ(piece.size() % 2, 0u) << "a letter was cut in two";
        joined += piece;
    }
    // The pieces are joined with nothing between them, so a cut inside a word may not drop or add
    // a byte.
    EXPECT_EQ(joined, word);
}

// A line break is kept or turned into a blank depending on the lines around it, so the samples
// come in contrasting kinds: prose that must flow, and titles, rules, lists and names that must
// not.
TEST(AboutDetails, HandWrappedParagraphsFlowButShortLinesListsAndRulesStay)
{
    // The sample is used twice, once alone and once between empty lines, to show that its
    // surroundings don't change how it flows.
    const std::string wrapped = "Permission is hereby granted, free of charge, to any person obtaining\n"
                                "a copy of this software and associated documentation files (the\n"
                                "\"Software\"), to deal in the Software without restriction.";
    struct ReflowCase {
        std::string text;
        std::string flowed;
    };
    // In the second sample the break after "AS IS", is joined because the sentence goes on, while
    // the one after KIND. stays because the sentence has ended. In the last sample the twenty
    // blanks before the title survive, though the paragraph above loses its leading blank and its
    // double ones.
    const ReflowCase cases[] = {
        { wrapped, "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and "
                   "associated documentation files (the \"Software\"), to deal in the Software without restriction." },
        // One clause to a line: a line going on with the sentence joins it.
        { "Permission is hereby granted, free of charge,\nto any person obtaining a copy\nof this software\n"
          "(the \"Software\"),\nto deal in it, subject to the following conditions:\n\n"
          "THE SOFTWARE IS PROVIDED \"AS IS\",\nWITHOUT WARRANTY OF ANY KIND.\nIN NO EVENT",
          "Permission is hereby granted, free of charge, to any person obtaining a copy of this software (the \"Software\"), "
          "to deal in it, subject to the following conditions:\n\n"
          "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND.\nIN NO EVENT" },
        // Copyright holders, one to a line.
        { "Copyright:\n1997-2023 Sam Lantinga\n2012 Raspberry Pi Foundation", "Copyright:\n1997-2023 Sam Lantinga\n2012 Raspberry Pi Foundation" },
        // A title between rules, and list entries, keep their lines.
        { "--------------------------------------------------------------\nSIL OPEN FONT LICENSE Version 1.1 - 26 February 2007 and more words\n"
          "--------------------------------------------------------------",
          "--------------------------------------------------------------\nSIL OPEN FONT LICENSE Version 1.1 - 26 February 2007 and more words\n"
          "--------------------------------------------------------------" },
        { "The conditions are the following ones, and they are listed below:\n"
          "(a) You must give any other recipients of the Work a copy of this License;\n"
          "(b) You must cause any modified files to carry prominent notices stating",
          "The conditions are the following ones, and they are listed below:\n"
          "(a) You must give any other recipients of the Work a copy of this License;\n"
          "(b) You must cause any modified files to carry prominent notices stating" },
        // Empty lines between paragraphs, and at both ends, stay.
        { "\n" + wrapped + "\n\n\nshort\n", "\nPermission is hereby granted, free of charge, to any person obtaining a copy of this "
          "software and associated documentation files (the \"Software\"), to deal in the Software without restriction.\n\n\nshort\n" },
        { "", "" },
        // Spacing justified by hand collapses in a flowed paragraph, and only there.
        { " The FreeType  Project is distributed in  several archive packages; some of\nthem  may contain more.\n"
          "                    The FreeType Project LICENSE",
          "The FreeType Project is distributed in several archive packages; some of them may contain more.\n"
          "                    The FreeType Project LICENSE" },
    };
    for (const ReflowCase& c : cases)
        EXPECT_EQ(AboutBlockManager::Reflow(c.text), c.flowed) << c.text;
}

TEST(AboutDetails, EveryBlockOfALongLicenceStaysSmall)
{
    // One line is 60 bytes with its break, so a paragraph is 2,400 bytes plus an empty line, and
    // the whole text is 72,030 bytes.
    std::string licence;
    for (int paragraph = 0; paragraph < 30; ++paragraph) {
        for (int line = 0; line < 40; ++line)
            licence += "Permission is hereby granted, free of charge, to any person\n";
        licence += "\n";
    }
    std::vector<std::string> blocks = AboutBlockManager::SplitIntoBlocks(licence);
    // There are thirty paragraphs, so more than thirty blocks means that long paragraphs were cut
    // as well, not just separated at the empty lines.
    EXPECT_GT(blocks.size(), 30u);
    std::size_t kept = 0;
    for (const std::string& block : blocks) {
        EXPECT_LE(block.size(), AboutBlockManager::MAX_BLOCK_BYTES);
        // The sum is held against the source length below, allowing two bytes for each block: a
        // gap between paragraphs is two line breaks, and a cut at a line break drops one.
        kept += block.size();
    }
    // Only the breaks between blocks are gone.
    EXPECT_GT(kept + 2 * blocks.size(), licence.size() - 2);
}

}
