#pragma once

namespace Engine
{

class World;

/// The audio device. Opened on first use; when there is none the game runs silent, with one warning.
class Audio
{
public:
    /// Opens the device once; true when sound can be heard.
    static bool Start();
    static void Shutdown();
    static bool IsSilent();

    /// 0..1, over every source.
    static void SetGlobalVolume(float volume);
    static float GlobalVolume();
    /// Pauses and resumes every channel (the window minimised).
    static void PauseAll();
    static void ResumeAll();
    /// Pauses every channel while the world is paused (the window minimised) and resumes with it.
    static void AttachTo(World& world);
};

} // namespace Engine
