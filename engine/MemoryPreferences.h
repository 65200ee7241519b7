// An in-memory preferences store for tests and as the fallback when no file
// can be opened; the browser store keeps its values this way too.
#pragma once

#include "engine/Preferences.h"
#include "engine/PreferencesCache.h"

#include <string>
#include <vector>

namespace engine {

class MemoryPreferences : public Preferences {
public:
    // A store for tests keeps its changes as well as any store would; the
    // fallback for a run without a usable file says it is not saving, so the
    // player can be told.
    enum class Lasting { Yes, No };
    explicit MemoryPreferences(Lasting lasting = Lasting::Yes) : lasting(lasting) { }

    // An unreadable value (kept by a store that read one) is a key whose
    // getters give the caller's default.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const override;
    bool IsSaving() const override { return lasting == Lasting::Yes; }
    bool HasWritesToRetry() const override { return false; }

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    using Value = PreferencesCache::Value;
    // Every key and its value (absent keys may show as nullopt).
    const PreferencesCache::Entries& Entries() const { return cache.Known(); }

protected:
    // Every value at once, as read from a lasting copy; changes not yet
    // written stay on top of them.
    void ReplaceAll(const std::map<std::string, Value, std::less<>>& values);
    int TransactionDepth() const { return cache.Depth(); }
    // A change is complete (outside every transaction, or at the outermost
    // commit); a store with a lasting copy writes the pending changes here.
    // The memory store has nothing to write them to.
    virtual void OnChangeComplete() { cache.SettlePending(); }

    PreferencesCache cache;

private:
    void Change(std::string_view key, PreferencesCache::Entry entry);

    Lasting lasting;
};

}
