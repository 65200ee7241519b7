// A short animation built in code: tracks that move a property of a node
// (found by path below the animated node; "" is the node itself) through
// keys in time, each key easing into the next. Properties: position, scale,
// rotation, alpha, colour (of the node's image and text) and active.
//
//   AnimationClip clip;
//   clip.Add("Card", AnimationClip::Property::Scale, { { 0, 1 }, { 0.25f, 0.4f, Ease::OutQuad } });
//   clip.AddColor("Card/Back", { { 0, Color::White() }, { 0.25f, Color::Clear() } });
//   clip.AddActive("Indicator", 0.25f, true);
#pragma once

#include "engine/Color.h"
#include "engine/anim/Easing.h"

#include <string>
#include <vector>

namespace engine {

class Node;

class AnimationClip {
public:
    enum class Property { PositionX, PositionY, ScaleX, ScaleY, Scale, Rotation, Alpha };

    // `ease` shapes the way INTO this key from the previous one.
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };
    struct ColorKey {
        float time = 0;
        Color value;
        Ease ease = Ease::Linear;
    };

    AnimationClip& Add(std::string path, Property property, std::vector<Key> keys);
    AnimationClip& AddColor(std::string path, std::vector<ColorKey> keys);
    AnimationClip& AddActive(std::string path, float time, bool active);
    // Lengthens the clip past its last key (a pause before the end event).
    AnimationClip& SetDuration(float seconds);

    // The time of the last key, or the set duration when longer.
    float GetDuration() const;
    // Applies the clip's values at time `t` to the nodes below `root`.
    // Tracks whose path finds no node are skipped.
    void Sample(Node& root, float t) const;

private:
    struct Track {
        std::string path;
        Property property;
        std::vector<Key> keys;
    };
    struct ColorTrack {
        std::string path;
        std::vector<ColorKey> keys;
    };
    struct ActiveKey {
        std::string path;
        float time;
        bool active;
    };

    std::vector<Track> tracks;
    std::vector<ColorTrack> colorTracks;
    std::vector<ActiveKey> activeKeys;
    float duration = 0;
};

}
