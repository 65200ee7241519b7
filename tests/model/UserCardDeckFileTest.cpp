// Deck files of user cards: what a written file reads back as, the files that
// are refused (with the line and the reason, and the store left as it was),
// the size limit, and the command-line actions.
#include "ModelTestSupport.h"

#include "model/UserCardDeckFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using Problem = UserCardDeckFile::Problem;

// Gives each test a directory of its own and a way to put files in it. The tests go through the
// installed preferences, so one that installs another store has to put prefs back before that
// store goes out of scope.
class UserCardDeckFileTest : public modeltest::ServicesFixture {
protected:
    UserCardDeckFileTest()
    {
        // The test's name is part of the path, so tests running side by side do not write into
        // each other's files.
        dir = fs::temp_directory_path() / ("halcyra-deck-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                                           + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~UserCardDeckFileTest() override
    {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::string WriteFile(const std::string& name, const std::string& text)
    {
        std::string path = (dir / name).string();
        // Binary mode keeps line ends and odd bytes exactly as given. The stream is a temporary,
        // so the file is written out and closed before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path dir;
};

const std::string HEADER = "halcyra-user-cards\t1\n";

TEST_F(UserCardDeckFileTest, ExportThenImportIntoAnEmptyStoreGivesBackTheSameCards)
{
    // Texts that need escaping, other scripts, an empty field, both switches,
    // a year no match deals and the largest year.
    StoreUserCard(0, "Grandma is born\tin Lyon", 1931, false, "pacifier", "Family");
    StoreUserCard(1, "Line one\nline two\r, a \\ backslash", 2035, true, "book", "");
    StoreUserCard(2, "我们搬到北京", 2001, true, "kingdom", "家庭 #1");
    StoreUserCard(3, "", 9999, false, "adn", "# not a comment");
    // Longer than the list shows: the file keeps them whole.
    StoreUserCard(4, std::string(UserCardDeckFile::MAX_DESCRIPTION_LENGTH, 'd'), 1900, true, "book",
                  std::string(UserCardDeckFile::MAX_SUBCATEGORY_LENGTH, 's'));
    UserCardStore::StoreCounts();
    std::vector<UserCardRecord> before = UserCardDeckFile::ReadFromPreferences();
    ASSERT_EQ(before.size(), 5u);
    // Makes sure the longest description was not shortened on the way out of the store; otherwise
    // a cut text would later compare equal to itself.
    EXPECT_EQ(before[4].description.size(), UserCardDeckFile::MAX_DESCRIPTION_LENGTH);

    std::string path = (dir / "cards.tsv").string();
    std::string error;
    // The result is the number of cards written.
    ASSERT_EQ(UserCardDeckFile::ExportFile(path, error), 5) << error;
    // The name with .part must not be left over once the export has succeeded.
    EXPECT_FALSE(fs::exists(path + ".part"));

    // A second, empty store takes the import while prefs keeps the original cards, so the two can
    // be compared at the end.
    modeltest::TransactionCheckingPreferences fresh;
    engine::Services::InstallPrefs(&fresh);
    UserCardDeckFile::ReadResult result = UserCardDeckFile::ImportFile(path);
    ASSERT_TRUE(result.Ok()) << result.line << ": " << result.message;
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(UserCardDeckFile::ReadFromPreferences(), before);
    // Compares the stores entry by entry, not just the cards read from them, so a missing or
    // additional key would show as well.
    EXPECT_EQ(fresh.Entries(), prefs.Entries());
    engine::Services::InstallPrefs(&prefs);
}

TEST_F(UserCardDeckFileTest, ImportAppendsAfterTheStoredCardsInOneTransaction)
{
    StoreUserCard(0, "Mine", 1990);
    // The fields are year, icon, subcategory, description and switch. The second card's two tabs
    // in a row are an empty subcategory, which is allowed.
    std::string path = WriteFile("deck.tsv", HEADER + "1969\tmoonlanding\tSpace\tMen walk on the Moon\tyes\n"
                                                      "1492\tcaravel\t\tA ship reaches America\tno\n");
    // Switched on only after the test has stored its own card, so that setup write is not held to
    // the check.
    prefs.checking = true;
    int transactionsBefore = prefs.outerTransactions;
    ASSERT_TRUE(UserCardDeckFile::ImportFile(path).Ok());
    // One outermost transaction for both cards: the import is stored as a whole or not at all. The
    // number is compared with the one before, as setting up may have used transactions too.
    EXPECT_EQ(prefs.outerTransactions, transactionsBefore + 1);

    std::vector<UserCardRecord> cards = UserCardDeckFile::ReadFromPreferences();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].description, "Mine");
    EXPECT_EQ(cards[1], (UserCardRecord { 1969, "moonlanding", "Space", "Men walk on the Moon", true }));
    EXPECT_EQ(cards[2], (UserCardRecord { 1492, "caravel", "", "A ship reaches America", false }));
}

TEST_F(UserCardDeckFileTest, ReadsWhatTextEditorsAndSpreadsheetsWrite)
{
    // A byte order mark, Windows line ends, comments, blank lines, no final
    // line end, and an empty icon (the default one).
    std::string text = "\xEF\xBB\xBFhalcyra-user-cards\t1\r\n# from the class\r\n\r\n"
                       "1815\tcannon\tWar\tWaterloo\tyes\r\n   \r\n1066\t\tWar\tHastings\tno";
    // Parse works on the text alone; no file is read here.
    UserCardDeckFile::ReadResult result = UserCardDeckFile::Parse(text);
    ASSERT_TRUE(result.Ok()) << result.message;
    // The line of three spaces counts as blank, and the last card counts although no line end
    // follows it.
    ASSERT_EQ(result.cards.size(), 2u);
    EXPECT_EQ(result.cards[0], (UserCardRecord { 1815, "cannon", "War", "Waterloo", true }));
    EXPECT_EQ(result.cards[1], (UserCardRecord { 1066, "adn", "War", "Hastings", false }));

    // A file with the header only is an empty deck.
    result = UserCardDeckFile::Parse(HEADER);
    EXPECT_TRUE(result.Ok());
    EXPECT_TRUE(result.cards.empty());
}

TEST_F(UserCardDeckFileTest, AnUnknownIconTakesTheDefaultWithAWarning)
{
    UserCardDeckFile::ReadResult result
        = UserCardDeckFile::Parse(HEADER + "1900\tbook\tA\tFine\tyes\n1901\tunicorn\tA\tOdd\tyes\n");
    // A warning does not make the result a failure: the card is kept and only its icon is
    // replaced.
    ASSERT_TRUE(result.Ok());
    ASSERT_EQ(result.cards.size(), 2u);
    EXPECT_EQ(result.cards[1].iconName, "adn");
    ASSERT_EQ(result.warnings.size(), 1u);
    // Lines are counted from 1 with the header included: header 1, book 2, unicorn 3.
    EXPECT_EQ(result.warnings[0].line, 3);
    EXPECT_NE(result.warnings[0].message.find("unicorn"), std::string::npos);
}

// A text to refuse and how it should be reported: the kind of problem, the line counted from 1,
// and a piece of the message. For a wrong value that piece is often the value itself.
struct BadDeck {
    const char* name;
    std::string text;
    Problem problem;
    int line;
    const char* inMessage;
};

TEST_F(UserCardDeckFileTest, ABadFileIsRefusedAtItsFirstBadLineAndTheStoreStaysAsItWas)
{
    // A line without fault, put before the bad one in some cases so that the reported line has to
    // move with it: header, one good line, then the bad one gives 3.
    const std::string good = "1900\tbook\tA\tFine\tyes\n";
    // Most cases break one thing and sit close to a limit: 301 characters against 300, 81 against
    // 80, the years 0 and 10000 against 1 to 9999. A year of twenty digits still counts as out of
    // range, not as no number. The tab after a backslash still ends the field, so that escape is
    // cut off. In the Latin-1 header the version is no number either, but the encoding is what
    // gets reported.
    const BadDeck cases[] = {
        { "empty file", "", Problem::NotADeck, 1, "empty" },
        { "no header", good, Problem::NotADeck, 1, "first line" },
        { "version is no number", "halcyra-user-cards\tone\n", Problem::NotADeck, 1, "\"one\"" },
        { "newer version", "halcyra-user-cards\t2\n" + good, Problem::NewerVersion, 1, "version 2" },
        { "missing field", HEADER + good + "1901\tbook\tA\tNo switch\n", Problem::MissingField, 3, "selected" },
        { "only a year", HEADER + "1901\n", Problem::MissingField, 2, "icon" },
        { "extra field", HEADER + good + good + "1901\tbook\tA\tB\tyes\tC\n", Problem::ExtraField, 4, "6 fields" },
        { "year is no number", HEADER + "19x0\tbook\tA\tB\tyes\n", Problem::BadYear, 2, "\"19x0\"" },
        { "empty year", HEADER + "\tbook\tA\tB\tyes\n", Problem::BadYear, 2, "not a whole number" },
        { "year with a sign", HEADER + "+1900\tbook\tA\tB\tyes\n", Problem::BadYear, 2, "+1900" },
        { "year zero", HEADER + "0\tbook\tA\tB\tyes\n", Problem::YearOutOfRange, 2, "1 to 9999" },
        { "year too large", HEADER + "10000\tbook\tA\tB\tyes\n", Problem::YearOutOfRange, 2, "10000" },
        { "year beyond any int", HEADER + "99999999999999999999\tbook\tA\tB\tyes\n", Problem::YearOutOfRange, 2,
          "outside" },
        { "switch neither yes nor no", HEADER + "1900\tbook\tA\tB\tYes\n", Problem::BadSelected, 2, "\"Yes\"" },
        { "unknown escape", HEADER + "1900\tbook\tA\tC:\\path\tyes\n", Problem::BadEscape, 2, "backslash" },
        { "escape cut off", HEADER + "1900\tbook\tA\\\tB\tyes\n", Problem::BadEscape, 2, "backslash" },
        { "description too long", HEADER + "1900\tbook\tA\t" + std::string(301, 'x') + "\tyes\n",
          Problem::DescriptionTooLong, 2, "300" },
        { "subcategory too long", HEADER + "1900\tbook\t" + std::string(81, 'x') + "\tB\tyes\n",
          Problem::SubcategoryTooLong, 2, "80" },
        { "stray continuation byte", HEADER + good + "1900\tbook\tA\t\x80\tyes\n", Problem::InvalidUtf8, 3, "UTF-8" },
        { "overlong slash", HEADER + "1900\tbook\tA\t\xC0\xAF\tyes\n", Problem::InvalidUtf8, 2, "UTF-8" },
        { "surrogate", HEADER + "1900\tbook\tA\t\xED\xA0\x80\tyes\n", Problem::InvalidUtf8, 2, "UTF-8" },
        { "sequence cut off", HEADER + "1900\tbook\tA\t\xE4\xB8\tyes\n", Problem::InvalidUtf8, 2, "UTF-8" },
        { "Latin-1 header", "halcyra-user-cards\t1\xE9\n", Problem::InvalidUtf8, 1, "UTF-8" },
    };
    // With a card already stored, an import that cleared the store before failing would be
    // noticed, as would one that added something.
    StoreUserCard(0, "Already here", 1950, false, "tv", "Mine");
    const auto before = prefs.Entries();
    for (const BadDeck& bad : cases) {
        SCOPED_TRACE(bad.name);
        std::string path = WriteFile("bad.tsv", bad.text);
        UserCardDeckFile::ReadResult result = UserCardDeckFile::ImportFile(path);
        EXPECT_EQ(result.problem, bad.problem);
        EXPECT_EQ(result.line, bad.line);
        EXPECT_NE(result.message.find(bad.inMessage), std::string::npos) << result.message;
        // Holds also where good lines come before the bad one: cards already read are not handed
        // out with a failure.
        EXPECT_TRUE(result.cards.empty());
        EXPECT_EQ(prefs.Entries(), before);
    }
}

TEST_F(UserCardDeckFileTest, AFileOverTheSizeLimitIsRefusedUnread)
{
    StoreUserCard(0, "Already here", 1950);
    const auto before = prefs.Entries();
    // Valid all the way through, only too long.
    std::string line = "1900\tbook\tA\tFine\tyes\n";
    std::string text = HEADER;
    // Adds whole lines until the text is past the limit, so the size is the only thing wrong with
    // it.
    while (text.size() <= UserCardDeckFile::MAX_FILE_BYTES)
        text += line;
    std::string path = WriteFile("big.tsv", text);
    UserCardDeckFile::ReadResult result = UserCardDeckFile::ImportFile(path);
    EXPECT_EQ(result.problem, Problem::TooLarge);
    EXPECT_EQ(result.line, 0);
    EXPECT_EQ(prefs.Entries(), before);

    // Right at the limit it is read.
    text.resize(UserCardDeckFile::MAX_FILE_BYTES);
    // Cutting at the limit may leave half a line, which would be refused as a bad card. Going back
    // to the last line end drops at most 20 bytes, as a line has 21.
    text.resize(text.rfind('\n') + 1);
    EXPECT_TRUE(UserCardDeckFile::Parse(text).Ok());
}

TEST_F(UserCardDeckFileTest, BrokenStoredCardsAreWrittenAsTheListShowsThem)
{
    // A year stored as text and an icon the game does not have.
    StoreUserCard(0, "Broken", 1900, true, "unicorn", "X");
    // Written over the year that was just stored, so the key is there but holds no number.
    prefs.SetString(Card::GetUserCardKeyYear(0), "nineteen hundred");
    std::vector<UserCardRecord> cards = UserCardDeckFile::ReadFromPreferences();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].iconName, "adn");
    // The exact year does not matter here, but below 1 the written deck would be refused when it
    // is read again.
    EXPECT_GE(cards[0].year, 1);
    // Whatever state the store is in, an export must give a file that can be imported.
    EXPECT_TRUE(UserCardDeckFile::Parse(UserCardDeckFile::Write(cards)).Ok());
}

TEST_F(UserCardDeckFileTest, CommandLineActionsReportWhatTheyDid)
{
    StoreUserCard(0, "One", 1900);
    // Results go to one stream and problems to the other, and the returned number is 0 for success
    // and 1 for failure. Both streams keep what they were given, so they are emptied before a text
    // is compared afresh.
    std::ostringstream out, err;
    std::string exported = (dir / "out.tsv").string();
    EXPECT_EQ(UserCardDeckFile::RunExportCommand(exported, out, err), 0);
    EXPECT_EQ(out.str(), "Exported 1 user card to " + exported + "\n");

    // The same file again adds nothing: its card is there already.
    out.str("");
    EXPECT_EQ(UserCardDeckFile::RunImportCommand(exported, out, err), 0);
    EXPECT_EQ(out.str(), "Imported 0 user cards from " + exported + "; 1 was stored already\n");
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 1);
    out.str("");
    // The first line repeats the card stored above and the second is new, so one is imported and
    // one is reported as stored already.
    std::string more = WriteFile("more.tsv", HEADER + "1900\tadn\tFamily\tOne\tyes\n1901\tbook\tA\tTwo\tyes\n");
    EXPECT_EQ(UserCardDeckFile::RunImportCommand(more, out, err), 0);
    EXPECT_EQ(out.str(), "Imported 1 user card from " + more + "; 1 was stored already\n");
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 2);

    out.str("");
    std::string bad = WriteFile("bad.tsv", HEADER + "1900\tunicorn\tA\tB\tyes\n1900\tbook\tA\tB\tmaybe\n");
    EXPECT_EQ(UserCardDeckFile::RunImportCommand(bad, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(bad + ":2: warning: unknown icon"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(bad + ":3: the last field must be"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("nothing was imported"), std::string::npos);
    EXPECT_EQ(Card::GetNumUserCardsFromPreferences(), 2);

    // A store that keeps nothing would take the cards and forget them.
    engine::MemoryPreferences forgetful(engine::MemoryPreferences::Lasting::No);
    engine::Services::InstallPrefs(&forgetful);
    err.str("");
    EXPECT_EQ(UserCardDeckFile::RunImportCommand(exported, out, err), 1);
    EXPECT_NE(err.str().find("cannot be written"), std::string::npos) << err.str();
    EXPECT_TRUE(forgetful.Entries().empty());
    engine::Services::InstallPrefs(&prefs);

    err.str("");
    EXPECT_EQ(UserCardDeckFile::RunImportCommand((dir / "missing.tsv").string(), out, err), 1);
    EXPECT_NE(err.str().find("cannot be read"), std::string::npos) << err.str();
    // The directories on the way are missing, and the export fails rather than creating them.
    EXPECT_EQ(UserCardDeckFile::RunExportCommand((dir / "no" / "such" / "dir.tsv").string(), out, err), 1);
}

TEST_F(UserCardDeckFileTest, ExportNamesNeverOverwriteAnEarlierFile)
{
    // Fixes the clock so that the date in the name is known: month 3 and day 7 are written as 03
    // and 07.
    device.now = { 2026, 3, 7, 10, 0, 0 };
    std::string first = UserCardDeckFile::NewExportPath(dir.string());
    EXPECT_EQ(fs::path(first).filename(), "halcyra-cards-2026-03-07.tsv");
    // The next name depends on what lies in the directory, so the first file has to exist before
    // asking again. The second name of the day then ends in -2.
    WriteFile("halcyra-cards-2026-03-07.tsv", HEADER);
    EXPECT_EQ(fs::path(UserCardDeckFile::NewExportPath(dir.string())).filename(), "halcyra-cards-2026-03-07-2.tsv");
}

}
