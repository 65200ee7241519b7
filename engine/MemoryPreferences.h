// An in-memory preferences store for tests and as the fallback when no file
// can be opened.
#pragma once

#include "engine/Preferences.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class MemoryPreferences : public Preferences {
public:
    // A store for tests keeps its changes as well as any store would; the
    // fallback for a run without a usable file says it is not saving, so the
    // player can be told.
    enum class Lasting { Yes, No };
    explicit MemoryPreferences(Lasting lasting = Lasting::Yes) : lasting(lasting) { }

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

    using Value = std::variant<std::string, int>;
    const std::map<std::string, Value, std::less<>>& Entries() const { return values; }

private:
    // What a key held before a write inside a transaction; nullopt = absent.
    struct UndoRecord {
        std::string key;
        std::optional<Value> previous;
    };

    void RememberBeforeWrite(std::string_view key);

    Lasting lasting;
    std::map<std::string, Value, std::less<>> values;
    // One undo journal per open transaction, replayed backwards on rollback.
    // Journals keep transactions cheap however large the store is.
    std::vector<std::vector<UndoRecord>> journals;
};

}
