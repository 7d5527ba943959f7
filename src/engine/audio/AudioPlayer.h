#pragma once

#include <memory>
#include <vector>

namespace Engine
{

class AudioClip;

/// What one source plays: its own clip (looping or once) and any number of overlapping one-shots, all at the
/// source's volume. Plain object; the AudioSource component wraps it.
class AudioPlayer
{
public:
    AudioPlayer() = default;
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool Loop() const { return m_Loop; }
    /// 0..1; changes what already plays too.
    void SetVolume(float volume);
    float Volume() const { return m_Volume; }

    /// Plays the clip from the start, replacing the clip's earlier play (not the one-shots).
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Whether the clip itself plays.
    bool IsPlaying() const;
    /// Plays clip once over whatever plays, at volume times volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    /// One-shots still sounding.
    int OneShotCount() const;

private:
    struct Voice
    {
        int channel = -1;
        std::shared_ptr<AudioClip> clip; ///< kept alive while the channel may play it
        float scale = 1.0f;
    };
    bool Sounding(const Voice& voice) const;
    void Prune() const;
    void ApplyVolume(const Voice& voice) const;

    std::shared_ptr<AudioClip> m_Clip;
    Voice m_Main;
    mutable std::vector<Voice> m_OneShots;
    float m_Volume = 1.0f;
    bool m_Loop = false;
};

} // namespace Engine
