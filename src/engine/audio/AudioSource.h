#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"

namespace Engine
{

/// A component that plays sound: a clip (looping for music) and overlapping one-shots. Everything it plays stops
/// when it is disabled or destroyed.
class AudioSource : public Component
{
public:
    AudioPlayer& Player() { return m_Player; }
    void SetClip(std::shared_ptr<AudioClip> clip) { m_Player.SetClip(std::move(clip)); }
    void SetLoop(bool loop) { m_Player.SetLoop(loop); }
    void SetVolume(float volume) { m_Player.SetVolume(volume); }
    float Volume() const { return m_Player.Volume(); }
    void Play() { m_Player.Play(); }
    void Stop() { m_Player.Stop(); }
    bool IsPlaying() const { return m_Player.IsPlaying(); }
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f)
    {
        m_Player.PlayOneShot(clip, volumeScale);
    }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "AudioSource"; }

protected:
    void OnDisable() override { m_Player.Stop(); }

private:
    AudioPlayer m_Player;
};

} // namespace Engine
