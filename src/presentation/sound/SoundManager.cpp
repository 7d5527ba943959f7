/*
 * Plays music and sound effects through two audio sources and keeps the two volume settings. The
 * static play calls reach the live manager through m_Instance, which Awake sets and OnDestroy
 * clears, so without a manager they play nothing. Effects end in PlaySound on the sounds source,
 * while StartMusic swaps the clip on the music source and m_MusicType remembers which list is
 * current. Awake has to run first: it finds or makes the sources, fills empty clips and applies
 * the stored volumes. SoundCue plays through the manager, ChestSounds through a source on its own
 * node.
 */
#include "presentation/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "presentation/host/PresentationHost.h"

ORV_REGISTER_COMPONENT(SoundManager);
ORV_REGISTER_COMPONENT(ChestSounds);
ORV_REGISTER_COMPONENT(SoundCue);

using Game::Utils::PlayerPrefsHelper;

std::shared_ptr<Engine::AudioClip> SoundManager::LoadSound(const std::string& name)
{
    const std::string path = "sounds/" + name + ".wav";
    // Reading and decoding share this string, so the one warning below serves a failure of either
    // step.
    std::string error;
    const std::optional<std::string> bytes = Engine::Resources::Read(path, &error);
    std::shared_ptr<Engine::AudioClip> clip = bytes ? Engine::AudioClip::FromBytes(*bytes, path, &error) : nullptr;
    if (!clip)
        Engine::Log::Warning("No sound {}: {}", name, error);
    return clip;
}

namespace
{

/// Fills a clip that the template left empty from the content.
void Fill(std::shared_ptr<Engine::AudioClip>& clip, const char* name)
{
    if (!clip)
        clip = SoundManager::LoadSound(name);
}

// Adds at most one clip and never a null one, so after a failed load the list stays empty and
// StartMusic takes its silent path.
void Fill(std::vector<std::shared_ptr<Engine::AudioClip>>& list, const char* name)
{
    if (list.empty())
        if (auto clip = SoundManager::LoadSound(name))
            list.push_back(std::move(clip));
}

} // namespace

void SoundManager::Awake()
{
    // The latest manager to wake takes the handle over, even if another one still holds it.
    m_Instance = this;
    for (Engine::AudioSource* source : GetNode().GetComponents<Engine::AudioSource>())
    {
        // The first looping source becomes the music source. Whatever does not match here, a
        // second looping source included, can take the sounds slot if that is still free.
        if (source->Player().Loop() && !m_MusicSource)
            m_MusicSource = source;
        else if (!m_SoundsSource)
            m_SoundsSource = source;
    }
    // A template that brings no sources still plays: the manager makes the two it needs.
    if (!m_MusicSource)
    {
        m_MusicSource = GetNode().AddComponent<Engine::AudioSource>();
        m_MusicSource->SetLoop(true);
    }
    if (!m_SoundsSource)
        m_SoundsSource = GetNode().AddComponent<Engine::AudioSource>();
    Fill(m_PlanetMusic, "music_planet");
    Fill(m_DungeonMusic, "music_battle");
    Fill(m_ButtonClick, "ui_tap");
    Fill(m_ShowMessage, "ui_message");
    Fill(m_RuneUpgradeSuccess, "rune_success");
    Fill(m_RuneUpgradeFailed, "rune_fail");
    Fill(m_Hit, "hit");
    Fill(m_HitCritical, "hit_critical");
    // Must keep the order of ElementType, because PlayCast uses the element's value as the index
    // into m_Casts. The loop runs to the size of m_Casts, so both arrays have to grow together.
    static constexpr const char* CASTS[] = {"cast_fire",  "cast_water", "cast_air",
                                            "cast_earth", "cast_light", "cast_dark"};
    for (std::size_t i = 0; i < m_Casts.size(); ++i)
        Fill(m_Casts[i], CASTS[i]);
    Fill(m_Victory, "win");
    Fill(m_Defeat, "lose");
    Fill(m_LevelUp, "level_up");
    Engine::Audio::SetGlobalVolume(PlayerPrefsHelper::GetSoundsVolume());
    // Needs the music source, so it comes after the fallback that creates one.
    m_MusicSource->SetVolume(PlayerPrefsHelper::GetMusicVolume());
}

void SoundManager::OnDestroy()
{
    // A newer manager may already own the handle; clearing it then would silence the static calls
    // while that manager is alive.
    if (m_Instance.Get() == this)
        m_Instance.Reset();
}

// Skips a null clip, so the callers can pass one that failed to load without checking it.
void SoundManager::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volume)
{
    if (clip && m_SoundsSource)
        m_SoundsSource->PlayOneShot(clip, volume);
}

void SoundManager::PlayButtonClick()
{
    const double now = PresentationHost::Get().LastRealTime();
    // A click exactly m_SoundsDelay after the last accepted one is still dropped. The far negative
    // start value of m_LastTimeClick lets the first click through.
    if (now - m_LastTimeClick <= m_SoundsDelay)
        return;
    m_LastTimeClick = now;
    if (SoundManager* manager = m_Instance.Get())
        manager->PlaySound(manager->m_ButtonClick, InterfaceVolume);
}

void SoundManager::PlayMessageSound()
{
    if (SoundManager* manager = m_Instance.Get())
        manager->PlaySound(manager->m_ShowMessage, InterfaceVolume);
}

void SoundManager::PlayRuneUpgradeSuccess()
{
    if (SoundManager* manager = m_Instance.Get())
        manager->PlaySound(manager->m_RuneUpgradeSuccess, InterfaceVolume);
}

void SoundManager::PlayRuneUpgradeFailed()
{
    if (SoundManager* manager = m_Instance.Get())
        manager->PlaySound(manager->m_RuneUpgradeFailed, InterfaceVolume);
}

// Light and heavy hits share one time stamp, so a heavy hit just after a light one is dropped too.
// Dropped hits do not move the stamp: of hits at 1.00, 1.05 and 1.09 s the second is dropped
// (0.05) and the third plays (0.09 since the first).
void SoundManager::PlayHit(bool heavy)
{
    const double now = PresentationHost::Get().LastRealTime();
    if (now - m_LastTimeHit <= HitSoundsDelay)
        return;
    m_LastTimeHit = now;
    if (SoundManager* manager = m_Instance.Get())
        manager->PlaySound(heavy ? manager->m_HitCritical : manager->m_Hit, BattleVolume);
}

void SoundManager::PlayCast(ElementType element)
{
    // A negative element would turn into a huge unsigned index, so the single upper bound check
    // below covers both ends.
    const auto index = static_cast<std::size_t>(element);
    if (SoundManager* manager = m_Instance.Get(); manager && index < manager->m_Casts.size())
        manager->PlaySound(manager->m_Casts[index], BattleVolume);
}

void SoundManager::PlayMatchEnd(bool won)
{
    if (SoundManager* manager = m_Instance.Get())
        manager->PlaySound(won ? manager->m_Victory : manager->m_Defeat, BattleVolume);
}

void SoundManager::PlayLevelUp()
{
    if (SoundManager* manager = m_Instance.Get())
        manager->PlaySound(manager->m_LevelUp, BattleVolume);
}

void SoundManager::StartMusic(MusicType type, const std::vector<std::shared_ptr<Engine::AudioClip>>& list)
{
    // Asking again for the current type keeps the track running instead of picking and starting a
    // new one.
    if (m_MusicType == type)
        return;
    // Stored before the empty check, so a type without clips still counts as current, and the
    // track of the previous type is stopped.
    m_MusicType = type;
    // An empty list leaves the music silent rather than failing.
    if (list.empty() || !m_MusicSource)
    {
        if (m_MusicSource)
            m_MusicSource->Stop();
        return;
    }
    // The pick is used directly as an index, so it has to stay below list.size().
    const int pick = Engine::Random::Range(0, static_cast<int>(list.size()));
    m_MusicSource->SetClip(list[static_cast<size_t>(pick)]);
    m_MusicSource->SetLoop(true);
    m_MusicSource->Play();
}

void SoundManager::StartPlayingPlanetMusic()
{
    if (SoundManager* manager = m_Instance.Get())
        manager->StartMusic(MusicType::Planet, manager->m_PlanetMusic);
}

void SoundManager::StartPlayingDungeonMusic()
{
    if (SoundManager* manager = m_Instance.Get())
        manager->StartMusic(MusicType::Dungeon, manager->m_DungeonMusic);
}

void SoundManager::StopMusic()
{
    SoundManager* manager = m_Instance.Get();
    if (!manager || manager->m_MusicType == MusicType::None)
        return;
    // Back to None, so that a later start of the same type is not taken for a repeat and ignored
    // by StartMusic.
    manager->m_MusicType = MusicType::None;
    if (manager->m_MusicSource)
        manager->m_MusicSource->Stop();
}

void SoundManager::ChangeSoundsVolume(float slider)
{
    Engine::Audio::SetGlobalVolume(slider);
    PlayerPrefsHelper::SetSoundsVolume(slider);
}

void SoundManager::ChangeMusicVolume(float slider)
{
    if (SoundManager* manager = m_Instance.Get(); manager && manager->m_MusicSource)
        manager->m_MusicSource->SetVolume(slider);
    // Saved even without a manager; the next one reads it in Awake.
    PlayerPrefsHelper::SetMusicVolume(slider);
}

float SoundManager::GetSoundsSliderValue()
{
    return PlayerPrefsHelper::GetSoundsVolume();
}

float SoundManager::GetMusicSliderValue()
{
    return PlayerPrefsHelper::GetMusicVolume();
}

// Maps the slider's halves separately, with 0.5 as volume 0: 0.75 gives 0.25 * 10 * 2 = 5, and
// 0.25 gives 0.25 * -80 * 2 = -40. The ends are 10 and -80.
float SoundManager::GetMixerVolumeFromSlider(float slider)
{
    if (slider > 0.5f)
        return (slider - 0.5f) * SoundsMaxVolume * 2.0f;
    return (0.5f - slider) * SoundsMinVolume * 2.0f;
}

// The inverse of GetMixerVolumeFromSlider: 5 gives 5 * 0.5 / 10 + 0.5 = 0.75, and -40 gives -40 *
// 0.5 / 80 + 0.5 = 0.25.
float SoundManager::GetSliderValueFromMixerVolume(float volume)
{
    if (volume >= 0.0f)
        return volume * 0.5f / SoundsMaxVolume + 0.5f;
    return volume * 0.5f / -SoundsMinVolume + 0.5f;
}

void ChestSounds::Awake()
{
    m_Source = GetComponent<Engine::AudioSource>();
    if (!m_Source)
        m_Source = GetNode().AddComponent<Engine::AudioSource>();
    Fill(m_ChestFall, "chest_fall");
    Fill(m_ChestOpen, "chest_open");
}

void ChestSounds::ChestFall()
{
    if (m_Source && m_ChestFall)
        m_Source->PlayOneShot(m_ChestFall, 1.0f);
}

void ChestSounds::ChestOpen()
{
    if (m_Source && m_ChestOpen)
        m_Source->PlayOneShot(m_ChestOpen, 1.0f);
}

void SoundCue::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_Sound", m_Sound);
    visitor.Value("m_Volume", m_Volume);
}

void SoundCue::OnEnable()
{
    // Loaded on the first hand-out, when the template's fields are in.
    if (m_Loaded != m_Sound)
    {
        // Remembered before the load, so a name that fails is not read again at each hand-out. An
        // empty m_Sound equals the initial m_Loaded and leaves the clip null, which PlaySound
        // skips.
        m_Loaded = m_Sound;
        m_Clip = m_Sound.empty() ? nullptr : SoundManager::LoadSound(m_Sound);
    }
    if (SoundManager* manager = SoundManager::m_Instance.Get())
        manager->PlaySound(m_Clip, m_Volume);
}
