/*
 * Opens and closes the SDL_mixer device and applies settings that cover every channel. One
 * process-wide state records whether the device is closed, open or failed, and the other calls
 * consult it before touching the mixer. The global volume lives there as well, so it can be set
 * before the device opens and survives a shutdown.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace Engine
{

namespace
{
constexpr int CHANNELS = 32;
constexpr int FREQUENCY = 44100;
constexpr int CHUNK_SIZE = 1024;

enum class DeviceState
{
    Closed,
    Open,
    Silent, ///< tried and failed: no second warning, no second try
};

struct AudioState
{
    DeviceState device = DeviceState::Closed;
    float globalVolume = 1.0f;
};
AudioState& State()
{
    static AudioState state;
    return state;
}

// Adding 0.5 rounds to the nearest mixer step instead of cutting off: 0.7 of 128 is 89.6, which
// gives 90 rather than 89.
void ApplyGlobalVolume()
{
    Mix_MasterVolume(static_cast<int>(State().globalVolume * MIX_MAX_VOLUME + 0.5f));
}
} // namespace

bool Audio::Start()
{
    AudioState& s = State();
    if (s.device != DeviceState::Closed)
        return s.device == DeviceState::Open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_SIZE) != 0)
    {
        Log::Warning("No sound: the audio device did not open ({})", SDL_GetError());
        s.device = DeviceState::Silent;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(CHANNELS);
    s.device = DeviceState::Open;
    // Brings in a volume that was set while the device was still closed.
    ApplyGlobalVolume();
    return true;
}

void Audio::Shutdown()
{
    AudioState& s = State();
    if (s.device == DeviceState::Open)
    {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Also clears Silent, so a Start after Shutdown tries the device again.
    s.device = DeviceState::Closed;
}

// Asking opens the device if that has not been tried yet.
bool Audio::IsSilent()
{
    return !Start();
}

void Audio::SetGlobalVolume(float volume)
{
    State().globalVolume = std::clamp(volume, 0.0f, 1.0f);
    if (State().device == DeviceState::Open)
        ApplyGlobalVolume();
}

float Audio::GlobalVolume()
{
    return State().globalVolume;
}

void Audio::PauseAll()
{
    if (State().device == DeviceState::Open)
        Mix_Pause(-1);
}

void Audio::ResumeAll()
{
    if (State().device == DeviceState::Open)
        Mix_Resume(-1);
}

void Audio::AttachTo(World& world)
{
    // One token for this service, so that attaching again replaces rather than doubles the listeners.
    static const int TOKEN = 0;
    // The address of TOKEN is the listeners' key; its value does not matter.
    world.OnPause.RemoveAll(&TOKEN);
    world.OnResume.RemoveAll(&TOKEN);
    world.OnPause.Add(&TOKEN, [] { PauseAll(); });
    world.OnResume.Add(&TOKEN, [] { ResumeAll(); });
}

} // namespace Engine
