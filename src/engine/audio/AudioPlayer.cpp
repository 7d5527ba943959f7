/*
 * Plays one main clip and overlapping one-shots on shared mixer channels. Each play is remembered
 * as a Voice, a channel number with the clip started on it, and Sounding tests whether that
 * channel still belongs to the voice before it is halted or has its volume changed. Finished
 * one-shots are dropped lazily by Prune.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>
#include <algorithm>

namespace Engine
{

AudioPlayer::~AudioPlayer()
{
    Stop();
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip)
{
    // A sound already playing goes on, because m_Main holds its own pointer to the old clip; the
    // new one is heard from the next Play.
    m_Clip = std::move(clip);
}

void AudioPlayer::SetVolume(float volume)
{
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (Sounding(m_Main))
        ApplyVolume(m_Main);
    // Must come before the loop, or the volume would be set on channels that now play other
    // sources' sounds.
    Prune();
    for (const Voice& voice : m_OneShots)
        ApplyVolume(voice);
}

void AudioPlayer::Play()
{
    if (Sounding(m_Main))
        Mix_HaltChannel(m_Main.channel);
    m_Main = {};
    if (!m_Clip || m_Clip->IsSilent())
        return;
    // The first -1 takes any free channel; the loop count -1 repeats without end, and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, m_Clip->Chunk(), m_Loop ? -1 : 0);
    if (channel < 0)
        return; // every channel busy: this sound is dropped
    m_Main = Voice{channel, m_Clip, 1.0f};
    ApplyVolume(m_Main);
}

void AudioPlayer::Stop()
{
    if (Sounding(m_Main))
        Mix_HaltChannel(m_Main.channel);
    m_Main = {};
    for (const Voice& voice : m_OneShots)
        if (Sounding(voice))
            Mix_HaltChannel(voice.channel);
    m_OneShots.clear();
}

bool AudioPlayer::IsPlaying() const
{
    return Sounding(m_Main);
}

void AudioPlayer::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (!clip || clip->IsSilent())
        return;
    Prune();
    const int channel = Mix_PlayChannel(-1, clip->Chunk(), 0);
    if (channel < 0)
        return;
    m_OneShots.push_back(Voice{channel, clip, std::max(0.0f, volumeScale)});
    ApplyVolume(m_OneShots.back());
}

int AudioPlayer::OneShotCount() const
{
    // Allowed in a const method because m_OneShots is mutable.
    Prune();
    return static_cast<int>(m_OneShots.size());
}

bool AudioPlayer::Sounding(const Voice& voice) const
{
    // A finished channel may already play someone else's sound: it is ours only while it plays our chunk.
    return voice.channel >= 0 && voice.clip && Mix_Playing(voice.channel) &&
           Mix_GetChunk(voice.channel) == voice.clip->Chunk();
}

void AudioPlayer::Prune() const
{
    std::erase_if(m_OneShots, [this](const Voice& voice) { return !Sounding(voice); });
}

void AudioPlayer::ApplyVolume(const Voice& voice) const
{
    // Clamped after multiplying, so a scale above 1 can lift a quiet source but not pass full
    // volume: 0.5 * 3 gives 1.
    const float volume = std::clamp(m_Volume * voice.scale, 0.0f, 1.0f);
    Mix_Volume(voice.channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

} // namespace Engine
