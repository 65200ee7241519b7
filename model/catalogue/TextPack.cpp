// Installing a language's text pack into the tables, and fetching it when
// the language is first needed.
#include "model/catalogue/TextPack.h"

#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"
#include "framework/text/TextProvider.h"
#include "model/catalogue/AppTexts.h"
#include "model/catalogue/CatalogueData.h"

namespace {

// The packs' texts, kept for the whole run (the tables point into them).
std::vector<std::unique_ptr<std::string>>& Storage()
{
    // Each string sits behind its own pointer, so its characters stay put when the vector grows; a
    // short string held by value could carry its characters within itself, and views into it would
    // break on the move.
    static std::vector<std::unique_ptr<std::string>> storage;
    return storage;
}

std::array<bool, GAME_LANGUAGE_COUNT>& Installed()
{
    // Indexed by GameLanguage::column, not by the VestrelLanguage value.
    static std::array<bool, GAME_LANGUAGE_COUNT> installed {};
    return installed;
}

// Requests in flight, by language column: who waits for them.
std::map<int, std::vector<std::function<void(bool)>>>& Waiting()
{
    // A column has an entry only from the first request until its fetch is answered, so an entry
    // here means a fetch is under way.
    static std::map<int, std::vector<std::function<void(bool)>>> waiting;
    return waiting;
}

// Walks the pack forwards only, so calls must follow the order of the sections. Views from Line
// point into the pack, those from Text into the storage; only the latter may go into the tables. A
// failed call doesn't step back, so the caller has to give up the whole pack.
class Reader {
public:
    Reader(std::string_view pack, std::string& storage) : pack(pack), storage(storage) { }

    bool Line(std::string_view& line)
    {
        if (at >= pack.size())
            return false;
        size_t end = pack.find('\n', at);
        if (end == std::string_view::npos)
            end = pack.size();
        line = pack.substr(at, end - at);
        // Stepping past the break makes a final one optional: "a\nb\n" gives two lines and ends at
        // 4, its size, with no empty third line. An empty line in the middle still counts, as an
        // empty text.
        at = end + 1;
        return true;
    }

    // A section's head: its name, then its count of lines.
    std::optional<size_t> Section(std::string_view name)
    {
        std::string_view line;
        if (!Line(line) || !line.starts_with(name) || line.size() <= name.size() + 1 || line[name.size()] != ' ')
            return std::nullopt;
        return Number(line.substr(name.size() + 1));
    }

    // The unescaped text, copied into the storage (reserved large enough, so
    // the view stays valid).
    std::optional<std::string_view> Text(std::string_view escaped)
    {
        // An offset rather than a pointer: the view is cut from here once the whole text is
        // appended.
        size_t start = storage.size();
        for (size_t i = 0; i < escaped.size(); ++i) {
            char c = escaped[i];
            if (c != '\\') {
                storage += c;
                continue;
            }
            // A backslash with nothing after it has no meaning, so it fails here before the switch
            // could read past the end.
            if (++i == escaped.size())
                return std::nullopt;
            switch (escaped[i]) {
            case '\\': storage += '\\'; break;
            case 'n': storage += '\n'; break;
            case 't': storage += '\t'; break;
            default: return std::nullopt;
            }
        }
        return std::string_view(storage).substr(start);
    }

    // `count` lines of one text each.
    bool Texts(std::string_view name, size_t count, std::vector<std::string_view>& out)
    {
        // An empty optional equals no number, so this one test turns away both a missing head and
        // a wrong count.
        if (Section(name) != count)
            return false;
        std::string_view line;
        for (size_t i = 0; i < count; ++i) {
            std::optional<std::string_view> text;
            if (!Line(line) || !(text = Text(line)))
                return false;
            out.push_back(*text);
        }
        return true;
    }

    // The whole of `digits` must be a decimal number: from_chars fails on an empty string, a sign
    // or an overflow, and the end check turns away "12x".
    static std::optional<size_t> Number(std::string_view digits)
    {
        size_t value = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        return value;
    }

    bool AtEnd() const { return at >= pack.size(); }

private:
    std::string_view pack;
    std::string& storage;
    size_t at = 0;
};

// Fills sixteen lowercase digits from the right, four bits at a time, so 0x1f becomes fourteen
// zeros and "1f". This has to match the "%016llx" in Write, as the two are compared as text.
std::string Hex(std::uint64_t value)
{
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        out[static_cast<size_t>(i)] = digits[value & 0xf];
    return out;
}

// Returns false so that Install can log and leave in one statement.
bool Refuse(const GameLanguage& language, const std::string& why)
{
    engine::Log("Text pack " + TextPack::FileName(language) + " not used: " + why);
    return false;
}

}

bool TextPack::Install(const GameLanguage& language, std::string_view pack)
{
    auto storage = std::make_unique<std::string>();
    // Unescaping never lengthens a text (two characters become one), so the pack's size is enough
    // for all of them. Without it an append could reallocate and leave the earlier views dangling.
    storage->reserve(pack.size());
    Reader reader(pack, *storage);

    std::string_view head;
    // The closing space keeps a code from matching a longer one that starts with it.
    std::string expected = "halcyra-texts 1 " + std::string(language.code) + " ";
    if (!reader.Line(head) || !head.starts_with(expected))
        return Refuse(language, "not a text pack of this language");
    if (head.substr(expected.size()) != Hex(EnglishFingerprint()))
        return Refuse(language, "written for other texts (another build)");

    // Everything is read into these locals first, so a refusal halfway leaves the tables as they
    // were.
    std::vector<std::string_view> categories, descriptions, subcategories, interface, cards, tutorial;
    // Lines carry no keys in these sections: the n-th text belongs to the n-th row, hence the
    // demand for exactly the table's count.
    if (!reader.Texts("categories", GetCategoryNameRows().size(), categories)
        || !reader.Texts("descriptions", GetCategoryDescriptionRows().size(), descriptions)
        || !reader.Texts("subcategories", GetSubcategoryNameRows().size(), subcategories)
        || !reader.Texts("interface", GetAppTextEntries().size(), interface)
        || !reader.Texts("cards", GetBuiltInCatalogue().size(), cards)
        || !reader.Texts("tutorial", GetTutorialCatalogue().size(), tutorial))
        return Refuse(language, "a section is missing, short or unreadable");

    std::span<const TextKeyDefinition> definitions = GetTextKeyDefinitions();
    // This count may fall short of the table, as a language need not have every key; each line
    // therefore names its key by index.
    std::optional<size_t> count = reader.Section("framework");
    if (!count || *count > definitions.size())
        return Refuse(language, "the framework section is missing");
    std::vector<TextRow> rows;
    std::string_view line;
    for (size_t i = 0; i < *count; ++i) {
        size_t tab = 0;
        std::optional<size_t> index;
        std::optional<std::string_view> text;
        // The order matters: the tab must be found before the line is cut at it, and the index
        // checked before it is used below. The first tab is the separator, since tabs inside a
        // text are escaped.
        if (!reader.Line(line) || (tab = line.find('\t')) == std::string_view::npos
            || !(index = Reader::Number(line.substr(0, tab))) || *index >= definitions.size()
            || !(text = reader.Text(line.substr(tab + 1))))
            return Refuse(language, "a framework text is unreadable");
        rows.push_back(TextRow { definitions[*index].key, *text });
    }
    if (!reader.AtEnd())
        return Refuse(language, "more lines than its sections hold");

    // Every count was checked against the tables: nothing below refuses.
    bool set = SetAppTextColumn(language.column, AppTextColumn { categories, descriptions, subcategories, interface })
        && SetCatalogueColumn(language.column, cards, tutorial);
    // The call stands before `&& set` so that it runs even when an earlier step returned false.
    if (language.language != VestrelLanguage::English)
        set = TextProvider::AddOwnTexts(language.language, rows) && set;
    // Only the pointer moves; the characters the tables now point to stay where they are.
    Storage().push_back(std::move(storage));
    Installed()[static_cast<size_t>(language.column)] = true;
    return set;
}

bool TextPack::IsInstalled(VestrelLanguage language)
{
#if HALCYRA_ENGLISH_TEXTS_ONLY
    if (!IsGameLanguage(language))
        return true;
    const GameLanguage& row = GetGameLanguage(language);
    return row.column == 0 || Installed()[static_cast<size_t>(row.column)];
#else
    (void)language;
    return true;
#endif
}

void TextPack::Request(VestrelLanguage language, std::function<void(bool ready)> done)
{
    if (IsInstalled(language)) {
        done(true);
        return;
    }
    const GameLanguage& row = GetGameLanguage(language);
    std::vector<std::function<void(bool)>>& waiting = Waiting()[row.column];
    // Joins the list before the fetch starts, because the answer may come within the call itself.
    // Two requests for one column thus share a fetch: the first makes the size 1 and goes on, the
    // second makes it 2 and returns.
    waiting.push_back(std::move(done));
    if (waiting.size() > 1)
        return; // fetched already
    engine::Services::Device().FetchPageFile(FileName(row), [&row](std::optional<std::string> bytes) {
        // Asked again, as the pack may have been installed while the fetch was under way.
        bool ready = IsInstalled(row.language);
        if (!ready && !bytes)
            engine::Log("Text pack " + FileName(row) + " could not be fetched");
        else if (!ready)
            ready = Install(row, *bytes);
        // The list is taken out and its entry erased before anyone is called: a callback may
        // request the same language again, which would otherwise add to the list being walked.
        // After a failure, the erased entry also lets the next request fetch anew.
        std::vector<std::function<void(bool)>> callbacks = std::move(Waiting()[row.column]);
        Waiting().erase(row.column);
        for (std::function<void(bool)>& callback : callbacks)
            callback(ready);
    });
}
