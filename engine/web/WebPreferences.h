// The preferences store of the browser build, in the page's localStorage.
//
// localStorage rather than IndexedDB: it is synchronous, so a change is in
// the browser's store before the call that made it returns (IndexedDB would
// leave every write pending behind an asynchronous transaction the page may
// never see finish), and its size (megabytes) is far beyond what the game keeps.
//
// The whole store is one value under one key, rewritten after every change
// outside a transaction and at every outermost commit: a single setItem
// either happens or does not, so nothing is ever written half. A store that
// cannot be read (storage refused, a value that does not parse) is left as
// it is; the game runs on memory with one log line.
#pragma once

#include "engine/MemoryPreferences.h"

#include <functional>
#include <memory>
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
    void CommitTransaction() override;
    void RollbackTransaction() override;

    // False while changes live only in memory: the store could not be read,
    // or the browser refused the last write (which is retried).
    bool IsSaving() const override { return !memoryOnly && !writeFailed; }
    void RetryPendingWrites() override;
    bool HasWritesToRetry() const override { return writeFailed && !memoryOnly; }

    // The store lives in memory only (it could not be read).
    bool InMemoryOnly() const { return memoryOnly; }
    // The last write the browser refused is still to be made.
    bool WriteFailed() const { return writeFailed; }

    // The stored form of a set of entries, and back; false when the text
    // is not a stored form (then `out` is untouched).
    static std::string Encode(std::string_view header, const std::map<std::string, Value, std::less<>>& entries);
    static bool Decode(std::string_view header, std::string_view text, std::map<std::string, Value, std::less<>>& out);

private:
    void Persist();

    Storage storage;
    // The stored text's first line, "<format> 1\n".
    std::string header;
    int depth = 0;
    bool memoryOnly = false;
    bool writeFailed = false;
    // A refused write is tried again after this long.
    static constexpr double RETRY_SECONDS = 1.0;
    double lastTry = 0;
};

}
