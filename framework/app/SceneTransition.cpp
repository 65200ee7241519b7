// Matching of scene transitions in both directions.
#include "framework/app/SceneTransition.h"

#include <utility>

// Holds a pair of scene names and matches pairs by exact text in either direction.
SceneTransition::SceneTransition(std::string from, std::string to)
    : sceneFrom(std::move(from))
    , sceneTo(std::move(to))
{
}

bool SceneTransition::Matches(const SceneTransition* other) const
{
    if (!other)
        return false;
    bool same = sceneFrom == other->sceneFrom && sceneTo == other->sceneTo;
    // "A" to "B" matches "B" to "A" here, while operator== tells them apart.
    bool reverse = sceneFrom == other->sceneTo && sceneTo == other->sceneFrom;
    return same || reverse;
}
