#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace Engine
{

/// A decoded sound, from the bytes of a WAV or Ogg Vorbis file. Without an audio device a clip is silent: it
/// plays nothing but is still a clip.
class AudioClip
{
public:
    /// Null with the reason when the bytes are no WAV or Ogg file or do not decode.
    static std::shared_ptr<AudioClip> FromBytes(std::string_view bytes, std::string name, std::string* error = nullptr);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_Name; }
    /// Seconds; 0 for a silent clip.
    float Length() const { return m_Length; }
    bool IsSilent() const { return m_Chunk == nullptr; }
    Mix_Chunk* Chunk() const { return m_Chunk; }

private:
    AudioClip(std::string name, Mix_Chunk* chunk, float length)
        : m_Name(std::move(name)), m_Chunk(chunk), m_Length(length)
    {
    }
    std::string m_Name;
    Mix_Chunk* m_Chunk;
    float m_Length;
};

} // namespace Engine
