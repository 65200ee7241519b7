// The preferences store of the browser build, in the page's localStorage.
//
// localStorage rather than IndexedDB: it is synchronous, so a change is in
// the browser's store before the call that made it returns (IndexedDB would
// leave every write pending behind an asynchronous transaction the page may
// never see finish), and its size (megabytes) is far beyond what the game keeps.
//
// The whole store is one value under one key: a single setItem either
// happens or does not, so nothing is ever written half. Each write is made
// to what the browser holds at that moment (another tab of the game may
// have written since): the stored value is read again, this run's pending
// changes are applied to it, and the result is written, so two tabs never
// write over each other's changes. An outermost transaction reads the
// stored value first as well, so its reads see the other tab's changes.
//
// The stored value is read entry by entry: an entry whose value cannot be
// read is a key that reads as its default and is written back as it was
// found; a value that is no stored form at all (or storage refused) is left
// as it is and the game runs on memory, with one log line.
#pragma once

#include "engine/MemoryPreferences.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class WebPreferences : public MemoryPreferences {
public:
    // How the store reaches the browser: the page's localStorage, or
    // something else in tests.
    struct Storage {
        // The text under the key; `has` false when there is none, `failed`
        // true when the browser refused to read.
        std::function<std::string(bool& has, bool& failed)> read;
        // False when the browser refused the write.
        std::function<bool(const std::string&)> write;
        // How many times another tab changed the stored value (the page
        // counts its storage events); empty when nobody tells.
        std::function<unsigned()> outsideChanges;
    };

    // The page's localStorage under `key`.
    static Storage BrowserStorage(std::string key);

    // `format` names the stored form: its text opens with the name and the
    // form's version on a line of their own.
    WebPreferences(Storage storage, std::string_view format);

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void BeginTransaction() override;

    // False while changes live only in memory: the store could not be read,
    // or the browser refused the last write (which is retried).
    bool IsSaving() const override { return !memoryOnly && !writeFailed; }
    // Retries a refused write, and reads the stored value again when the
    // page saw another tab change it.
    void RetryPendingWrites() override;
    bool HasWritesToRetry() const override { return writeFailed && !memoryOnly; }
    unsigned GetOutsideChangeCount() const override { return outsideChanges; }

    // The store lives in memory only (it could not be read).
    bool InMemoryOnly() const { return memoryOnly; }
    // The last write the browser refused is still to be made.
    bool WriteFailed() const { return writeFailed; }

    using StoredEntries = std::map<std::string, Value, std::less<>>;
    // The stored form of a set of entries, and back. Decode is false when the
    // text is not a stored form (then `out` is untouched); an entry whose
    // value does not read is kept as Unreadable with its text, counted in
    // `unreadable`.
    static std::string Encode(std::string_view header, const PreferencesCache::Entries& entries);
    static bool Decode(std::string_view header, std::string_view text, StoredEntries& out, int* unreadable = nullptr);

private:
    void OnChangeComplete() override;
    // Reads the stored value again; when it is not what this store last
    // read or wrote, another tab wrote it: every value is taken from it, this
    // run's pending changes on top. False when it could not be read.
    bool Refresh();
    void Persist();

    Storage storage;
    // The stored text's first line, "<format> 1\n".
    std::string header;
    bool memoryOnly = false;
    bool writeFailed = false;
    // The stored value as this store last read or wrote it.
    std::string lastText;
    unsigned outsideChanges = 0;
    unsigned pageChangesSeen = 0;
    // A refused write is tried again after this long.
    static constexpr std::chrono::milliseconds RETRY_INTERVAL { 1000 };
    std::chrono::steady_clock::time_point lastTry {};
};

}
