// The values, pending changes and transaction journals a store keeps in memory.
#include "engine/PreferencesCache.h"

#include <cassert>
#include <iterator>

namespace engine {

const PreferencesCache::Entry* PreferencesCache::Find(std::string_view key) const
{
    auto it = known.find(key);
    return it == known.end() ? nullptr : &it->second;
}

void PreferencesCache::Remember(std::string key, Entry entry) { known.insert_or_assign(std::move(key), std::move(entry)); }

void PreferencesCache::Change(std::string_view key, Entry entry)
{
    if (!journals.empty()) {
        UndoRecord record;
        record.key = std::string(key);
        if (auto it = known.find(key); it != known.end())
            record.known = it->second;
        if (auto it = pending.find(key); it != pending.end())
            record.pending = it->second;
        journals.back().push_back(std::move(record));
    }
    known.insert_or_assign(std::string(key), entry);
    pending.insert_or_assign(std::string(key), std::move(entry));
}

std::vector<std::string> PreferencesCache::PresentKeysWithPrefix(std::string_view prefix) const
{
    std::vector<std::string> keys;
    for (auto it = known.lower_bound(prefix); it != known.end() && it->first.starts_with(prefix); ++it) {
        if (it->second)
            keys.push_back(it->first);
    }
    return keys;
}

std::vector<std::string> PreferencesCache::WithPendingKeys(std::vector<std::string> stored,
                                                           std::string_view prefix) const
{
    auto first = pending.lower_bound(prefix);
    if (first == pending.end() || !first->first.starts_with(prefix))
        return stored;
    // Both lists are sorted: one merge, the pending state winning.
    std::vector<std::string> keys;
    keys.reserve(stored.size());
    auto s = stored.begin();
    for (auto p = first; p != pending.end() && p->first.starts_with(prefix); ++p) {
        for (; s != stored.end() && *s < p->first; ++s)
            keys.push_back(std::move(*s));
        if (s != stored.end() && *s == p->first)
            ++s;
        if (p->second)
            keys.push_back(p->first);
    }
    keys.insert(keys.end(), std::make_move_iterator(s), std::make_move_iterator(stored.end()));
    return keys;
}

void PreferencesCache::SettlePending()
{
    assert(journals.empty() && "PreferencesCache::SettlePending inside a transaction");
    for (const auto& [key, entry] : pending) {
        if (!entry)
            known.erase(key);
    }
    pending.clear();
}

void PreferencesCache::ForgetRead()
{
    // Safe inside a transaction too: a changed key is pending, and a
    // rollback puts back what its journal says it was.
    if (pending.empty()) {
        known.clear();
        return;
    }
    // What this run changed stays known: the lasting copy does not hold it yet.
    Entries kept;
    for (const auto& [key, entry] : pending)
        kept.insert_or_assign(key, entry);
    known = std::move(kept);
}

void PreferencesCache::Commit()
{
    assert(!journals.empty() && "PreferencesCache::Commit without Begin");
    if (journals.empty())
        return;
    // An inner commit hands its records to the enclosing level, which may
    // still roll everything back.
    auto finished = std::move(journals.back());
    journals.pop_back();
    if (!journals.empty())
        journals.back().insert(journals.back().end(), std::make_move_iterator(finished.begin()),
                               std::make_move_iterator(finished.end()));
}

void PreferencesCache::Rollback()
{
    assert(!journals.empty() && "PreferencesCache::Rollback without Begin");
    if (journals.empty())
        return;
    auto journal = std::move(journals.back());
    journals.pop_back();
    for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
        if (it->known)
            known.insert_or_assign(it->key, *it->known);
        else
            known.erase(it->key);
        if (it->pending)
            pending.insert_or_assign(it->key, *it->pending);
        else
            pending.erase(it->key);
    }
}

}
