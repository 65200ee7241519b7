// Loudness after the K-weighting of broadcast meters (a high shelf for the
// head's effect, a high pass below the ear's range), and the filters the
// small-speaker model and the spectral checks are built from. Every filter is
// a biquad of the audio cookbook's forms, designed for the given rate.
#include "engine/audio/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    static Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
        return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
    }

    static Biquad HighPass(double rate, double frequency, double q) {
        const double w0 = 2 * std::numbers::pi * frequency / rate;
        const double alpha = std::sin(w0) / (2 * q);
        const double c = std::cos(w0);
        return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }

    static Biquad LowPass(double rate, double frequency, double q) {
        const double w0 = 2 * std::numbers::pi * frequency / rate;
        const double alpha = std::sin(w0) / (2 * q);
        const double c = std::cos(w0);
        return Normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }

    // The two stages of the broadcast meters' K-weighting in the bilinear
    // form that gives their published coefficients at 48 kHz for any rate.
    static Biquad KShelf(double rate) {
        const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
        const double q = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        return Normalised(vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k, 1 + k / q + k * k,
                          2 * (k * k - 1), 1 - k / q + k * k);
    }
    static Biquad KHighPass(double rate) {
        const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
        const double q = 0.5003270373238773;
        return Normalised(1, -2, 1, 1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k);
    }
};

// Runs the stages one after the other over each channel (direct form I).
std::vector<float> Filter(const std::vector<float>& interleaved, int channels, const std::vector<Biquad>& stages) {
    std::vector<float> out(interleaved);
    if (channels < 1) {
        return out;
    }
    const size_t frames = out.size() / size_t(channels);
    for (const Biquad& f : stages) {
        for (int c = 0; c < channels; ++c) {
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            for (size_t i = 0; i < frames; ++i) {
                float& sample = out[i * size_t(channels) + size_t(c)];
                const double x = sample;
                const double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
                x2 = x1;
                x1 = x;
                y2 = y1;
                y1 = y;
                sample = float(y);
            }
        }
    }
    return out;
}

// The two quality factors of a fourth-order Butterworth filter.
constexpr double BUTTERWORTH4_Q1 = 0.54119610014619698;
constexpr double BUTTERWORTH4_Q2 = 1.3065629648763766;

double Energy(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) {
        sum += double(s) * s;
    }
    return sum;
}

}

double LoudnessMeter::LoudestWindow(const std::vector<float>& interleaved, int channels, int sampleRate,
                                    double windowSeconds) {
    if (channels < 1 || sampleRate <= 0 || interleaved.empty()) {
        return SILENCE;
    }
    // The K-weighting: a shelf of +4 dB above ~1.7 kHz, a high pass at ~38 Hz.
    const std::vector<float> weighted =
        Filter(interleaved, channels, {Biquad::KShelf(sampleRate), Biquad::KHighPass(sampleRate)});
    const size_t frames = weighted.size() / size_t(channels);
    const size_t window = std::max<size_t>(1, size_t(windowSeconds * sampleRate));
    // Power per frame, channels summed; then a running sum over the window,
    // which slides one frame at a time past the end into silence.
    std::vector<double> power(frames);
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double s = weighted[i * size_t(channels) + size_t(c)];
            power[i] += s * s;
        }
    }
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < frames; ++i) {
        sum += power[i];
        if (i >= window) {
            sum -= power[i - window];
        }
        loudest = std::max(loudest, sum);
    }
    const double meanSquare = loudest / double(window);
    return meanSquare > 0 ? std::max(SILENCE, -0.691 + 10 * std::log10(meanSquare)) : SILENCE;
}

double LoudnessMeter::PeakDbfs(const std::vector<float>& interleaved) {
    float peak = 0;
    for (float s : interleaved) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak > 0 ? std::max(SILENCE, 20 * std::log10(double(peak))) : SILENCE;
}

std::vector<float> LoudnessMeter::SmallSpeaker(const std::vector<float>& interleaved, int channels, int sampleRate) {
    return Filter(interleaved, channels,
                  {Biquad::HighPass(sampleRate, 400, BUTTERWORTH4_Q1), Biquad::HighPass(sampleRate, 400, BUTTERWORTH4_Q2),
                   Biquad::LowPass(sampleRate, 10000, std::numbers::sqrt2 / 2)});
}

std::vector<float> LoudnessMeter::HighPass(const std::vector<float>& interleaved, int channels, int sampleRate,
                                           double frequency) {
    return Filter(interleaved, channels,
                  {Biquad::HighPass(sampleRate, frequency, BUTTERWORTH4_Q1),
                   Biquad::HighPass(sampleRate, frequency, BUTTERWORTH4_Q2)});
}

std::vector<float> LoudnessMeter::LowPass(const std::vector<float>& interleaved, int channels, int sampleRate,
                                          double frequency) {
    return Filter(interleaved, channels,
                  {Biquad::LowPass(sampleRate, frequency, BUTTERWORTH4_Q1),
                   Biquad::LowPass(sampleRate, frequency, BUTTERWORTH4_Q2)});
}

double LoudnessMeter::EnergyAbove(const std::vector<float>& interleaved, int channels, int sampleRate,
                                  double frequency) {
    const double total = Energy(interleaved);
    return total > 0 ? Energy(HighPass(interleaved, channels, sampleRate, frequency)) / total : 0;
}

}
