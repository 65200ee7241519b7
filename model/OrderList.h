// A persisted ordering of list items: order[i] is the position at which item i
// is shown. Stored as the positions joined by "," ("2,0,1").
#pragma once

#include <string>
#include <vector>

class OrderList {
public:
    OrderList() = default;

    // 0, 1, ..., numItems - 1, then stored under `key`.
    void SetDefaultOrder(int numItems, const std::string& key);
    // Reads a text form; parts that are not decimal integers are skipped. False
    // at the first repeated value or one outside 0..numItems - 1, and when the
    // order does not end up with exactly numItems values.
    bool LoadFromString(int numItems, const std::string& text);
    // The order stored under `key`; the default order (stored) when that is
    // missing or not a valid order of numItems items.
    void LoadFromPreferences(int numItems, const std::string& key);
    // Writes the text form under `key`; nothing for "".
    void SaveToPreferences(const std::string& key) const;
    std::string GetAsString() const;

    // A new item, shown last; saved.
    void AddItem(const std::string& key);
    // Removes item `index` and closes the gap in the positions; saved.
    void DeleteItem(int index, const std::string& key);

    int GetOrderedPosition(int index) const;
    // The item shown at `position`; 0 when none is.
    int GetIndexAtOrderedPosition(int position) const;
    // Moves the item shown at `from` to position `to`; not saved.
    void ReorderList(int from, int to);

    std::vector<int> GetCopy() const { return order; }
    int GetCount() const { return static_cast<int>(order.size()); }

private:
    std::vector<int> order;
};
