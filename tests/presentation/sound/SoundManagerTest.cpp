/*
 * Checks which clip each sound cue plays, how quickly repeated cues are dropped, how music is
 * chosen and how volumes are stored and converted. The cues are static calls that reach the one
 * SoundManager made in SetUp, and the cases read the result from its two audio sources. The times
 * of the last click and hit, the instance and the global volume are static state, so SetUp and
 * TearDown reset them around each case.
 */
#include "presentation/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "presentation/PresentationFixture.h"
#include "support/WavFile.h"

#include <cstdlib>

namespace
{

class SoundManagerTest : public PresentationFixture
{
protected:
    SoundManager* sounds = nullptr;
    // Kept so that the music source's clip can be compared by identity.
    std::shared_ptr<Engine::AudioClip> planetA, planetB, dungeon;

    void SetUp() override
    {
        PresentationFixture::SetUp();
        // The dummy driver mixes without a sound card, as on a build machine.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The driver variable has to be set before this, since SDL reads it when audio starts.
        ASSERT_TRUE(Engine::Audio::Start());
        // These times outlive a test. A moment far in the past lets the first click and the first
        // hit through.
        SoundManager::m_LastTimeClick = -1.0e9;
        SoundManager::m_LastTimeHit = -1.0e9;
        // Stored before the component wakes: the first check of the music case expects 0.5 * 0.3 =
        // 0.15 without setting a volume itself.
        Game::Utils::PlayerPrefsHelper::SetSoundsVolume(0.5f);
        Game::Utils::PlayerPrefsHelper::SetMusicVolume(0.3f);
        planetA = Engine::AudioClip::FromBytes(Orv::Test::MakeWav(3.0f), "planetA");
        planetB = Engine::AudioClip::FromBytes(Orv::Test::MakeWav(3.0f), "planetB");
        dungeon = Engine::AudioClip::FromBytes(Orv::Test::MakeWav(3.0f), "dungeon");
        Engine::Node* node = Engine::Node::Create("SoundManager");
        // Held inactive until its clips are filled in, so that it wakes with complete lists.
        node->SetActive(false);
        sounds = node->AddComponent<SoundManager>();
        sounds->m_PlanetMusic = {planetA, planetB};
        sounds->m_DungeonMusic = {dungeon};
        sounds->m_ButtonClick = Engine::AudioClip::FromBytes(Orv::Test::MakeWav(0.5f), "click");
        node->SetActive(true);
    }
    void TearDown() override
    {
        SoundManager::m_Instance.Reset();
        // The volume holds for the whole process and would otherwise carry over into later tests.
        Engine::Audio::SetGlobalVolume(1.0f);
        PresentationFixture::TearDown();
    }
};

TEST_F(SoundManagerTest, ButtonClicksAreThrottledToOneInAFifthOfASecond)
{
    SoundManager::PlayButtonClick();
    Step(3); // 0.1 s
    SoundManager::PlayButtonClick();
    EXPECT_EQ(sounds->SoundsSource()->Player().OneShotCount(), 1);
    // The third click comes only 0.17 s after the dropped one but still plays, so a dropped click
    // does not restart the interval.
    Step(5); // 0.27 s after the first
    SoundManager::PlayButtonClick();
    EXPECT_EQ(sounds->SoundsSource()->Player().OneShotCount(), 2);
}

// Each battle cue plays its own clip: a slot left empty stays silent while the others sound.
TEST_F(SoundManagerTest, BattleCuesPlayTheirOwnClipsAndHitsAreThrottled)
{
    const auto clip = [](const char* name) { return Engine::AudioClip::FromBytes(Orv::Test::MakeWav(0.3f), name); };
    sounds->m_Hit = clip("hit");
    sounds->m_HitCritical = nullptr;
    sounds->m_Casts.fill(nullptr);
    // Cast clips are indexed by the element's value; only Earth has one here.
    sounds->m_Casts[static_cast<std::size_t>(ElementType::Earth)] = clip("cast_earth");
    sounds->m_Victory = clip("win");
    sounds->m_Defeat = nullptr;
    const auto played = [&] { return sounds->SoundsSource()->Player().OneShotCount(); };

    SoundManager::PlayHit(true);
    EXPECT_EQ(played(), 0) << "a heavy hit plays the critical clip, which is missing here";
    Step(3);
    SoundManager::PlayHit(false);
    EXPECT_EQ(played(), 1);
    Step(1);
    SoundManager::PlayHit(false);
    EXPECT_EQ(played(), 1) << "a second blow within the throttle is dropped";
    // Four steps after the last hit that played, 0.133 s, the next one sounds; after one step,
    // 0.033 s, it was dropped.
    Step(3);
    SoundManager::PlayHit(false);
    EXPECT_EQ(played(), 2);

    // Neither an element with an empty slot nor None falls back on another element's clip.
    SoundManager::PlayCast(ElementType::Fire);
    SoundManager::PlayCast(ElementType::None);
    EXPECT_EQ(played(), 2);
    // No step lies between the last hit and this cast, so the throttle on hits does not hold back
    // casts.
    SoundManager::PlayCast(ElementType::Earth);
    EXPECT_EQ(played(), 3);
    SoundManager::PlayMatchEnd(false);
    EXPECT_EQ(played(), 3);
    SoundManager::PlayMatchEnd(true);
    EXPECT_EQ(played(), 4);
}

TEST_F(SoundManagerTest, MusicKeepsItsTrackUntilTheOtherListIsAskedFor)
{
    EXPECT_FLOAT_EQ(Engine::Audio::GlobalVolume() * sounds->MusicSource()->Volume(), 0.15f)
        << "the sounds volume scales the music";
    SoundManager::StartPlayingPlanetMusic();
    const auto first = sounds->MusicSource()->Player().Clip();
    EXPECT_TRUE(first == planetA || first == planetB);
    // Either planet track may come first, so a single repeat that chose anew could land on the
    // same clip by chance; five repeats make that unlikely to pass unseen.
    for (int i = 0; i < 5; ++i)
    {
        SoundManager::StartPlayingPlanetMusic();
        EXPECT_EQ(sounds->MusicSource()->Player().Clip(), first);
    }
    SoundManager::StartPlayingDungeonMusic();
    EXPECT_EQ(sounds->MusicSource()->Player().Clip(), dungeon) << "a list of one always plays that one";
    EXPECT_TRUE(sounds->MusicSource()->IsPlaying());
    EXPECT_TRUE(sounds->MusicSource()->Player().Loop());
    // Stopping also sets the type back to None, besides halting the source.
    SoundManager::StopMusic();
    EXPECT_EQ(sounds->GetMusicType(), SoundManager::MusicType::None);
    EXPECT_FALSE(sounds->MusicSource()->IsPlaying());

    SoundManager::ChangeMusicVolume(0.8f);
    SoundManager::ChangeSoundsVolume(0.25f);
    EXPECT_FLOAT_EQ(SoundManager::GetMusicSliderValue(), 0.8f);
    EXPECT_FLOAT_EQ(SoundManager::GetSoundsSliderValue(), 0.25f);
    // The sounds slider is the global volume itself, which is why it scales the music too.
    EXPECT_FLOAT_EQ(Engine::Audio::GlobalVolume(), 0.25f);
}

TEST_F(SoundManagerTest, SlidersAndMixerLevelsConvertBothWays)
{
    // Two straight pieces meet at 0.5. The lower half climbs 80 dB, so 0.25 gives -80 + 0.25 * 160
    // = -40; the upper half climbs 10 dB, so 0.75 gives 0.25 * 20 = 5.
    const std::pair<float, float> levels[] = {
        {0.0f, -80.0f}, {0.25f, -40.0f}, {0.5f, 0.0f}, {0.75f, 5.0f}, {1.0f, 10.0f}};
    for (auto [slider, decibels] : levels)
    {
        EXPECT_FLOAT_EQ(SoundManager::GetMixerVolumeFromSlider(slider), decibels);
        EXPECT_FLOAT_EQ(SoundManager::GetSliderValueFromMixerVolume(decibels), slider);
    }
}

} // namespace
