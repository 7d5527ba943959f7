#include "engine/audio/AudioSource.h"

#include "engine/core/FieldVisitor.h"

namespace Engine
{

void AudioSource::VisitFields(FieldVisitor& visitor)
{
    // Through copies, so that a loaded volume is clamped and reaches what already plays.
    float volume = m_Player.Volume();
    bool loop = m_Player.Loop();
    visitor.Value("m_Volume", volume);
    visitor.Value("m_Loop", loop);
    m_Player.SetVolume(volume);
    m_Player.SetLoop(loop);
}

} // namespace Engine
