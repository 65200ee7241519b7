// Audio costs: mixing one 10 ms block (480 stereo frames at 48 kHz) with a
// number of resampled sources, and synthesising the game's clips at start-up.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "game/audio/HalcyraSoundSynth.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The argument is the number of playing sources; with 0 the loop times Render with no source at
// all, a baseline for the other sizes.
void BM_MixerBlock10ms(benchmark::State& state) {
    engine::Mixer mixer(48000, 2);
    auto clip = HalcyraSoundSynth::Correct();
    std::vector<std::unique_ptr<engine::AudioSource>> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto source = std::make_unique<engine::AudioSource>(mixer);
        source->SetClip(clip);
        // Looping keeps each source sounding however many blocks the benchmark runs, so late
        // iterations mix as much as early ones.
        source->SetLoop(true);
        // Pitch runs from 1.0 for the first source to 4.75 for the sixteenth.
        source->SetPitch(1.0f + 0.25f * float(i)); // every source resampled differently
        source->SetVolume(0.5f);
        source->Play();
        sources.push_back(std::move(source));
    }
    // 960 floats, two per frame, allocated outside the timed loop; Render is given the count in
    // frames, 480.
    std::vector<float> block(480 * 2);
    for (auto _ : state) {
        mixer.Render(block.data(), 480);
        benchmark::DoNotOptimize(block.data());
    }
    // The sources were built on the mixer, so they go while it still exists.
    sources.clear();
}
BENCHMARK(BM_MixerBlock10ms)->Arg(0)->Arg(1)->Arg(4)->Arg(16);

// One iteration makes all seven clips, so the reported time is their sum.
void BM_SynthesiseGameClips(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(HalcyraSoundSynth::CardFlip());
        benchmark::DoNotOptimize(HalcyraSoundSynth::CardEnter());
        benchmark::DoNotOptimize(HalcyraSoundSynth::CardExit());
        benchmark::DoNotOptimize(HalcyraSoundSynth::Correct());
        benchmark::DoNotOptimize(HalcyraSoundSynth::Incorrect());
        benchmark::DoNotOptimize(HalcyraSoundSynth::SelectCard());
        benchmark::DoNotOptimize(HalcyraSoundSynth::SelectSlot());
    }
}
BENCHMARK(BM_SynthesiseGameClips)->Unit(benchmark::kMillisecond);

}
