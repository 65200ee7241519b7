// Synthesis of the game's sound clips: sums of decaying sine partials and
// band-limited noise, shaped by raised-cosine edges and set to a loudness.
#include "game/audio/HalcyraSoundSynth.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double RATE = HalcyraSoundSynth::SAMPLE_RATE;

std::vector<float> Silence(double seconds) {
    return std::vector<float>(size_t(seconds * RATE), 0.0f);
}

// A sine partial starting at `start` seconds: a short attack, then an
// exponential decay with the given time constant; the frequency may glide.
void AddPartial(std::vector<float>& out, double start, double frequency, double amplitude, double attack,
                double decay, double glideTo = 0) {
    const size_t first = size_t(start * RATE);
    double phase = 0;
    for (size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / RATE;
        const double length = double(out.size() - first) / RATE;
        const double f = glideTo > 0 ? frequency + (glideTo - frequency) * std::min(1.0, t / length) : frequency;
        phase += TWO_PI * f / RATE;
        const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
        out[i] += float(amplitude * rise * std::exp(-t / decay) * std::sin(phase));
    }
}

// Noise through a band pass (one-pole high pass then two one-pole low passes),
// with the same attack and decay shape. The generator has a fixed seed: the
// clips are the same on every run and draw nothing from the game's random source.
void AddNoise(std::vector<float>& out, double start, double lowCut, double highCut, double amplitude, double attack,
              double decay, std::uint32_t seed = 0x9e3779b9u) {
    std::uint32_t state = seed;
    const double hp = std::exp(-TWO_PI * lowCut / RATE);
    const double lp = std::exp(-TWO_PI * highCut / RATE);
    double hpIn = 0, hpOut = 0, lp1 = 0, lp2 = 0;
    const size_t first = size_t(start * RATE);
    for (size_t i = first; i < out.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
        hpOut = hp * (hpOut + white - hpIn);
        hpIn = white;
        lp1 = (1 - lp) * hpOut + lp * lp1;
        lp2 = (1 - lp) * lp1 + lp * lp2;
        const double t = double(i - first) / RATE;
        const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
        out[i] += float(amplitude * rise * std::exp(-t / decay) * lp2);
    }
}

// Nothing of the clip above `frequency` (a steep low pass): no hiss.
void Soften(std::vector<float>& samples, double frequency) {
    samples = engine::LoudnessMeter::LowPass(samples, 1, int(RATE), frequency);
}

// Raised-cosine fade in and out over the first and last samples, so the clip
// starts and ends at exactly zero; then the clip is set to its loudness, or
// to PEAK where that would be higher.
std::shared_ptr<engine::AudioClip> Finish(const char* name, std::vector<float> samples, double fadeIn, double fadeOut,
                                          double loudness, double lead = 0) {
    const size_t n = samples.size();
    const size_t in = std::min(n, size_t(fadeIn * RATE));
    const size_t outLen = std::min(n, size_t(fadeOut * RATE));
    for (size_t i = 0; i < in; ++i) {
        samples[i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(in)));
    }
    for (size_t i = 0; i < outLen; ++i) {
        samples[n - 1 - i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(outLen)));
    }
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    if (peak > 0) {
        const double measured = HalcyraSoundSynth::OutputLoudness(samples);
        const float gain = std::min(float(std::pow(10.0, (loudness - measured) / 20)), HalcyraSoundSynth::PEAK / peak);
        for (float& s : samples) {
            s *= gain;
        }
    }
    samples.insert(samples.begin(), size_t(lead * RATE), 0.0f);
    return engine::AudioClip::Create(name, std::move(samples), 1, HalcyraSoundSynth::SAMPLE_RATE);
}

}

double HalcyraSoundSynth::OutputLoudness(const std::vector<float>& mono) {
    std::vector<float> stereo(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    }
    return engine::LoudnessMeter::LoudestWindow(stereo, 2, SAMPLE_RATE);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::CardFlip() {
    auto s = Silence(0.13);
    // Paper: a quick bright swish and a faint body under it; most of it is
    // over within 50 ms, before the verdict that follows the flip begins.
    AddNoise(s, 0.0, 900, 4500, 4.0, 0.006, 0.022);
    AddNoise(s, 0.018, 700, 3200, 1.6, 0.004, 0.02, 0x85ebca6bu);
    AddPartial(s, 0.0, 170, 0.08, 0.004, 0.02, 140);
    Soften(s, 7000);
    return Finish("CardFlip", std::move(s), 0.002, 0.03, TAP_LOUDNESS);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::CardEnter() {
    auto s = Silence(0.12);
    // Air rising into place: the swish swells, then settles with a soft landing.
    AddNoise(s, 0.0, 600, 3500, 3.0, 0.045, 0.03, 0xc2b2ae35u);
    AddPartial(s, 0.05, 220, 0.05, 0.004, 0.025);
    Soften(s, 6000);
    return Finish("CardEnter", std::move(s), 0.004, 0.04, TAP_LOUDNESS);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::CardExit() {
    auto s = Silence(0.14);
    // The entering swish turned around: it starts at once and fades away
    // lower, a little softer than a tap but plainly heard.
    AddNoise(s, 0.0, 450, 2600, 3.0, 0.01, 0.045, 0x27d4eb2fu);
    Soften(s, 6000);
    return Finish("CardExit", std::move(s), 0.003, 0.06, TAP_LOUDNESS - 1.0);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::Correct() {
    auto s = Silence(0.33);
    // C6 then G6, each a bell of a fundamental and two soft overtones.
    for (auto [start, f] : {std::pair{0.0, 1046.5}, std::pair{0.09, 1568.0}}) {
        AddPartial(s, start, f, 1.0, 0.004, 0.11);
        AddPartial(s, start, f * 2.0, 0.25, 0.004, 0.055);
        AddPartial(s, start, f * 3.0, 0.08, 0.004, 0.035);
    }
    return Finish("Correct", std::move(s), 0.003, 0.06, VERDICT_LOUDNESS, VERDICT_DELAY);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::Incorrect() {
    auto s = Silence(0.28);
    // D5 then B flat 4, each a round note of a fundamental and two soft
    // overtones: a gentle "uh-oh" whose every partial a phone speaker plays.
    for (auto [start, f, glide] : {std::tuple{0.0, 587.3, 587.3}, std::tuple{0.11, 466.2, 440.0}}) {
        AddPartial(s, start, f, 1.0, 0.012, 0.09, glide);
        AddPartial(s, start, f * 2.0, 0.3, 0.012, 0.06, glide * 2.0);
        AddPartial(s, start, f * 3.0, 0.1, 0.012, 0.04, glide * 3.0);
    }
    return Finish("Incorrect", std::move(s), 0.006, 0.06, VERDICT_LOUDNESS, VERDICT_DELAY);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::SelectCard() {
    auto s = Silence(0.05);
    // A fingertip on card: a bright burst of a few milliseconds with the
    // faintest ring of the card under it.
    AddNoise(s, 0.0, 1000, 5000, 3.0, 0.0006, 0.008, 0x165667b1u);
    AddPartial(s, 0.0, 2100, 0.1, 0.0006, 0.003);
    Soften(s, 7000);
    return Finish("SelectCard", std::move(s), 0.0005, 0.02, TAP_LOUDNESS);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::SelectSlot() {
    auto s = Silence(0.06);
    // Wood: a dull knock with a short, hollow ring of two inharmonic partials.
    AddNoise(s, 0.0, 500, 2600, 3.0, 0.0008, 0.016, 0xd3a2646cu);
    AddPartial(s, 0.0, 1350, 0.2, 0.0008, 0.006);
    AddPartial(s, 0.0, 3700, 0.08, 0.0008, 0.003);
    Soften(s, 9000);
    return Finish("SelectSlot", std::move(s), 0.0005, 0.02, TAP_LOUDNESS);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::HighScore() {
    auto s = Silence(0.4);
    // C6, E6, G6, C7, each a bell like the right answer's, each a little
    // shorter, the last ringing on: a fanfare in the verdicts' voice.
    const std::pair<double, double> notes[] = {{0.0, 1046.5}, {0.07, 1318.5}, {0.14, 1568.0}, {0.21, 2093.0}};
    for (auto [start, f] : notes) {
        AddPartial(s, start, f, 1.0, 0.004, start < 0.2 ? 0.08 : 0.12);
        AddPartial(s, start, f * 2.0, 0.2, 0.004, 0.04);
    }
    return Finish("HighScore", std::move(s), 0.003, 0.06, VERDICT_LOUDNESS);
}
