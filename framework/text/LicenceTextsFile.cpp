// The licence texts as one file for the browser build (licences.txt), and
// the tokens that stand for them until it is fetched.
#include "framework/text/LicenceTexts.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Services.h"

namespace {

// Where each text is published, shown in its place when the file cannot be had.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> ADDRESSES = { {
    { "Apache20", "https://www.apache.org/licenses/LICENSE-2.0" },
    { "OpenFont", "https://openfontlicense.org" },
    { "MitPermission", "https://opensource.org/license/mit" },
    { "BsdConditions", "https://opensource.org/license/bsd-3-clause" },
} };
constexpr std::string_view TOKEN = "{licence/";
// Has to match the licence text to the letter, or Expand() finds nothing to replace and the
// caller's line is dropped.
constexpr std::string_view APACHE_PLACEHOLDER = "Copyright [yyyy] [name of copyright owner]";

// The texts taken from the file, by name.
std::map<std::string, std::string, std::less<>>& Installed()
{
    // Empty until Install() accepts a whole file, so empty() alone tells whether the texts are in
    // hand.
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

// Callers of Request() whose answer is still due; while there is one, a fetch is under way.
std::vector<std::function<void(bool)>>& Waiting()
{
    static std::vector<std::function<void(bool)>> waiting;
    return waiting;
}

}

bool LicenceTexts::Install(std::string_view file)
{
    if (!file.starts_with(LicenceTexts::FILE_HEAD))
        return false;
    // Filled apart from Installed(), so a file that fails halfway leaves nothing behind.
    std::map<std::string, std::string, std::less<>> texts;
    size_t at = LicenceTexts::FILE_HEAD.size();
    while (at < file.size()) {
        size_t space = file.find(' ', at);
        size_t end = file.find('\n', at);
        size_t size = 0;
        if (space == std::string_view::npos || end == std::string_view::npos || space > end)
            return false;
        auto [last, error] = std::from_chars(file.data() + space + 1, file.data() + end, size);
        // The size has to be the whole rest of the line, and strictly less than the bytes after
        // it, which leaves room for the closing line break. For an entry "OpenFont 5", a break,
        // "abcde" and a break, counted from its start, end is 10, the text is 11 to 15, the break
        // is at 16 and the next entry starts at 17. Comparing with what remains keeps a huge size
        // from overflowing the index.
        if (error != std::errc() || last != file.data() + end || size >= file.size() - end - 1
            || file[end + 1 + size] != '\n')
            return false;
        // For a repeated name the first text stays.
        texts.emplace(std::string(file.substr(at, space - at)), std::string(file.substr(end + 1, size)));
        at = end + 2 + size;
    }
    // Other names are accepted, but each of these has to be there.
    for (std::string_view name : LicenceTexts::FETCHED_NAMES) {
        if (!texts.contains(name))
            return false;
    }
    Installed() = std::move(texts);
    return true;
}

bool LicenceTexts::HasTokens(std::string_view text)
{
    return text.find(TOKEN) != std::string_view::npos && Installed().empty();
}

void LicenceTexts::Request(std::function<void(bool ready)> done)
{
    if (!Installed().empty()) {
        done(true);
        return;
    }
    Waiting().push_back(std::move(done));
    // The first caller starts the fetch; later ones just join the queue.
    if (Waiting().size() > 1)
        return;
    engine::Services::Device().FetchPageFile("licences.txt", [](std::optional<std::string> bytes) {
        bool ready = !Installed().empty() || (bytes && Install(*bytes));
        if (!ready)
            engine::Log(bytes ? "licences.txt is not a licence file" : "licences.txt could not be fetched");
        // Moved out before the calls, so a callback may call Request() again without changing the
        // vector being walked.
        std::vector<std::function<void(bool)>> callbacks = std::move(Waiting());
        Waiting().clear();
        for (std::function<void(bool)>& callback : callbacks)
            callback(ready);
    });
}

std::string LicenceTexts::Expand(std::string_view text)
{
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t token = text.find(TOKEN, at);
        size_t end = token == std::string_view::npos ? token : text.find('}', token);
        // No token left, or one without its closing brace: the rest is copied as it stands.
        if (end == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, token - at);
        std::string_view inside = text.substr(token + TOKEN.size(), end - token - TOKEN.size());
        size_t colon = inside.find(':');
        std::string_view name = inside.substr(0, colon);
        auto found = Installed().find(name);
        std::string body;
        if (found != Installed().end()) {
            body = found->second;
        } else {
            // A name found in neither place leaves the body empty, so its token vanishes.
            for (const auto& [known, address] : ADDRESSES) {
                if (known == name)
                    body = address;
            }
        }
        if (colon != std::string_view::npos) {
            // An address holds no placeholder, so the line after the colon is then left out.
            size_t placeholder = body.rfind(APACHE_PLACEHOLDER);
            if (placeholder != std::string::npos)
                body.replace(placeholder, APACHE_PLACEHOLDER.size(), inside.substr(colon + 1));
        }
        out += body;
        at = end + 1;
    }
    return out;
}
