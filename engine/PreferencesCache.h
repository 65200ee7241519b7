// What every preferences store keeps in memory: the values it has read or
// been given, the changes its lasting copy has not taken yet, and one undo
// journal per open transaction. The memory store knows every key this way;
// the file store reads through it and only remembers what was asked for.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PreferencesCache {
public:
    // A stored value this game cannot read as its kind (an integer beyond the
    // int range, a value of another type, a stored form that does not parse).
    // It is still a key; both getters give the caller's default. `raw` is the
    // stored text where a store keeps it aside to write it back as it was.
    struct Unreadable {
        std::string raw;
        bool operator==(const Unreadable&) const = default;
    };
    using Value = std::variant<std::string, int, Unreadable>;
    // A key's known state: its value, or nullopt when it is known to be absent.
    using Entry = std::optional<Value>;
    using Entries = std::map<std::string, Entry, std::less<>>;

    // The known state of `key` (a change made, or a value read), nullptr when
    // the cache knows nothing of it.
    const Entry* Find(std::string_view key) const;
    // A value read from the lasting copy; not a change.
    void Remember(std::string key, Entry entry);
    // A change: known at once, pending until the lasting copy takes it, and
    // recorded in the innermost open transaction.
    void Change(std::string_view key, Entry entry);

    // Keys with `prefix` the cache knows to be present, in byte order.
    std::vector<std::string> PresentKeysWithPrefix(std::string_view prefix) const;
    // Applies the known changes to a list of keys read from the lasting copy
    // (sorted): added keys come in, deleted ones go.
    std::vector<std::string> WithPendingKeys(std::vector<std::string> stored, std::string_view prefix) const;

    // Changes the lasting copy has not taken, the last state of each key.
    const Entries& Pending() const { return pending; }
    void ClearPending() { pending.clear(); }
    // The same for a cache that knows every key: a deleted key is then
    // forgotten rather than remembered as absent.
    void SettlePending();
    // Forgets every value read (another writer changed the lasting copy, or
    // the cache grew past its bound); changes not yet written stay.
    void ForgetRead();
    std::size_t Size() const { return known.size(); }
    // Values known only because they were read (every pending key is known).
    std::size_t ReadOnlySize() const { return known.size() - pending.size(); }
    const Entries& Known() const { return known; }

    // Nested transactions: only the outermost commit ends the change; an
    // inner rollback undoes only its own level.
    void Begin() { journals.emplace_back(); }
    void Commit();
    void Rollback();
    int Depth() const { return static_cast<int>(journals.size()); }

private:
    // What a key was before a write inside a transaction: its known state
    // (outer nullopt: unknown) and its pending change (outer nullopt: none).
    struct UndoRecord {
        std::string key;
        std::optional<Entry> known;
        std::optional<Entry> pending;
    };

    Entries known;
    Entries pending;
    std::vector<std::vector<UndoRecord>> journals;
};

}
