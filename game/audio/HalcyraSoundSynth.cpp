// Synthesis of the game's sound clips: sums of decaying sine partials and
// band-limited noise, shaped by raised-cosine edges and normalised to PEAK.
#include "game/audio/HalcyraSoundSynth.h"

#include "engine/audio/AudioClip.h"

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
              double decay) {
    std::uint32_t state = 0x9e3779b9u;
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

// Raised-cosine fade in and out over the first and last samples, so the clip
// starts and ends at exactly zero; then the peak is set to PEAK.
std::shared_ptr<engine::AudioClip> Finish(const char* name, std::vector<float> samples, double fadeIn,
                                          double fadeOut) {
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
        const float gain = HalcyraSoundSynth::PEAK / peak;
        for (float& s : samples) {
            s *= gain;
        }
    }
    return engine::AudioClip::Create(name, std::move(samples), 1, HalcyraSoundSynth::SAMPLE_RATE);
}

}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::CardFlip() {
    auto s = Silence(0.16);
    AddNoise(s, 0.0, 600, 2000, 4.0, 0.012, 0.035);
    AddNoise(s, 0.045, 500, 1800, 2.4, 0.008, 0.03);
    AddPartial(s, 0.0, 190, 0.25, 0.006, 0.03, 150);
    return Finish("CardFlip", std::move(s), 0.003, 0.03);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::Correct() {
    auto s = Silence(0.4);
    // C6 then G6, each a bell of a fundamental and two soft overtones.
    for (auto [start, f] : {std::pair{0.0, 1046.5}, std::pair{0.09, 1568.0}}) {
        AddPartial(s, start, f, 1.0, 0.004, 0.12);
        AddPartial(s, start, f * 2.0, 0.25, 0.004, 0.06);
        AddPartial(s, start, f * 3.0, 0.08, 0.004, 0.04);
    }
    return Finish("Correct", std::move(s), 0.003, 0.06);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::Incorrect() {
    auto s = Silence(0.36);
    // A low G falling towards E flat, with a quiet octave for body.
    AddPartial(s, 0.0, 196.0, 1.0, 0.02, 0.16, 155.6);
    AddPartial(s, 0.0, 392.0, 0.18, 0.02, 0.1, 311.1);
    return Finish("Incorrect", std::move(s), 0.01, 0.08);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::SelectCard() {
    auto s = Silence(0.08);
    AddNoise(s, 0.0, 600, 2500, 0.8, 0.002, 0.008);
    AddPartial(s, 0.0, 820, 0.5, 0.002, 0.015);
    return Finish("SelectCard", std::move(s), 0.002, 0.03);
}

std::shared_ptr<engine::AudioClip> HalcyraSoundSynth::SelectSlot() {
    auto s = Silence(0.09);
    // Inharmonic partials of a small wooden bar.
    AddPartial(s, 0.0, 1250, 1.0, 0.002, 0.012);
    AddPartial(s, 0.0, 3430, 0.2, 0.002, 0.006);
    AddPartial(s, 0.0, 420, 0.3, 0.002, 0.02);
    return Finish("SelectSlot", std::move(s), 0.002, 0.03);
}
