// Parsing of the tab-separated catalogue tables: bad lines are skipped with a
// log line, good lines around them survive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "model/catalogue/CatalogueData.h"

namespace {

// Collects each log line written during a test, so a case can check that a bad line was reported
// and that good input stayed silent.
class CatalogueDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink receives a view, so emplace_back builds a string of its own from it; the text
        // stays readable after the logging call has returned.
        engine::SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture. It has to be replaced before the fixture is
    // destroyed, or a later log line would write into a dead vector.
    void TearDown() override { engine::SetLogSink({}); }

    std::vector<std::string> logLines;
};

}  // namespace

TEST_F(CatalogueDataTest, ParsesColumnsAndSkipsHeader) {
    std::vector<CatalogueRecord> records;
    ParseCatalogueText("year\ticon\tcategory\tsubcategory\ten\tes\tfr\tzhHans\n"
                       "1989\tberlinwall\tWarAndPeace\tColdWar\tThe Berlin Wall falls\tCae el muro\tLe mur tombe\t柏林墙倒塌\n",
                       "fixture", records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].year, 1989);
    EXPECT_EQ(records[0].icon, "berlinwall");
    EXPECT_EQ(records[0].category, "WarAndPeace");
    EXPECT_EQ(records[0].subcategory, "ColdWar");
    EXPECT_EQ(records[0].description[0], "The Berlin Wall falls");
    EXPECT_EQ(records[0].description[1], "Cae el muro");
    EXPECT_EQ(records[0].description[2], "Le mur tombe");
    EXPECT_EQ(records[0].description[3], "柏林墙倒塌");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(CatalogueDataTest, MalformedLinesAreLoggedAndSkipped) {
    struct Case {
        std::string line;
        bool kept;
    };
    // One column more than the year, icon, category, subcategory and every language's text.
    const std::string tooMany = std::string("1912\ttitanic\tScienceTechnology\tCatastrophe\tThe RMS Titanic sinks") +
                                std::string(CATALOGUE_LANGUAGE_COUNT, '\t') + "extra";
    // The first five columns must be filled and the year must be a number that fits; the
    // translations may be empty or missing. With four languages a full line has eight columns, and
    // tooMany has nine: five fields, then four tabs, the last followed by "extra".
    const Case cases[] = {
        {"1912\ttitanic\tScienceTechnology\tCatastrophe\tThe RMS Titanic sinks\t\t\t", true},
        // An editor that strips trailing tabs leaves the translations empty, not the record lost.
        {"1912\ttitanic\tScienceTechnology\tCatastrophe\tThe RMS Titanic sinks", true},
        {"1912\ttitanic\tScienceTechnology\tCatastrophe\tThe RMS Titanic sinks\t\t\t\r", true},
        {"19x2\ttitanic\tScienceTechnology\tCatastrophe\tThe RMS Titanic sinks\t\t\t", false},
        {"\ttitanic\tScienceTechnology\tCatastrophe\tThe RMS Titanic sinks\t\t\t", false},
        {"99999999999\ttitanic\tScienceTechnology\tCatastrophe\tThe RMS Titanic sinks\t\t\t", false},
        {"1912\ttitanic\tScienceTechnology\tCatastrophe", false},
        {"1912\ttitanic\tScienceTechnology\tCatastrophe\t\tes\tfr\tzh", false},
        {"1912\t\tScienceTechnology\tCatastrophe\tThe RMS Titanic sinks\t\t\t", false},
        {tooMany, false},
        {"just some text", false},
    };
    for (const Case& c : cases) {
        // One fixture serves all the cases, so a message left from the previous case would be
        // counted in this one.
        logLines.clear();
        std::vector<CatalogueRecord> records;
        // The line under test stands between the header and a good line. A kept line gives two
        // records and a skipped one gives one, and the last record is 1989 either way.
        std::string text = std::string("header\n") + c.line + "\n1989\tberlinwall\tWarAndPeace\tColdWar\tThe Berlin Wall falls\n";
        ParseCatalogueText(text, "fixture", records);
        SCOPED_TRACE(c.line);
        ASSERT_EQ(records.size(), c.kept ? 2u : 1u);
        EXPECT_EQ(records.back().year, 1989);
        if (c.kept) {
            EXPECT_EQ(records[0].description[0], "The RMS Titanic sinks");
            EXPECT_EQ(records[0].description[3], "");
            EXPECT_TRUE(logLines.empty());
        } else {
            ASSERT_EQ(logLines.size(), 1u);
            EXPECT_NE(logLines[0].find("fixture line 2"), std::string::npos) << logLines[0];
        }
    }
}

// One vector collects from three calls, so a stray record from any of them shows in the final
// check. Blank lines give neither a record nor a message.
TEST_F(CatalogueDataTest, EmptyTextAndByteOrderMarkAreHarmless) {
    std::vector<CatalogueRecord> records;
    ParseCatalogueText("", "fixture", records);
    ParseCatalogueText("\xEF\xBB\xBFheader only", "fixture", records);
    ParseCatalogueText("header\n\n\n", "fixture", records);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(logLines.empty());
}
