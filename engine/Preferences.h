// The persistent key-value preferences store: text and integer values under
// slash-separated keys, every change written at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Preferences {
public:
    virtual ~Preferences() = default;

    // A key holds one value of one kind; reading it as the other kind, or
    // reading a missing key, gives the caller's default.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Every stored key that starts with `prefix`, in byte order; how a reader
    // finds keys it did not expect (entries behind a gap in a list).
    virtual std::vector<std::string> KeysWithPrefix(std::string_view prefix) const = 0;
    // Every stored key that starts with `prefix` with its value, in byte
    // order: the text or the number (neither for a value that does not
    // read). For reading thousands of keys at once; a file store reads them
    // in one pass instead of one lookup each.
    using Visit = std::function<void(std::string_view key, const std::string* text, const int* number)>;
    virtual void ReadWithPrefix(std::string_view prefix, const Visit& visit) const;

    // False while changes live only in memory because nothing lasting takes
    // them (a store file that is locked, read-only or unreadable, or no file at
    // all). Reads always see every change made; a store that can write again
    // writes what is pending, in order, each multi-key change whole.
    virtual bool IsSaving() const { return true; }
    // Tries again to write what is pending. The engine calls it once a frame;
    // it returns at once when nothing is pending and never waits on another
    // program for longer than a small part of a frame.
    virtual void RetryPendingWrites() { }
    // True while RetryPendingWrites has something to try again; the engine
    // then wakes now and then even on a screen at rest. A store that keeps
    // nothing lasting by design (memory only) has nothing to retry.
    virtual bool HasWritesToRetry() const { return !IsSaving(); }
    // How many times this store has seen another writer (a second game on
    // the same file, another tab) change what it holds. Screens showing
    // stored lists read them again when it moves. Reads always see the
    // latest: a store forgets what it read once it sees such a change, and
    // the outermost transaction reads what the lasting copy holds now.
    virtual unsigned GetOutsideChangeCount() const { return 0; }

    // Transactions nest; only the outermost commit reaches the file. Use
    // PreferencesTransaction rather than calling these directly.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
};

// Groups the writes of one operation (deleting a player shifts many keys) so a
// crash in the middle never leaves half of them written. Commits on Commit();
// a scope left without Commit() rolls back.
inline void Preferences::ReadWithPrefix(std::string_view prefix, const Visit& visit) const
{
    // A text and a number are told apart by defaults no value has both of.
    for (const std::string& key : KeysWithPrefix(prefix)) {
        std::string text = GetString(key, "\x01");
        if (text != "\x01" || GetString(key, "\x02") != "\x02") {
            visit(key, &text, nullptr);
            continue;
        }
        int low = GetInt(key, -1), high = GetInt(key, 1);
        if (low == high)
            visit(key, nullptr, &low);
        else
            visit(key, nullptr, nullptr);
    }
}

class PreferencesTransaction {
public:
    explicit PreferencesTransaction(Preferences& store) : store(store) { store.BeginTransaction(); }
    ~PreferencesTransaction()
    {
        if (!done)
            store.RollbackTransaction();
    }
    PreferencesTransaction(const PreferencesTransaction&) = delete;
    PreferencesTransaction& operator=(const PreferencesTransaction&) = delete;

    void Commit()
    {
        if (!done) {
            store.CommitTransaction();
            done = true;
        }
    }

private:
    Preferences& store;
    bool done = false;
};

}
