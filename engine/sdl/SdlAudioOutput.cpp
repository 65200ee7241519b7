// SDL2 audio output of the mixer, with a silent real-time fallback.
#include "engine/sdl/SdlAudioOutput.h"

#include "engine/Log.h"
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Frames per device buffer: about 10 ms at 48 kHz, short enough that a tap
// is heard at once.
constexpr int DEVICE_BUFFER_FRAMES = 512;
// The silent fallback renders in blocks of this many milliseconds.
constexpr int SILENT_BLOCK_MS = 10;

struct OutputState {
    Mixer* mixer = nullptr;
    SDL_AudioDeviceID device = 0;
    bool initialisedSubsystem = false;
    std::thread silentThread;
    // OpenInBackground's helper. The fields above are its result: it writes
    // them, and the other calls read them only after joining it.
    std::thread opener;
    // Set until the helper has written its result, so the end of the process
    // can tell, without waiting, that SDL's audio is still being set up.
    std::atomic<bool> opening{false};
    std::atomic<bool> stopSilent{false};
};

OutputState& State() {
    // Never destroyed: the process may end while the helper or the silent
    // thread still runs, and their std::thread objects must not go with it.
    static OutputState* state = new OutputState();
    return *state;
}

void SDLCALL FeedDevice(void* userdata, Uint8* stream, int len) {
    auto* mixer = static_cast<Mixer*>(userdata);
    const int frames = len / int(sizeof(float) * size_t(mixer->GetChannels()));
    mixer->Render(reinterpret_cast<float*>(stream), frames);
}

// Runs the mixer at the pace of a real device while sounds play, and sleeps otherwise.
void RunSilently(Mixer* mixer, std::atomic<bool>* stop) {
    const int frames = mixer->GetSampleRate() * SILENT_BLOCK_MS / 1000;
    std::vector<float> scratch(size_t(frames) * size_t(mixer->GetChannels()));
    auto next = std::chrono::steady_clock::now();
    while (!stop->load()) {
        if (!mixer->WaitUntilPlaying(std::chrono::milliseconds(100))) {
            next = std::chrono::steady_clock::now();
            continue;
        }
        mixer->Render(scratch.data(), frames);
        next += std::chrono::milliseconds(SILENT_BLOCK_MS);
        std::this_thread::sleep_until(next);
    }
}

void StartSilent(OutputState& state, const std::string& reason) {
    Log("[Audio] No audio device (" + reason + "); the game stays silent");
    state.stopSilent = false;
    state.silentThread = std::thread(RunSilently, state.mixer, &state.stopSilent);
}


// Waits for a background opening, so the state is settled for the caller.
void FinishOpening(OutputState& state) {
    if (state.opener.joinable())
        state.opener.join();
}

bool OpenDevice(OutputState& state, Mixer& mixer) {
    state.mixer = &mixer;

    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            StartSilent(state, SDL_GetError());
            return false;
        }
        state.initialisedSubsystem = true;
    }

    SDL_AudioSpec want{};
    want.freq = mixer.GetSampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = Uint8(mixer.GetChannels());
    want.samples = DEVICE_BUFFER_FRAMES;
    want.callback = FeedDevice;
    want.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the hardware wants, so the
    // mixer always sees its own rate and layout.
    SDL_AudioSpec have{};
    state.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (state.device == 0) {
        const std::string reason = SDL_GetError();
        if (state.initialisedSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            state.initialisedSubsystem = false;
        }
        StartSilent(state, reason);
        return false;
    }
    SDL_PauseAudioDevice(state.device, 0);
    return true;
}

}

bool SdlAudioOutput::Open(Mixer& mixer) {
    Close();
    return OpenDevice(State(), mixer);
}

void SdlAudioOutput::OpenInBackground(Mixer& mixer) {
    Close();
    OutputState& state = State();
    state.opening = true;
    state.opener = std::thread([&state, &mixer] {
        OpenDevice(state, mixer);
        state.opening = false;
    });
}

bool SdlAudioOutput::IsOpening() {
    return State().opening;
}

void SdlAudioOutput::Close() {
    OutputState& state = State();
    FinishOpening(state);
    if (state.device != 0) {
        SDL_CloseAudioDevice(state.device);
        state.device = 0;
    }
    if (state.initialisedSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.initialisedSubsystem = false;
    }
    if (state.silentThread.joinable()) {
        state.stopSilent = true;
        // It may be waiting for a sound; it stops now, not when the wait times out.
        state.mixer->WakeWaiters();
        state.silentThread.join();
    }
    state.mixer = nullptr;
}

bool SdlAudioOutput::IsDeviceOpen() {
    FinishOpening(State());
    return State().device != 0;
}

bool SdlAudioOutput::IsSilent() {
    FinishOpening(State());
    return State().silentThread.joinable();
}

std::string SdlAudioOutput::GetDriverName() {
    FinishOpening(State());
    if (State().device == 0) {
        return "";
    }
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

}
