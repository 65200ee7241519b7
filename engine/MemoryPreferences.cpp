// In-memory preferences store.
#include "engine/MemoryPreferences.h"

namespace engine {

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    const PreferencesCache::Entry* entry = cache.Find(key);
    // Two levels of absence: a null pointer is a key the cache does not know, an empty entry one
    // known to be absent. A number or an unreadable value fails the get_if and also gives the
    // default.
    if (entry && *entry) {
        if (auto* text = std::get_if<std::string>(&**entry))
            return *text;
    }
    return std::string(defaultValue);
}

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const
{
    const PreferencesCache::Entry* entry = cache.Find(key);
    if (entry && *entry) {
        if (auto* number = std::get_if<int>(&**entry))
            return *number;
    }
    return defaultValue;
}

void MemoryPreferences::Change(std::string_view key, PreferencesCache::Entry entry)
{
    cache.Change(key, std::move(entry));
    // Inside a transaction the change stays pending until the outermost commit.
    if (cache.Depth() == 0)
        OnChangeComplete();
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value)
{
    Change(key, Value(std::string(value)));
}

void MemoryPreferences::SetInt(std::string_view key, int value) { Change(key, Value(value)); }

bool MemoryPreferences::HasKey(std::string_view key) const
{
    const PreferencesCache::Entry* entry = cache.Find(key);
    return entry && entry->has_value();
}

void MemoryPreferences::DeleteKey(std::string_view key)
{
    // Deleting an absent key records no change, so OnChangeComplete does not run.
    if (HasKey(key))
        Change(key, std::nullopt);
}

std::vector<std::string> MemoryPreferences::KeysWithPrefix(std::string_view prefix) const
{
    return cache.PresentKeysWithPrefix(prefix);
}

void MemoryPreferences::ReplaceAll(const std::map<std::string, Value, std::less<>>& values)
{
    PreferencesCache fresh;
    for (const auto& [key, value] : values)
        fresh.Remember(key, value);
    // Replayed after the values read, so a pending deletion still hides a key that `values` holds.
    for (const auto& [key, entry] : cache.Pending())
        fresh.Change(key, entry);
    // `fresh` has no journals, so call this only at depth 0.
    cache = std::move(fresh);
}

void MemoryPreferences::BeginTransaction() { cache.Begin(); }

void MemoryPreferences::CommitTransaction()
{
    if (cache.Depth() == 0)
        return;
    cache.Commit();
    // With two levels open, the first commit leaves depth 1 and completes nothing; the second
    // reaches 0.
    if (cache.Depth() == 0)
        OnChangeComplete();
}

void MemoryPreferences::RollbackTransaction()
{
    if (cache.Depth() == 0)
        return;
    cache.Rollback();
}

}
