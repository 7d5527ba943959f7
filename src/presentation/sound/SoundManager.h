#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "player/monsters/MonsterTypes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
} // namespace Engine

/// The background music (one looping track of the planet or dungeon list) and the interface sounds, with the two
/// volume settings. The sounds volume is the global listener volume, so it scales the music too.
class SoundManager : public Engine::Component
{
public:
    enum class MusicType : int
    {
        None = 0,
        Planet = 1,
        Dungeon = 2,
    };

    static constexpr float SoundsMinVolume = -80.0f;
    static constexpr float SoundsMaxVolume = 10.0f;
    static constexpr float m_SoundsDelay = 0.2f;
    static constexpr float InterfaceVolume = 0.5f;
    static constexpr float BattleVolume = 0.6f;
    /// Least real time between two hit sounds: a many-hit skill or a fast battle gives one blow, not a roar.
    static constexpr float HitSoundsDelay = 0.08f;

    static inline Engine::Handle<SoundManager> m_Instance;
    static inline double m_LastTimeClick = -1.0e9;
    static inline double m_LastTimeHit = -1.0e9;

    std::vector<std::shared_ptr<Engine::AudioClip>> m_PlanetMusic;
    std::vector<std::shared_ptr<Engine::AudioClip>> m_DungeonMusic;
    std::shared_ptr<Engine::AudioClip> m_ButtonClick;
    std::shared_ptr<Engine::AudioClip> m_ShowMessage;
    std::shared_ptr<Engine::AudioClip> m_RuneUpgradeSuccess;
    std::shared_ptr<Engine::AudioClip> m_RuneUpgradeFailed;
    std::shared_ptr<Engine::AudioClip> m_Hit;
    std::shared_ptr<Engine::AudioClip> m_HitCritical;
    /// One cast per element, in ElementType order.
    std::array<std::shared_ptr<Engine::AudioClip>, 6> m_Casts;
    std::shared_ptr<Engine::AudioClip> m_Victory;
    std::shared_ptr<Engine::AudioClip> m_Defeat;
    std::shared_ptr<Engine::AudioClip> m_LevelUp;

    void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    /// The built sound sounds/<name>.wav, or null with a warning when the content lacks it or it does not decode.
    static std::shared_ptr<Engine::AudioClip> LoadSound(const std::string& name);

    static void PlayButtonClick();
    static void PlayMessageSound();
    static void PlayRuneUpgradeSuccess();
    static void PlayRuneUpgradeFailed();
    /// A blow when a hit lands; heavy for critical and crushing hits. Throttled by HitSoundsDelay.
    static void PlayHit(bool heavy);
    /// A super attack starts: the cast of the caster's element.
    static void PlayCast(ElementType element);
    /// The stinger of a match's end, as the result shows.
    static void PlayMatchEnd(bool won);
    /// A monster of the player's team reached a new level.
    static void PlayLevelUp();
    static void StartPlayingPlanetMusic();
    static void StartPlayingDungeonMusic();
    static void StopMusic();
    static void ChangeSoundsVolume(float slider);
    static void ChangeMusicVolume(float slider);
    static float GetSoundsSliderValue();
    static float GetMusicSliderValue();
    static float GetMixerVolumeFromSlider(float slider);
    static float GetSliderValueFromMixerVolume(float volume);

    MusicType GetMusicType() const { return m_MusicType; }
    Engine::AudioSource* MusicSource() const { return m_MusicSource.Get(); }
    Engine::AudioSource* SoundsSource() const { return m_SoundsSource.Get(); }

    const char* TypeName() const override { return "SoundManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartMusic(MusicType type, const std::vector<std::shared_ptr<Engine::AudioClip>>& list);

    Engine::Handle<Engine::AudioSource> m_MusicSource;
    Engine::Handle<Engine::AudioSource> m_SoundsSource;
    MusicType m_MusicType = MusicType::None;
};

/// A pooled effect that is heard, not seen: it plays its built sound on the sound manager each time it is handed
/// out, and gives itself back through the effect's own timer.
class SoundCue : public Engine::Component
{
public:
    std::string m_Sound;
    float m_Volume = 0.5f;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "SoundCue"; }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Engine::AudioClip> m_Clip;
    std::string m_Loaded;
};

/// The reward chest's fall and opening, played on its own source at full volume by its animation events.
class ChestSounds : public Engine::Component
{
public:
    std::shared_ptr<Engine::AudioClip> m_ChestFall;
    std::shared_ptr<Engine::AudioClip> m_ChestOpen;

    void ChestFall();
    void ChestOpen();

    const char* TypeName() const override { return "ChestSounds"; }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::AudioSource> m_Source;
};
