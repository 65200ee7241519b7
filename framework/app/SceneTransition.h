// One scene change, from the scene that was active when it was asked for to
// the requested one. A transition matches itself and its reverse, so a fade
// listed for "Start" -> "Settings" also covers the way back.
#pragma once

#include <string>

class SceneTransition {
public:
    SceneTransition(std::string sceneFrom, std::string sceneTo);

    const std::string& GetSceneFrom() const { return sceneFrom; }
    const std::string& GetSceneTo() const { return sceneTo; }

    // False when `other` is absent.
    bool Matches(const SceneTransition* other) const;
    bool Matches(const SceneTransition& other) const { return Matches(&other); }

    friend bool operator==(const SceneTransition&, const SceneTransition&) = default;

private:
    std::string sceneFrom;
    std::string sceneTo;
};
