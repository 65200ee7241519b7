// The browser store: one localStorage value holding every entry.
#include "engine/web/WebPreferences.h"

#include "engine/Log.h"
#include "engine/text/Utf8.h"

#include <charconv>

namespace engine {

namespace {

// The browser keeps UTF-16 text: anything that is not valid UTF-8 (or would
// be a lone surrogate there) becomes U+FFFD, in memory and in the store alike,
// so what the game reads back after a reload is what it read before.
std::string Clean(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = Utf8::Next(text, pos);
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp == 0)
            cp = Utf8::REPLACEMENT;
        Utf8::Append(out, cp);
    }
    return out;
}

void AppendPiece(std::string& out, std::string_view piece)
{
    out += std::to_string(piece.size());
    out += ':';
    out += piece;
}

// Reads "<length>:<bytes>" at `pos`.
bool ReadPiece(std::string_view text, size_t& pos, std::string& out)
{
    size_t colon = text.find(':', pos);
    if (colon == std::string_view::npos || colon == pos || colon - pos > 9)
        return false;
    size_t length = 0;
    auto [end, error] = std::from_chars(text.data() + pos, text.data() + colon, length);
    if (error != std::errc() || end != text.data() + colon || length > text.size() - colon - 1)
        return false;
    out.assign(text.substr(colon + 1, length));
    pos = colon + 1 + length;
    return true;
}

}

std::string WebPreferences::Encode(std::string_view header, const PreferencesCache::Entries& entries)
{
    std::string out(header);
    for (const auto& [key, entry] : entries) {
        if (!entry)
            continue;
        if (const std::string* text = std::get_if<std::string>(&*entry)) {
            out += 'S';
            AppendPiece(out, key);
            AppendPiece(out, *text);
        } else if (const int* number = std::get_if<int>(&*entry)) {
            out += 'I';
            AppendPiece(out, key);
            AppendPiece(out, std::to_string(*number));
        } else {
            // Written back as it was found: the game cannot read it, the
            // player may still want it.
            out += 'I';
            AppendPiece(out, key);
            AppendPiece(out, std::get<PreferencesCache::Unreadable>(*entry).raw);
        }
        out += '\n';
    }
    return out;
}

bool WebPreferences::Decode(std::string_view header, std::string_view text, StoredEntries& out, int* unreadable)
{
    if (header.empty() || text.substr(0, header.size()) != header)
        return false;
    StoredEntries entries;
    int unreadableCount = 0;
    size_t pos = header.size();
    while (pos < text.size()) {
        char kind = text[pos++];
        std::string key, value;
        if ((kind != 'S' && kind != 'I') || !ReadPiece(text, pos, key) || !ReadPiece(text, pos, value))
            return false;
        if (pos >= text.size() || text[pos] != '\n')
            return false;
        ++pos;
        if (kind == 'S') {
            entries.insert_or_assign(std::move(key), std::move(value));
            continue;
        }
        int number = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
            // One value the game cannot read hides nothing else.
            entries.insert_or_assign(std::move(key), PreferencesCache::Unreadable { std::move(value) });
            ++unreadableCount;
            continue;
        }
        entries.insert_or_assign(std::move(key), number);
    }
    out = std::move(entries);
    if (unreadable)
        *unreadable = unreadableCount;
    return true;
}

WebPreferences::WebPreferences(Storage s, std::string_view format)
    : storage(std::move(s)), header(std::string(format) + " 1\n")
{
    bool has = false, failed = false;
    std::string text = storage.read ? storage.read(has, failed) : std::string();
    StoredEntries entries;
    int unreadable = 0;
    if (failed) {
        Log("The browser refused to read the saved settings; they are kept for this visit only");
        memoryOnly = true;
    } else if (has && !Decode(header, text, entries, &unreadable)) {
        // Left as it is, so nothing of it is lost; this visit runs on memory.
        Log("The saved settings could not be read; they are kept for this visit only");
        memoryOnly = true;
    } else {
        lastText = has ? std::move(text) : std::string();
        if (unreadable > 0)
            Log(std::to_string(unreadable) + " saved settings could not be read; they read as defaults and are kept");
    }
    if (storage.outsideChanges)
        pageChangesSeen = storage.outsideChanges();
    ReplaceAll(entries);
}

void WebPreferences::SetString(std::string_view key, std::string_view value)
{
    MemoryPreferences::SetString(Clean(key), Clean(value));
}

void WebPreferences::SetInt(std::string_view key, int value) { MemoryPreferences::SetInt(Clean(key), value); }

void WebPreferences::DeleteKey(std::string_view key) { MemoryPreferences::DeleteKey(Clean(key)); }

void WebPreferences::BeginTransaction()
{
    // What the transaction reads is what the browser holds now.
    if (TransactionDepth() == 0)
        Refresh();
    MemoryPreferences::BeginTransaction();
}

void WebPreferences::OnChangeComplete() { Persist(); }

bool WebPreferences::Refresh()
{
    if (memoryOnly || !storage.read)
        return false;
    bool has = false, failed = false;
    std::string text = storage.read(has, failed);
    if (failed)
        return false;
    if (!has)
        text.clear();
    if (text == lastText)
        return true;
    StoredEntries entries;
    if (!text.empty() && !Decode(header, text, entries)) {
        // Another writer left something this game cannot read: it stays as
        // it is, and this visit goes on in memory.
        Log("The saved settings changed into something that cannot be read; they are kept for this visit only");
        memoryOnly = true;
        return false;
    }
    lastText = std::move(text);
    ReplaceAll(entries);
    ++outsideChanges;
    return true;
}

void WebPreferences::Persist()
{
    if (memoryOnly || !storage.write) {
        cache.SettlePending();
        return;
    }
    if (cache.Pending().empty() && !writeFailed)
        return;
    lastTry = std::chrono::steady_clock::now();
    // Applied to what the browser holds now, not to what this tab read earlier.
    Refresh();
    if (memoryOnly) {
        cache.SettlePending();
        return;
    }
    std::string text = Encode(header, Entries());
    bool ok = storage.write(text);
    // The app tells the player while IsSaving() is false; the log says why, once per run of failures.
    if (!ok && !writeFailed)
        Log("The browser refused to save the settings (storage full or disabled); kept in memory, tried again later");
    writeFailed = !ok;
    if (ok) {
        lastText = std::move(text);
        cache.SettlePending();
    }
}

void WebPreferences::RetryPendingWrites()
{
    if (TransactionDepth() > 0)
        return;
    // Another tab wrote: the screens read again from what it left.
    if (storage.outsideChanges) {
        unsigned seen = storage.outsideChanges();
        if (seen != pageChangesSeen) {
            pageChangesSeen = seen;
            Refresh();
        }
    }
    // A refused write is tried again, at most once a second; while it keeps
    // failing the page wakes the game for it (see WebBackend::Frame).
    if (!writeFailed)
        return;
    if (std::chrono::steady_clock::now() - lastTry < RETRY_INTERVAL)
        return;
    Persist();
}

}
