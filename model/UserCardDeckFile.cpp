// Reading, writing, importing and exporting deck files of user cards.
#include "model/UserCardDeckFile.h"

#include "engine/Preferences.h"
#include "engine/Services.h"
#include "engine/resources/WholeFile.h"
#include "model/Card.h"
#include "model/CardIcon.h"
#include "model/UserCardStore.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Converts between the stored user cards and a tab-separated deck text, and moves that text to and
// from files. An import reads the file, checks it with Parse and hands the cards to UserCardStore
// after the last line has passed, so a refused deck adds nothing. An export goes the other way:
// ReadFromPreferences collects records, Write turns them into text, and ExportFile puts that text
// in place through a temporary file. The two command-line actions wrap these paths with messages,
// exit codes and waiting for a busy store. The state they share is the preferences store; the
// functions here keep none of their own between calls.
constexpr int FIELD_COUNT = 5;
// How long the command-line import waits for a busy store, in tenths of a second.
constexpr int SAVE_WAIT_STEPS = 30;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        // The cast matters because char may be signed: a byte such as 0xC3 would then be negative
        // and pass the c < 0x80 test as ASCII.
        auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
        unsigned char c = byte(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        char32_t cp;
        // The high bits of the lead byte give the length, and the remaining bits are the top of
        // the code point. A stray continuation byte (10xxxxxx) or a byte from 0xF8 up matches no
        // branch and is refused.
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below would
        // read past the view.
        if (i + length > s.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: for C3 A9, cp starts as 3 and becomes (3 << 6)
            // | 0x29 = 0xE9.
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // Indexed by sequence length, the lowest code point that needs that many bytes. C0 AF
        // decodes to 0x2F, below the 0x80 a two-byte form must reach, so it is refused as
        // overlong.
        static constexpr char32_t SMALLEST[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (cp < SMALLEST[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Counts characters rather than bytes, so that the text limits treat all scripts alike: "é" takes
// two bytes and counts as one.
size_t CodePoints(std::string_view s)
{
    // Only called on valid UTF-8: every byte that is not a continuation starts one.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Keeps a text inside one field of one line. The backslash has to be escaped as well, or a text
// that holds a backslash followed by n would come back as a line break.
std::string Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

// Undoes Escape in one pass from left to right, so two backslashes and an n give a backslash and
// an n, not a line break. On false, out holds the part decoded so far and must not be used.
bool Unescape(std::string_view field, std::string& out)
{
    out.clear();
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end of the field
        // has none and is an error.
        if (++i >= field.size())
            return false;
        switch (field[i]) {
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default: return false;
        }
    }
    return true;
}

// Keeps empty fields, so n tabs give n + 1 fields and an empty line gives one empty field; the
// result is never empty. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Shortens a field for an error message: 40 bytes are shown whole, and a longer field ends in an
// ellipsis.
std::string Quoted(std::string_view text)
{
    constexpr size_t SHOWN = 40;
    std::string shown(text.substr(0, SHOWN));
    return "\"" + shown + (text.size() > SHOWN ? "…" : "") + "\"";
}

}

// Builds a result with no cards and an added count of 0, so a caller that looks at a refused
// result finds nothing to store.
UserCardDeckFile::ReadResult UserCardDeckFile::Refuse(Problem problem, int line, std::string message)
{
    ReadResult result;
    result.problem = problem;
    result.line = line;
    result.message = std::move(message);
    return result;
}

UserCardDeckFile::ReadResult UserCardDeckFile::Parse(std::string_view text)
{
    // Checked here as well as in ImportFile, because ImportText comes straight to Parse and a file
    // can grow between the size query and the read.
    if (text.size() > MAX_FILE_BYTES)
        return Refuse(Problem::TooLarge, 0,
                      "the file is larger than " + std::to_string(MAX_FILE_BYTES / (1024 * 1024)) + " MiB");
    // A byte order mark from a text editor is no part of the header.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    ReadResult result;
    // A refusal keeps the warnings of the lines before it.
    auto refuse = [&result](Problem problem, int line, std::string message) {
        // Only the warnings move over. The cards read before the bad line stay behind in result
        // and are dropped with it.
        ReadResult refused = Refuse(problem, line, std::move(message));
        refused.warnings = std::move(result.warnings);
        return refused;
    };
    int lineNumber = 0;
    bool headerSeen = false;
    size_t pos = 0;
    // Declared outside the loop so that their buffers are reused from card to card; Unescape
    // clears them first.
    std::string description, subcategory;
    while (pos < text.size()) {
        // A line break at the end of the text starts no further line: after "a\n" pos equals the
        // size and the loop ends. A last line without a break is read as well.
        size_t end = text.find('\n', pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Checked line by line so that the message can name the line; comments are checked too.
        // Splitting at '\n' first cannot cut a character, as the bytes of a multi-byte sequence
        // are all 0x80 or above.
        if (!IsValidUtf8(line))
            return refuse(Problem::InvalidUtf8, lineNumber, "the line is not valid UTF-8 text");

        // 1. The header: the magic word and the format version.
        if (!headerSeen) {
            // The header has to be the very first line. This comes before the skipping of comments
            // and blank lines, so one of those above the header is refused.
            std::vector<std::string_view> fields = SplitTabs(line);
            if (fields.size() != 2 || fields[0] != MAGIC)
                return refuse(Problem::NotADeck, lineNumber,
                              "the first line must be \"" + std::string(MAGIC) + "\", a tab and the format version");
            int version = 0;
            auto [ptr, ec] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), version);
            // from_chars stops at the first character that is no digit, so the end pointer is
            // compared too: "1a" parses as 1 but stops early and is refused.
            if (ec != std::errc() || ptr != fields[1].data() + fields[1].size() || version < 1)
                return refuse(Problem::NotADeck, lineNumber, "the format version " + Quoted(fields[1]) + " is not a number");
            if (version > FORMAT_VERSION)
                return refuse(Problem::NewerVersion, lineNumber,
                              "format version " + std::to_string(version) + " is newer than this game reads ("
                                  + std::to_string(FORMAT_VERSION) + ")");
            headerSeen = true;
            continue;
        }
        // 2. Comments and blank lines.
        if (line.empty() || line.front() == '#' || line.find_first_not_of(" \t") == std::string_view::npos)
            continue;

        // 3. One card: five fields.
        std::vector<std::string_view> fields = SplitTabs(line);
        // SplitTabs gives at least one field, so the size is 1 to 4 here and indexes the name of
        // the first missing field: a line with two fields reports "subcategory".
        if (fields.size() < FIELD_COUNT) {
            static constexpr const char* NAMES[] = { "year", "icon", "subcategory", "description", "selected" };
            return refuse(Problem::MissingField, lineNumber,
                          "the " + std::string(NAMES[fields.size()]) + " field is missing (a card has "
                              + std::to_string(FIELD_COUNT) + " fields separated by tabs)");
        }
        if (fields.size() > FIELD_COUNT)
            return refuse(Problem::ExtraField, lineNumber,
                          "the line has " + std::to_string(fields.size()) + " fields instead of "
                              + std::to_string(FIELD_COUNT) + " (a tab inside a text is written \\t)");

        UserCardRecord card;
        std::string_view yearText = fields[0];
        // Parsed wider than the int it ends in, and an overflow still counts as a number: twenty
        // nines set result_out_of_range with the pointer at the end, which is reported as out of
        // range and not as "not a whole number".
        long long year = 0;
        auto [ptr, ec] = std::from_chars(yearText.data(), yearText.data() + yearText.size(), year);
        if (yearText.empty() || ptr != yearText.data() + yearText.size()
            || (ec != std::errc() && ec != std::errc::result_out_of_range))
            return refuse(Problem::BadYear, lineNumber, "the year " + Quoted(yearText) + " is not a whole number");
        if (ec == std::errc::result_out_of_range || year < UserCardStore::MIN_YEAR || year > UserCardStore::MAX_YEAR)
            return refuse(Problem::YearOutOfRange, lineNumber,
                          "the year " + std::string(yearText) + " lies outside "
                              + std::to_string(UserCardStore::MIN_YEAR) + " to "
                              + std::to_string(UserCardStore::MAX_YEAR));
        // The range check above leaves a value that fits an int.
        card.year = static_cast<int>(year);

        std::string_view icon = fields[1];
        // An empty icon is a valid way to ask for the default and gives no warning; an unknown
        // name gets the same icon with one. Neither refuses the deck.
        if (icon.empty() || CardIcon::IsIconName(icon)) {
            card.iconName = icon.empty() ? std::string(Card::DEFAULT_ICON) : std::string(icon);
        } else {
            card.iconName = std::string(Card::DEFAULT_ICON);
            result.warnings.push_back({ lineNumber, "unknown icon " + Quoted(icon) + ", the card gets the icon \""
                                                        + std::string(Card::DEFAULT_ICON) + "\"" });
        }

        if (!Unescape(fields[2], subcategory) || !Unescape(fields[3], description))
            return refuse(Problem::BadEscape, lineNumber,
                          "a backslash must be followed by t, n, r or another backslash");
        // Lengths are measured after unescaping, so a line break written as two characters counts
        // as one toward the limit.
        if (CodePoints(subcategory) > MAX_SUBCATEGORY_LENGTH)
            return refuse(Problem::SubcategoryTooLong, lineNumber,
                          "the subcategory is longer than " + std::to_string(MAX_SUBCATEGORY_LENGTH) + " characters");
        if (CodePoints(description) > MAX_DESCRIPTION_LENGTH)
            return refuse(Problem::DescriptionTooLong, lineNumber,
                          "the description is longer than " + std::to_string(MAX_DESCRIPTION_LENGTH) + " characters");
        card.subcategory = subcategory;
        card.description = description;

        // Compared exactly: "Yes" or a "no" with a blank after it is refused.
        if (fields[4] != "yes" && fields[4] != "no")
            return refuse(Problem::BadSelected, lineNumber,
                          "the last field must be \"yes\" or \"no\", not " + Quoted(fields[4]));
        card.selectedForPlay = fields[4] == "yes";
        result.cards.push_back(std::move(card));
    }
    // Reached without a header only when there was no line at all, that is an empty text or a lone
    // byte order mark; any first line either sets headerSeen or returns.
    if (!headerSeen)
        return refuse(Problem::NotADeck, 1, "the file is empty; a deck file starts with \"" + std::string(MAGIC) + "\"");
    return result;
}

// Writes what Parse reads, but checks nothing itself: years and icon names must already be ones
// Parse accepts, as ReadFromPreferences makes them. No cards give a deck of just the header and
// the column line.
std::string UserCardDeckFile::Write(const std::vector<UserCardRecord>& cards)
{
    std::string out;
    out.reserve(64 + cards.size() * 96);
    out += MAGIC;
    out += '\t';
    out += std::to_string(FORMAT_VERSION);
    // The column names start with "#", so Parse skips them as a comment.
    out += "\n# year\ticon\tsubcategory\tdescription\tselected\n";
    for (const UserCardRecord& card : cards) {
        out += std::to_string(card.year);
        out += '\t';
        out += card.iconName;
        out += '\t';
        out += Escape(card.subcategory);
        out += '\t';
        out += Escape(card.description);
        out += '\t';
        out += card.selectedForPlay ? "yes" : "no";
        out += '\n';
    }
    return out;
}

std::vector<UserCardRecord> UserCardDeckFile::ReadFromPreferences()
{
    const engine::Preferences& prefs = engine::Services::Prefs();
    std::vector<UserCardRecord> cards;
    int count = Card::GetNumUserCardsFromPreferences();
    // GetNumUserCardsFromPreferences sizes the list, and the index i also builds the keys for the
    // stored texts below, so a record's position is its card's index.
    cards.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Card> card = Card::ReadFromPreferences(i, true);
        if (!card)
            break;
        UserCardRecord record;
        // What the editor would store for this card: a year it can hold and
        // an icon the game has, so the file always reads back.
        record.year = std::clamp(card->GetYear(), UserCardStore::MIN_YEAR, UserCardStore::MAX_YEAR);
        record.iconName = CardIcon::IsIconName(card->GetIconName()) ? card->GetIconName() : std::string(Card::DEFAULT_ICON);
        // The texts as stored: the card's own are cut for display.
        record.subcategory = prefs.GetString(Card::GetUserCardKeySubcategory(i), "");
        record.description = prefs.GetString(Card::GetUserCardKeyDescription(i), "");
        record.selectedForPlay = card->GetSelectedForPlay();
        cards.push_back(std::move(record));
    }
    return cards;
}

int UserCardDeckFile::AppendToPreferences(const std::vector<UserCardRecord>& cards)
{
    // AddMissing may ask for the same index twice, first for the year and then to write the card.
    // Building each Stored on request spares a second full list, and the reference to cards is
    // used only during the call.
    return UserCardStore::AddMissing(cards.size(), [&cards](std::size_t i) {
        const UserCardRecord& card = cards[i];
        return UserCardStore::Stored { card.description, card.year, card.iconName, card.subcategory,
                                       card.selectedForPlay };
    });
}

UserCardDeckFile::ReadResult UserCardDeckFile::ImportFile(const std::string& path)
{
    std::error_code ec;
    // Tested before the size, because what file_size does with a folder depends on the
    // implementation. A path that does not exist passes this test and fails at file_size.
    if (fs::is_directory(path, ec))
        return Refuse(Problem::Unreadable, 0, "\"" + path + "\" is a folder, not a file");
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return Refuse(Problem::Unreadable, 0, "\"" + path + "\" cannot be read: " + ec.message());
    if (size > MAX_FILE_BYTES)
        return Refuse(Problem::TooLarge, 0,
                      "the file is larger than " + std::to_string(MAX_FILE_BYTES / (1024 * 1024)) + " MiB");
    // Read at most one byte past the limit, in case the file grew since.
    std::string text;
    const engine::WholeFile::Status status = engine::WholeFile::Read(path, text, static_cast<size_t>(size) + 1);
    if (status == engine::WholeFile::Status::CannotOpen)
        return Refuse(Problem::Unreadable, 0, "\"" + path + "\" cannot be opened");
    if (status != engine::WholeFile::Status::Done)
        return Refuse(Problem::Unreadable, 0, "\"" + path + "\" could not be read to the end");
    // The text goes before the cards are stored: a deck of a hundred
    // thousand cards is megabytes.
    ReadResult result = Parse(text);
    // Swapping with an empty string releases the buffer, which clear() need not do. The result
    // owns its strings, so nothing in it points into the freed text.
    std::string().swap(text);
    if (result.Ok())
        result.added = AppendToPreferences(result.cards);
    return result;
}

// Parse applies the size limit here too. The view is needed only until Parse returns, as the
// records hold copies.
UserCardDeckFile::ReadResult UserCardDeckFile::ImportText(std::string_view text)
{
    ReadResult result = Parse(text);
    if (result.Ok())
        result.added = AppendToPreferences(result.cards);
    return result;
}

std::optional<int> UserCardDeckFile::ExportFile(const std::string& path, std::string& error)
{
    // 1. Only a regular file is ever replaced: a device, a link or a folder
    // in its place stays as it is.
    std::error_code ec;
    // symlink_status looks at the link itself, where status would follow it and report the file
    // behind it. A path with nothing there passes and is created by the rename.
    fs::file_status status = fs::symlink_status(path, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
        error = "\"" + path + "\" is not a regular file; nothing was written";
        return std::nullopt;
    }
    // 2. What a killed export left next to it goes; then a temporary file of
    // our own, created where no file is.
    RemoveTemporaryFiles(path);
    std::string temporary = path + std::string(TEMPORARY_MARK) + "XXXXXX";
    // mkstemp replaces the six X in place, so it needs a writable buffer that ends in a null
    // character.
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        error = "\"" + path + "\" cannot be written";
        return std::nullopt;
    }
    // Only the name is needed from here on: the empty file stays and keeps the name taken until
    // WholeFile::Write fills it.
    close(fd);
    temporary = name.data();
    // 3. The whole deck into it, then renamed into place.
    std::vector<UserCardRecord> cards = ReadFromPreferences();
    std::string text = Write(cards);
    const engine::WholeFile::Status written = engine::WholeFile::Write(temporary, text);
    if (written != engine::WholeFile::Status::Done) {
        std::remove(temporary.c_str());
        error = written == engine::WholeFile::Status::CannotOpen ? "\"" + path + "\" cannot be written"
                                                                 : "\"" + path + "\" could not be written to the end";
        return std::nullopt;
    }
    // The temporary file lies in the same folder, so this is a rename within one directory that
    // replaces an old deck in one step. Until it succeeds, the file at path is unchanged.
    fs::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        error = "\"" + path + "\" cannot be written: " + ec.message();
        return std::nullopt;
    }
    return static_cast<int>(cards.size());
}

void UserCardDeckFile::RemoveTemporaryFiles(const std::string& path)
{
    // Only names this game makes: the target's own name, the mark, six
    // characters mkstemp chose, and a regular file no export is still
    // writing.
    fs::path target(path);
    // A bare name such as "deck.tsv" has no parent path, and an empty path cannot be listed, so
    // the current folder stands in.
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string prefix = target.filename().string() + std::string(TEMPORARY_MARK);
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec)
        return;
    for (const fs::directory_entry& entry : it) {
        std::string name = entry.path().filename().string();
        // For "a.tsv" the prefix "a.tsv.halcyra-part-" has 19 characters, so only names of exactly
        // 25 that begin with it go on to the next checks.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
            continue;
        std::error_code entryError;
        // is_regular_file follows links, so links are sorted out first.
        if (entry.is_symlink(entryError) || !entry.is_regular_file(entryError))
            continue;
        // One another export is writing at this moment is younger than this.
        auto age = fs::file_time_type::clock::now() - entry.last_write_time(entryError);
        // When the time cannot be read the file is kept. A time in the future gives a negative
        // age, which also counts as too young.
        if (entryError || age < std::chrono::minutes(1))
            continue;
        // A failure is ignored: leftovers do not stop an export, and the next one tries again.
        fs::remove(entry.path(), entryError);
    }
}

int UserCardDeckFile::RunExportCommand(const std::string& path, std::ostream& out, std::ostream& err)
{
    std::string error;
    std::optional<int> written = ExportFile(path, error);
    if (!written) {
        err << error << '\n';
        return 1;
    }
    out << "Exported " << *written << (*written == 1 ? " user card to " : " user cards to ") << path << '\n';
    return 0;
}

// Waits for the store both before and after the import. The first wait avoids importing into a
// store that cannot be written, the second makes sure the cards reached the file before success is
// reported.
int UserCardDeckFile::RunImportCommand(const std::string& path, std::ostream& out, std::ostream& err)
{
    engine::Preferences& prefs = engine::Services::Prefs();
    // A store another program holds for a moment is waited for.
    for (int wait = 0; !prefs.IsSaving() && wait < SAVE_WAIT_STEPS; ++wait) {
        // Thirty steps of 100 ms make up to 3 seconds, and the second loop below has the same
        // allowance of its own.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        prefs.RetryPendingWrites();
    }
    if (!prefs.IsSaving()) {
        err << path << ": the store cannot be written now; nothing was imported\n";
        return 1;
    }
    ReadResult result = ImportFile(path);
    // Printed before the result is checked, so a refused deck still shows the warnings for the
    // lines above the refusal.
    for (const Warning& warning : result.warnings)
        err << path << ':' << warning.line << ": warning: " << warning.message << '\n';
    if (!result.Ok()) {
        err << path;
        if (result.line > 0)
            err << ':' << result.line;
        err << ": " << result.message << "; nothing was imported\n";
        return 1;
    }
    // The process ends right after this: cards that only reached the
    // store's memory (a file locked by a running game) would be lost.
    for (int wait = 0; !prefs.IsSaving() && wait < SAVE_WAIT_STEPS; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        prefs.RetryPendingWrites();
    }
    // Exit status 1 here differs from the refusals above: the deck was good and its cards were
    // handed to the store, but they have not been saved.
    if (!prefs.IsSaving()) {
        err << path << ": the cards could not be written to the store file (is the game running?)\n";
        return 1;
    }
    out << "Imported " << result.added << (result.added == 1 ? " user card from " : " user cards from ") << path;
    // Includes cards repeated within the deck: of ten cards with three stored before and one
    // listed twice, six are added and four are reported here.
    if (result.AlreadyThere() > 0)
        out << "; " << result.AlreadyThere() << (result.AlreadyThere() == 1 ? " was" : " were") << " stored already";
    out << '\n';
    return 0;
}

std::string UserCardDeckFile::ExportFileName(int n)
{
    engine::LocalDateTime now = engine::Services::Device().Now();
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    // The date comes from the device's local clock, with zeros in front so that the names sort by
    // day; an n of 1 or less adds no number.
    return std::string("halcyra-cards-") + date + (n > 1 ? "-" + std::to_string(n) : "") + std::string(FILE_EXTENSION);
}

// Tries the numbers upward from 1 until a name is free, with an empty dir meaning the current
// folder. It only picks a name and creates nothing.
std::string UserCardDeckFile::NewExportPath(const std::string& dir)
{
    fs::path base = dir.empty() ? fs::path(".") : fs::path(dir);
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path candidate = base / ExportFileName(n);
        // With an error code passed, exists returns false when the check itself fails, so an
        // unreadable folder ends the loop at once and the export reports the problem.
        if (!fs::exists(candidate, ec))
            return candidate.string();
    }
}
