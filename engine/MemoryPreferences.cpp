// In-memory preferences store.
#include "engine/MemoryPreferences.h"

namespace engine {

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

void MemoryPreferences::SetString(std::string_view key, std::string_view value)
{
    values.insert_or_assign(std::string(key), Value(std::string(value)));
}

void MemoryPreferences::SetInt(std::string_view key, int value)
{
    values.insert_or_assign(std::string(key), Value(value));
}

bool MemoryPreferences::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void MemoryPreferences::DeleteKey(std::string_view key)
{
    auto it = values.find(key);
    if (it != values.end())
        values.erase(it);
}

void MemoryPreferences::BeginTransaction() { snapshots.push_back(values); }

void MemoryPreferences::CommitTransaction()
{
    if (!snapshots.empty())
        snapshots.pop_back();
}

void MemoryPreferences::RollbackTransaction()
{
    if (snapshots.empty())
        return;
    values = std::move(snapshots.back());
    snapshots.pop_back();
}

}
