/*
 * Decodes WAV or Ogg bytes into a mixer chunk that the clip owns and frees. The bytes pass a
 * header check first, then the device is started, because decoding converts to the device's
 * format. Without a device the result is a clip with no chunk and length 0, not an error.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

namespace Engine
{

namespace
{
// A WAV file has "RIFF" at bytes 0 to 3 and "WAVE" at 8 to 11, hence the minimum of 12 bytes.
bool LooksLikeSound(std::string_view bytes)
{
    return (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") ||
           bytes.starts_with("OggS");
}

// Uses the open device's format, which the loaded chunk has been converted to. At 44100 Hz, 16-bit
// stereo, 176400 bytes / (2 * 2) / 44100 is 1 second.
float LengthOf(const Mix_Chunk& chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return 0.0f;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerSample * channels) /
           static_cast<float>(frequency);
}
} // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string_view bytes, std::string name, std::string* error)
{
    if (!LooksLikeSound(bytes))
    {
        if (error)
            *error = fmt::format("{} is no WAV or Ogg sound", name);
        return nullptr;
    }
    if (!Audio::Start())
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), nullptr, 0.0f));
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close rw, even when decoding fails.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk)
    {
        if (error)
            *error = fmt::format("{} does not decode: {}", name, Mix_GetError());
        return nullptr;
    }
    const float length = LengthOf(*chunk);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk, length));
}

AudioClip::~AudioClip()
{
    if (m_Chunk)
        Mix_FreeChunk(m_Chunk);
}

} // namespace Engine
