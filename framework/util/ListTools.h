// List helpers of the framework toolbox: random shuffles (from the engine's
// random source), membership and sub-lists.
#pragma once

#include "engine/Services.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

class ListTools {
public:
    // Shuffles the first maxSize elements in place (-1: all). An element never
    // stays where it is: position n always receives one from before it.
    template <typename T>
    static void Shuffle(std::vector<T>& list, int maxSize = -1)
    {
        int n = maxSize == -1 ? static_cast<int>(list.size()) : maxSize;
        assert(n <= static_cast<int>(list.size()) && "Shuffle: maxSize beyond the list");
        n = std::min(n, static_cast<int>(list.size()));
        while (n > 1) {
            n = n - 1;
            int k = engine::Services::Random().Range(0, n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // Shuffles the elements first..last (inclusive); ignores an invalid interval.
    template <typename T>
    static void ShuffleInterval(std::vector<T>& list, int first, int last)
    {
        if (first < 0 || last < 0 || first >= last || last >= static_cast<int>(list.size()))
            return;
        for (int i = first; i <= last; ++i) {
            int j = engine::Services::Random().Range(first, last + 1);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    template <typename T, typename U>
    static bool In(const T& value, const std::vector<U>& values)
    {
        return std::find(values.begin(), values.end(), value) != values.end();
    }

    // length elements of data from index, as a new list.
    template <typename T>
    static std::vector<T> SubArray(const std::vector<T>& data, std::size_t index, std::size_t length)
    {
        assert(index <= data.size() && length <= data.size() - index && "SubArray: range beyond the data");
        index = std::min(index, data.size());
        length = std::min(length, data.size() - index);
        return std::vector<T>(data.begin() + static_cast<std::ptrdiff_t>(index),
                              data.begin() + static_cast<std::ptrdiff_t>(index + length));
    }
};
