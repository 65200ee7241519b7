// How loud a sound is to a listener rather than how high its peaks reach: the
// K-weighted loudness of its loudest short window (in LUFS, as broadcast
// meters read it), and a model of a phone's small speaker to hear it through.
//
//   const double lufs = engine::LoudnessMeter::LoudestWindow(samples, 2, 48000);
//   const double phone = engine::LoudnessMeter::LoudestWindow(
//       engine::LoudnessMeter::SmallSpeaker(samples, 2, 48000), 2, 48000);
#pragma once

#include <vector>

namespace engine {

class LoudnessMeter {
public:
    // The meter's short window: long enough to hold a tap, short enough that
    // a long quiet tail does not lower a loud onset.
    static constexpr double WINDOW_SECONDS = 0.1;
    // What the meter answers for silence.
    static constexpr double SILENCE = -120.0;

    // K-weighted loudness (LUFS) of the loudest window of the interleaved
    // samples, the channels' powers summed; a sound shorter than the window is
    // measured as if silence followed it.
    static double LoudestWindow(const std::vector<float>& interleaved, int channels, int sampleRate,
                                double windowSeconds = WINDOW_SECONDS);

    // The largest magnitude, in dB below full scale.
    static double PeakDbfs(const std::vector<float>& interleaved);

    // A phone speaker: nothing below ~400 Hz (fourth-order high pass) and
    // little above 10 kHz (second-order low pass).
    static std::vector<float> SmallSpeaker(const std::vector<float>& interleaved, int channels, int sampleRate);

    // Fourth-order Butterworth filters, each channel on its own.
    static std::vector<float> HighPass(const std::vector<float>& interleaved, int channels, int sampleRate,
                                       double frequency);
    static std::vector<float> LowPass(const std::vector<float>& interleaved, int channels, int sampleRate,
                                      double frequency);

    // The share of the sound's energy above a frequency (0..1).
    static double EnergyAbove(const std::vector<float>& interleaved, int channels, int sampleRate,
                              double frequency);
};

}
