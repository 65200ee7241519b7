// In-memory preferences store.
#include "engine/MemoryPreferences.h"

namespace engine {

// Keeps preferences in a sorted map and makes nested transactions undoable through a stack of
// journals. Each setter, and a delete that finds its key, first records the key's old state in the
// innermost open journal, then changes the map, so reads see uncommitted changes at once. A commit
// passes its journal outward or drops it; a rollback replays it backwards.
std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto it = values.find(key);
    if (it == values.end())
        return std::string(defaultValue);
    if (auto* text = std::get_if<std::string>(&it->second))
        return *text;
    return std::string(defaultValue);
}

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const
{
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    if (auto* number = std::get_if<int>(&it->second))
        return *number;
    return defaultValue;
}

void MemoryPreferences::RememberBeforeWrite(std::string_view key)
{
    if (journals.empty())
        return;
    auto it = values.find(key);
    journals.back().push_back({ std::string(key), it == values.end() ? std::nullopt : std::optional<Value>(it->second) });
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value)
{
    RememberBeforeWrite(key);
    values.insert_or_assign(std::string(key), Value(std::string(value)));
}

void MemoryPreferences::SetInt(std::string_view key, int value)
{
    RememberBeforeWrite(key);
    values.insert_or_assign(std::string(key), Value(value));
}

bool MemoryPreferences::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void MemoryPreferences::DeleteKey(std::string_view key)
{
    auto it = values.find(key);
    if (it == values.end())
        return;
    // Copies the old value into the journal without touching the map, so `it` stays valid for the
    // erase.
    RememberBeforeWrite(key);
    values.erase(it);
}

std::vector<std::string> MemoryPreferences::KeysWithPrefix(std::string_view prefix) const
{
    std::vector<std::string> keys;
    // Keys are sorted, so those sharing a prefix sit together and the scan can stop at the first
    // mismatch; an empty prefix yields every key.
    for (auto it = values.lower_bound(prefix); it != values.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

void MemoryPreferences::BeginTransaction() { journals.emplace_back(); }

void MemoryPreferences::CommitTransaction()
{
    if (journals.empty())
        return;
    // An inner commit hands its records to the enclosing transaction, which
    // may still roll everything back.
    auto finished = std::move(journals.back());
    journals.pop_back();
    // Appended at the end to keep write order, which the backwards replay relies on.
    if (!journals.empty())
        journals.back().insert(journals.back().end(), std::make_move_iterator(finished.begin()),
                               std::make_move_iterator(finished.end()));
}

void MemoryPreferences::RollbackTransaction()
{
    if (journals.empty())
        return;
    auto journal = std::move(journals.back());
    journals.pop_back();
    // Newest first, so a key's oldest record wins: after 1 became 2 and then 3, this restores 2,
    // then 1.
    for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
        if (it->previous)
            values.insert_or_assign(it->key, *it->previous);
        else
            values.erase(it->key);
    }
}

}
