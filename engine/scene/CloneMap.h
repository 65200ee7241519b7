// The correspondence between a template's nodes and components and their
// copies, handed to Component::RemapReferences after an instantiation so a
// copied controller points at the copied children instead of the template's.
#pragma once

#include <unordered_map>

namespace engine {

class Node;
class Component;

class CloneMap {
public:
    void Add(const void* original, void* copy) { map[original] = copy; }

    // The copy of `original` when it lies inside the copied template; the
    // original itself otherwise (a reference to something outside, such as
    // the screen controller, stays as it is).
    template <class T>
    T* Map(T* original) const
    {
        auto it = map.find(static_cast<const void*>(original));
        return it == map.end() ? original : static_cast<T*>(it->second);
    }
    // Swaps a pointer field in place: map.Remap(textDate);
    template <class T>
    void Remap(T*& field) const { field = Map(field); }

private:
    std::unordered_map<const void*, void*> map;
};

}
