// Sampling animation clips onto nodes.
#include "engine/anim/AnimationClip.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

Node* Target(Node& root, const std::string& path)
{
    return path.empty() ? &root : root.Find(path);
}

// The value of sorted keys at time t: eased between the keys around t,
// held before the first and after the last.
template <class K, class Lerp>
auto Evaluate(const std::vector<K>& keys, float t, Lerp lerp) -> decltype(keys.front().value)
{
    if (t <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].time) {
            const K& a = keys[i - 1];
            const K& b = keys[i];
            float span = b.time - a.time;
            float u = span > 0 ? (t - a.time) / span : 1;
            return lerp(a.value, b.value, ApplyEase(b.ease, u));
        }
    }
    return keys.back().value;
}

// Keys in time order, keys of the same time in the order given. A clip has
// a handful of keys: an insertion sort does it with a fraction of the code
// of std::stable_sort (which the browser build downloads once per key type).
template <class K>
void SortKeys(std::vector<K>& keys)
{
    for (auto next = keys.begin(); next != keys.end(); ++next) {
        auto place = std::upper_bound(keys.begin(), next, next->time,
                                      [](float time, const K& key) { return time < key.time; });
        std::rotate(place, next, next + 1);
    }
}

}

AnimationClip& AnimationClip::Add(std::string path, Property property, std::vector<Key> keys)
{
    if (keys.empty())
        return *this;
    SortKeys(keys);
    tracks.push_back({ std::move(path), property, std::move(keys) });
    return *this;
}

AnimationClip& AnimationClip::AddColor(std::string path, std::vector<ColorKey> keys)
{
    if (keys.empty())
        return *this;
    SortKeys(keys);
    colorTracks.push_back({ std::move(path), std::move(keys) });
    return *this;
}

AnimationClip& AnimationClip::AddActive(std::string path, float time, bool active)
{
    // After every key of the same time or earlier: the list stays in time order.
    auto place = std::upper_bound(activeKeys.begin(), activeKeys.end(), time,
                                  [](float t, const ActiveKey& key) { return t < key.time; });
    activeKeys.insert(place, { std::move(path), time, active });
    return *this;
}

AnimationClip& AnimationClip::SetDuration(float seconds)
{
    duration = seconds;
    return *this;
}

float AnimationClip::GetDuration() const
{
    float d = duration;
    for (auto& t : tracks)
        d = std::max(d, t.keys.back().time);
    for (auto& t : colorTracks)
        d = std::max(d, t.keys.back().time);
    for (auto& k : activeKeys)
        d = std::max(d, k.time);
    return d;
}

void AnimationClip::Sample(Node& root, float t) const
{
    auto lerp = [](float a, float b, float u) { return a + (b - a) * u; };
    for (const Track& track : tracks) {
        Node* node = Target(root, track.path);
        if (!node)
            continue;
        float v = Evaluate(track.keys, t, lerp);
        Vec2 p = node->GetAnchoredPosition();
        Vec2 s = node->GetLocalScale();
        switch (track.property) {
        case Property::PositionX:
            node->SetAnchoredPosition({ v, p.y });
            break;
        case Property::PositionY:
            node->SetAnchoredPosition({ p.x, v });
            break;
        case Property::ScaleX:
            node->SetLocalScale({ v, s.y });
            break;
        case Property::ScaleY:
            node->SetLocalScale({ s.x, v });
            break;
        case Property::Scale:
            node->SetLocalScale({ v, v });
            break;
        case Property::Rotation:
            node->SetRotation(v);
            break;
        case Property::Alpha:
            node->SetAlpha(v);
            break;
        }
    }
    auto lerpColor = [&](Color a, Color b, float u) {
        return Color(lerp(a.r, b.r, u), lerp(a.g, b.g, u), lerp(a.b, b.b, u), lerp(a.a, b.a, u));
    };
    for (const ColorTrack& track : colorTracks) {
        Node* node = Target(root, track.path);
        if (!node)
            continue;
        Color c = Evaluate(track.keys, t, lerpColor);
        if (auto* image = node->GetComponent<Image>())
            image->SetColor(c);
        if (auto* text = node->GetComponent<Text>())
            text->SetColor(c);
    }
    // Active keys switch at their time; the last one passed wins per node.
    for (const ActiveKey& key : activeKeys) {
        if (key.time > t)
            break;
        if (Node* node = Target(root, key.path))
            node->SetActive(key.active);
    }
}

}
