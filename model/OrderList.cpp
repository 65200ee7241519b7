// Loading, saving and rearranging a persisted item order.
#include "model/OrderList.h"

#include "engine/Services.h"
#include "framework/util/VestrelTools.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <string_view>

namespace {

// Maps item indices to display positions and converts that mapping to and from comma-joined text.
// Loading parses the text strictly and falls back to a freshly saved default when it is rejected.
// Adding and deleting renumber and save in one step, while reordering changes memory only, so a
// caller must save to keep it.
bool ParseDecimal(std::string_view part, int& value)
{
    if (part.empty())
        return false;
    // The end pointer must reach the end of the part, so "1x" is rejected although its leading
    // digit parses.
    auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && ptr == part.data() + part.size();
}

}

void OrderList::SetDefaultOrder(int numItems, const std::string& key)
{
    order.clear();
    for (int i = 0; i < numItems; ++i)
        order.push_back(i);
    SaveToPreferences(key);
}

bool OrderList::LoadFromString(int numItems, const std::string& text)
{
    order.clear();
    std::string_view rest(text);
    while (true) {
        size_t comma = rest.find(',');
        std::string_view part = rest.substr(0, comma);
        int value = 0;
        if (ParseDecimal(part, value)) {
            // A negative position is as invalid as one beyond the list.
            if (value < 0 || value >= numItems || VestrelTools::In(value, order))
                return false;
            order.push_back(value);
        }
        // Leave before the prefix is removed: npos + 1 wraps to 0, so the last part would be
        // parsed forever.
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    // The accepted values are distinct and in range, so a matching count proves that every
    // position occurs once.
    return static_cast<int>(order.size()) == numItems;
}

void OrderList::LoadFromPreferences(int numItems, const std::string& key)
{
    if (!LoadFromString(numItems, engine::Services::Prefs().GetString(key, "")))
        SetDefaultOrder(numItems, key);
}

void OrderList::SaveToPreferences(const std::string& key) const
{
    if (!key.empty())
        engine::Services::Prefs().SetString(key, GetAsString());
}

std::string OrderList::GetAsString() const
{
    return VestrelTools::ImplodeIntegerList(",", order);
}

void OrderList::AddItem(const std::string& key)
{
    order.push_back(static_cast<int>(order.size()));
    SaveToPreferences(key);
}

void OrderList::DeleteItem(int index, const std::string& key)
{
    assert(index >= 0 && index < GetCount() && "OrderList::DeleteItem: index outside the list");
    int removed = order[static_cast<size_t>(index)];
    order.erase(order.begin() + index);
    // Deleting item 1 from 2,0,1 removes position 0, and the remaining 2,1 become 1,0.
    for (int& position : order) {
        if (position > removed)
            --position;
    }
    SaveToPreferences(key);
}

int OrderList::GetOrderedPosition(int index) const
{
    assert(index >= 0 && index < GetCount() && "OrderList::GetOrderedPosition: index outside the list");
    return order[static_cast<size_t>(index)];
}

int OrderList::GetIndexAtOrderedPosition(int position) const
{
    auto found = std::find(order.begin(), order.end(), position);
    return found == order.end() ? 0 : static_cast<int>(found - order.begin());
}

void OrderList::ReorderList(int from, int to)
{
    if (from == to)
        return;
    // Items between the two positions shift one step towards the vacated one. Moving 0 to 2 turns
    // 2,0,1 into 1,2,0.
    for (int& p : order) {
        if (p == from)
            p = to;
        else if (from < to && from < p && p <= to)
            --p;
        else if (to < from && to <= p && p < from)
            ++p;
    }
}
