// The persistent key-value preferences store: text and integer values under
// slash-separated keys, every change written at once.
#pragma once

#include <string>
#include <string_view>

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

    // Transactions nest; only the outermost commit reaches the file. Use
    // PreferencesTransaction rather than calling these directly.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
};

// Groups the writes of one operation (deleting a player shifts many keys) so a
// crash in the middle never leaves half of them written. Commits on Commit();
// a scope left without Commit() rolls back.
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
