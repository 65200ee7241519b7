// Prints the table of the game's sounds as the sound card gets them (length,
// peak, loudness, loudness on a phone speaker, clicks at the edges, hiss) and
// writes each as a stereo WAV for a spectrogram; or measures a raw capture of
// the game's real output, split into its sounds at the silences between them.
//
//   halcyra_sound_report [--wav DIR]
//   halcyra_sound_report --capture FILE.f32 [--labels A,B,...] [--wav DIR]
//     (FILE: 32-bit float stereo at 48 kHz, as SDL's disk audio driver writes it)
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/WavFile.h"
#include "engine/resources/WholeFile.h"
#include "game/audio/HalcyraAudioManager.h"
#include "game/audio/SoundFigures.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 48000;

void PrintHeader() {
    std::printf("%-22s %8s %9s %10s %10s %9s %9s %7s %7s\n", "sound", "length", "peak", "loudness", "phone", "first",
                "last", ">1kHz", ">6kHz");
    std::printf("%-22s %8s %9s %10s %10s %9s %9s %7s %7s\n", "", "ms", "dBFS", "LUFS", "LUFS", "", "", "%", "%");
}

void PrintRow(const std::string& name, const std::vector<float>& stereo) {
    const SoundFigures f = SoundFigures::Of(stereo, RATE);
    std::printf("%-22s %8.0f %9.1f %10.1f %10.1f %9.1e %9.1e %7.1f %7.2f\n", name.c_str(), f.seconds * 1000,
                f.peakDbfs, f.loudness, f.smallSpeaker, double(f.first), double(f.last), 100 * f.shareAbove1k,
                100 * f.shareAbove6k);
}

void WriteWav(const std::string& dir, const std::string& name, const std::vector<float>& stereo) {
    if (dir.empty()) {
        return;
    }
    auto clip = engine::AudioClip::Create(name, stereo, 2, RATE);
    const std::string path = dir + "/" + name + ".wav";
    if (!engine::WavFile::Save(*clip, path)) {
        std::fprintf(stderr, "Cannot write %s\n", path.c_str());
    }
}

float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) {
        peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

int ReportSynthesis(const std::string& wavDir) {
    engine::Mixer mixer(RATE, 2);
    {
        // The game's manager on a mixer of our own, as the game would play it.
        HalcyraAudioManager::CreateInstance(&mixer);
        PrintHeader();
        for (const GameSound& sound : SoundRendering::Sounds()) {
            const std::vector<float> out = SoundRendering::Render(mixer, sound.play);
            PrintRow(sound.name, out);
            WriteWav(wavDir, sound.name, out);
        }
        // The verdict is shown with a flip in the same frame.
        std::printf("\nstarted together (peak against the limiter's knee at %.1f dBFS):\n",
                    20 * std::log10(double(engine::Mixer::SOFT_CLIP_KNEE)));
        for (const GameSound& verdict : {SoundRendering::Sounds()[3], SoundRendering::Sounds()[4]}) {
            const auto out = SoundRendering::Render(mixer, {&HalcyraAudioManager::PlayCardFlip, verdict.play});
            std::printf("  CardFlip + %-10s %6.1f dBFS\n", verdict.name, 20 * std::log10(double(Peak(out))));
        }
        VestrelAudioManager::Uninstall();
    }
    return 0;
}

int ReportCapture(const std::string& path, const std::vector<std::string>& labels, const std::string& wavDir) {
    std::string bytes;
    if (engine::WholeFile::Read(path, bytes, size_t(1) << 31) != engine::WholeFile::Status::Done) {
        std::fprintf(stderr, "Cannot read %s\n", path.c_str());
        return 1;
    }
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    samples.resize(samples.size() / 2 * 2);
    const size_t frames = samples.size() / 2;
    // 1. The whole run against the limiter.
    size_t overKnee = 0;
    for (float s : samples) {
        overKnee += std::fabs(s) > engine::Mixer::SOFT_CLIP_KNEE ? 1 : 0;
    }
    std::printf("capture: %.1f s, peak %.1f dBFS, %zu samples above the limiter's knee\n\n", double(frames) / RATE,
                20 * std::log10(double(std::max(Peak(samples), 1e-9f))), overKnee);
    // 2. Sounds: runs of sound separated by at least 30 ms of (near) silence.
    constexpr float QUIET = 1e-6f;
    const size_t gap = RATE * 30 / 1000;
    PrintHeader();
    size_t i = 0;
    size_t index = 0;
    while (i < frames) {
        while (i < frames && std::fabs(samples[2 * i]) <= QUIET && std::fabs(samples[2 * i + 1]) <= QUIET) {
            ++i;
        }
        if (i >= frames) {
            break;
        }
        const size_t start = i;
        size_t lastLoud = i;
        while (i < frames && i - lastLoud < gap) {
            if (std::fabs(samples[2 * i]) > QUIET || std::fabs(samples[2 * i + 1]) > QUIET) {
                lastLoud = i;
            }
            ++i;
        }
        const std::vector<float> sound(samples.begin() + long(2 * start), samples.begin() + long(2 * (lastLoud + 1)));
        const std::string name = index < labels.size() ? labels[index] : "sound " + std::to_string(index + 1);
        PrintRow(name, sound);
        WriteWav(wavDir, name, sound);
        ++index;
    }
    return 0;
}

}

int main(int argc, char** argv) {
    std::string capture;
    std::string wavDir;
    std::vector<std::string> labels;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--wav" && i + 1 < argc) {
            wavDir = argv[++i];
        } else if (arg == "--capture" && i + 1 < argc) {
            capture = argv[++i];
        } else if (arg == "--labels" && i + 1 < argc) {
            std::string list = argv[++i];
            size_t from = 0;
            while (from <= list.size()) {
                const size_t comma = std::min(list.find(',', from), list.size());
                labels.push_back(list.substr(from, comma - from));
                from = comma + 1;
            }
        } else {
            std::fprintf(stderr, "Usage: halcyra_sound_report [--wav DIR] [--capture FILE.f32 [--labels A,B,...]]\n");
            return 2;
        }
    }
    return capture.empty() ? ReportSynthesis(wavDir) : ReportCapture(capture, labels, wavDir);
}
