// Deck files: a whole set of user cards as one plain UTF-8 text, so a teacher
// can hand a class the same cards. Reading checks every line before anything
// is stored; importing appends all the cards in one store transaction or none.
//
// The format (version 1), one record a line, "\n" or "\r\n" line ends:
//
//   halcyra-user-cards<TAB>1
//   # any line starting with "#" is a comment; blank lines are skipped
//   <year><TAB><icon><TAB><subcategory><TAB><description><TAB><yes|no>
//
// The year is a decimal integer from 1 to UserCardStore::MAX_YEAR; the icon
// one of the CardIcon names (empty means the default icon; an unknown name is
// read as the default icon with a warning); the last field says whether the
// card may be dealt. Inside the two texts a tab, a line break, a carriage
// return and a backslash are written "\t", "\n", "\r" and "\\".
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// One card as the file holds it.
struct UserCardRecord {
    int year = 1;
    std::string iconName;
    std::string subcategory;
    std::string description;
    bool selectedForPlay = true;

    bool operator==(const UserCardRecord&) const = default;
};

class UserCardDeckFile {
public:
    static constexpr std::string_view MAGIC = "halcyra-user-cards";
    static constexpr int FORMAT_VERSION = 1;
    static constexpr std::string_view FILE_EXTENSION = ".tsv";
    static constexpr std::string_view MIME_TYPE = "text/tab-separated-values";
    // Files above this size are refused before they are read.
    static constexpr std::size_t MAX_FILE_BYTES = 8 * 1024 * 1024;
    // Longest texts, in code points; the editor's inputs use the same limits.
    // The list shows less of them (Card::USERCARD_DESCRIPTION_MAX_LENGTH), but
    // the store keeps them whole.
    static constexpr std::size_t MAX_DESCRIPTION_LENGTH = 300;
    static constexpr std::size_t MAX_SUBCATEGORY_LENGTH = 80;

    // Why a file was refused.
    enum class Problem {
        None,
        TooLarge,          // the file passes MAX_FILE_BYTES
        Unreadable,        // the file cannot be opened or read
        NotADeck,          // the first line is not the header
        NewerVersion,      // written by a newer game
        InvalidUtf8,       // a line holds bytes that are not UTF-8
        MissingField,      // fewer than five fields
        ExtraField,        // more than five fields
        BadYear,           // the year is not a whole number
        YearOutOfRange,    // the year lies outside 1 … MAX_YEAR
        BadSelected,       // the last field is neither "yes" nor "no"
        BadEscape,         // a backslash not followed by t, n, r or backslash
        DescriptionTooLong,
        SubcategoryTooLong,
    };

    // A line that was read with a fallback.
    struct Warning {
        int line = 0;
        std::string message;
    };

    struct ReadResult {
        std::vector<UserCardRecord> cards;
        std::vector<Warning> warnings;
        Problem problem = Problem::None;
        // Line of the problem, counting from 1; 0 for the whole file.
        int line = 0;
        // One English line saying what is wrong, for logs and the console.
        std::string message;
        // Of the cards read, how many an import added; the others were
        // stored already (the same fields).
        int added = 0;
        int AlreadyThere() const { return static_cast<int>(cards.size()) - added; }

        bool Ok() const { return problem == Problem::None; }
    };

    // Checks and reads a whole deck text.
    static ReadResult Parse(std::string_view text);
    // The deck text of the given cards.
    static std::string Write(const std::vector<UserCardRecord>& cards);

    // Every stored user card as the list shows it (a broken card with the
    // same fallbacks), in index order.
    static std::vector<UserCardRecord> ReadFromPreferences();
    // Appends the cards not stored yet after the stored ones, in one
    // transaction; returns how many it added.
    static int AppendToPreferences(const std::vector<UserCardRecord>& cards);

    // Reads a file (refusing one above MAX_FILE_BYTES unread) and, when all of
    // it is good, appends its cards to the store. The store is untouched when
    // anything is wrong.
    static ReadResult ImportFile(const std::string& path);
    // The same for a deck already in memory (a file the browser handed over).
    static ReadResult ImportText(std::string_view text);
    // Writes every stored card to `path`, through a temporary file of a
    // name no other file has, next to it, renamed into place, so a failed
    // write never leaves half a deck nor touches another file. A `path` that
    // is there and is not a regular file (a device, a link, a folder) is
    // refused. Temporary files a killed export left next to `path` go.
    // Returns the number of cards written, or nothing with `error` set.
    static std::optional<int> ExportFile(const std::string& path, std::string& error);

    // The command-line actions (`--export-user-cards FILE`,
    // `--import-user-cards FILE`): one line of what was done on `out`,
    // warnings and the refusal ("FILE:LINE: reason") on `err`. Return the
    // process's exit status: 0 done, 1 refused or failed.
    static int RunExportCommand(const std::string& path, std::ostream& out, std::ostream& err);
    static int RunImportCommand(const std::string& path, std::ostream& out, std::ostream& err);

    // The command-line import waits this long for a store another program
    // holds, in every journal mode.
    static constexpr int IMPORT_LOCK_WAIT_MS = 3000;

    // A file name in `dir` that does not exist yet:
    // "halcyra-cards-YYYY-MM-DD.tsv", then "-2", "-3", … on the same day.
    static std::string NewExportPath(const std::string& dir);
    // The n-th name of today's export: "halcyra-cards-YYYY-MM-DD.tsv" for
    // n = 1, then "halcyra-cards-YYYY-MM-DD-n.tsv".
    static std::string ExportFileName(int n = 1);

private:
    // What a temporary export file's name adds to the target's.
    static constexpr std::string_view TEMPORARY_MARK = ".halcyra-part-";
    static void RemoveTemporaryFiles(const std::string& path);
    static ReadResult Refuse(Problem problem, int line, std::string message);
};
