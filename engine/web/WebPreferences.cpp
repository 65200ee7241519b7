// The browser store: one localStorage value holding every entry.
#include "engine/web/WebPreferences.h"

#include "engine/Log.h"
#include "engine/text/Utf8.h"
#include "engine/web/WebPlatform.h"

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

WebPreferences::Storage WebPreferences::BrowserStorage(std::string key)
{
    Storage s;
    s.read = [key](bool& has, bool& failed) { return WebPlatform::StorageGet(key, has, failed); };
    s.write = [key](const std::string& text) { return WebPlatform::StorageSet(key, text); };
    return s;
}

std::string WebPreferences::Encode(std::string_view header, const std::map<std::string, Value, std::less<>>& entries)
{
    std::string out(header);
    for (const auto& [key, value] : entries) {
        if (const std::string* text = std::get_if<std::string>(&value)) {
            out += 'S';
            AppendPiece(out, key);
            AppendPiece(out, *text);
        } else {
            out += 'I';
            AppendPiece(out, key);
            AppendPiece(out, std::to_string(std::get<int>(value)));
        }
        out += '\n';
    }
    return out;
}

bool WebPreferences::Decode(std::string_view header, std::string_view text,
                            std::map<std::string, Value, std::less<>>& out)
{
    if (header.empty() || text.substr(0, header.size()) != header)
        return false;
    std::map<std::string, Value, std::less<>> entries;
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
        } else {
            int number = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (value.empty() || error != std::errc() || end != value.data() + value.size())
                return false;
            entries.insert_or_assign(std::move(key), number);
        }
    }
    out = std::move(entries);
    return true;
}

WebPreferences::WebPreferences(Storage s, std::string_view format)
    : storage(std::move(s)), header(std::string(format) + " 1\n")
{
    bool has = false, failed = false;
    std::string text = storage.read ? storage.read(has, failed) : std::string();
    std::map<std::string, Value, std::less<>> entries;
    if (failed) {
        Log("The browser refused to read the saved settings; they are kept for this visit only");
        memoryOnly = true;
    } else if (has && !Decode(header, text, entries)) {
        // Left as it is, so nothing of it is lost; this visit runs on memory.
        Log("The saved settings could not be read; they are kept for this visit only");
        memoryOnly = true;
    }
    // depth > 0 keeps the loading writes from being stored again.
    ++depth;
    for (const auto& [key, value] : entries) {
        if (const std::string* t = std::get_if<std::string>(&value))
            MemoryPreferences::SetString(key, *t);
        else
            MemoryPreferences::SetInt(key, std::get<int>(value));
    }
    --depth;
}

void WebPreferences::SetString(std::string_view key, std::string_view value)
{
    MemoryPreferences::SetString(Clean(key), Clean(value));
    if (depth == 0)
        Persist();
}

void WebPreferences::SetInt(std::string_view key, int value)
{
    MemoryPreferences::SetInt(Clean(key), value);
    if (depth == 0)
        Persist();
}

void WebPreferences::DeleteKey(std::string_view key)
{
    MemoryPreferences::DeleteKey(Clean(key));
    if (depth == 0)
        Persist();
}

void WebPreferences::BeginTransaction()
{
    MemoryPreferences::BeginTransaction();
    ++depth;
}

void WebPreferences::CommitTransaction()
{
    if (depth == 0)
        return;
    MemoryPreferences::CommitTransaction();
    if (--depth == 0)
        Persist();
}

void WebPreferences::RollbackTransaction()
{
    if (depth == 0)
        return;
    // Nothing of an open transaction was stored, so there is nothing to undo there.
    MemoryPreferences::RollbackTransaction();
    --depth;
}

void WebPreferences::Persist()
{
    if (memoryOnly || !storage.write)
        return;
    lastTry = WebPlatform::NowSeconds();
    bool ok = storage.write(Encode(header, Entries()));
    // The app tells the player while IsSaving() is false; the log says why, once per run of failures.
    if (!ok && !writeFailed)
        Log("The browser refused to save the settings (storage full or disabled); kept in memory, tried again later");
    writeFailed = !ok;
}

void WebPreferences::RetryPendingWrites()
{
    // A refused write is tried again, at most once a second; while it keeps
    // failing the page wakes the game for it (see WebBackend::Frame).
    if (!writeFailed || depth > 0)
        return;
    double now = WebPlatform::NowSeconds();
    if (now - lastTry < RETRY_SECONDS)
        return;
    Persist();
}

}
