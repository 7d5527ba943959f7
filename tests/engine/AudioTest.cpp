/*
 * Drives the engine's audio through a real SDL mixer on the dummy driver and checks the outcome
 * from both sides: what the engine classes report, and what the mixer says about its channels. The
 * fixture restarts the audio for each test and gives it two decoded clips. The mixer and the
 * global volume are process-wide, so teardown puts the volume back and shuts the device. The last
 * test swaps in a driver that does not exist to check the silent mode.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/WavFile.h"

#include <SDL_mixer.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

int ChannelVolume(int channel)
{
    // A volume of -1 asks SDL_mixer for the current value without changing it.
    return Mix_Volume(channel, -1);
}

/// The tests run on SDL's dummy driver: a real mixer that nobody hears.
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SDL picks its driver when audio is initialised, so the variable must be set first and
        // any device already running closed before Start.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Engine::Audio::Shutdown();
        ASSERT_TRUE(Engine::Audio::Start());
        m_Long = Engine::AudioClip::FromBytes(Orv::Test::MakeWav(5.0f), "theme");
        m_Short = Engine::AudioClip::FromBytes(Orv::Test::MakeWav(2.0f), "click");
        ASSERT_TRUE(m_Long && m_Short);
    }
    void TearDown() override
    {
        Engine::Audio::SetGlobalVolume(1.0f);
        // The clips are released while the mixer is still open.
        m_Long.reset();
        m_Short.reset();
        Engine::Audio::Shutdown();
    }

    std::shared_ptr<Engine::AudioClip> m_Long, m_Short;
};

TEST_F(AudioTest, ClipsDecodeFromWavBytesAndRejectOthers)
{
    EXPECT_FALSE(m_Long->IsSilent());
    EXPECT_NEAR(m_Long->Length(), 5.0f, 0.05f);
    std::string error;
    EXPECT_FALSE(Engine::AudioClip::FromBytes("not a sound", "bad", &error));
    EXPECT_NE(error.find("bad"), std::string::npos);
    // Thirty bytes are fewer than the 44 of a plain PCM WAV header, so no sample data is left to
    // decode.
    std::string truncated = Orv::Test::MakeWav(1.0f).substr(0, 30);
    EXPECT_FALSE(Engine::AudioClip::FromBytes(truncated, "cut", &error));
}

TEST_F(AudioTest, ALoopingSourceAndOverlappingOneShots)
{
    Engine::AudioPlayer music;
    music.SetClip(m_Long);
    music.SetLoop(true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Play(); // a second Play restarts, it does not stack
    // Channel -1 means all of them, so this counts everything the mixer plays.
    EXPECT_EQ(Mix_Playing(-1), 1);

    Engine::AudioPlayer sounds;
    sounds.PlayOneShot(m_Short);
    sounds.PlayOneShot(m_Short, 0.5f);
    EXPECT_EQ(sounds.OneShotCount(), 2);
    EXPECT_FALSE(sounds.IsPlaying()); // one-shots are not the source's own clip
    EXPECT_EQ(Mix_Playing(-1), 3);

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(sounds.OneShotCount(), 2); // other sources play on
    sounds.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, SourceVolumeReachesWhatPlaysAndGlobalVolumeIsClamped)
{
    Engine::AudioPlayer sounds;
    sounds.SetVolume(0.5f);
    sounds.SetClip(m_Long);
    sounds.Play();
    sounds.PlayOneShot(m_Short, 0.5f);
    ASSERT_EQ(Mix_Playing(-1), 2);
    int channels[2], n = 0;
    for (int c = 0; c < Mix_AllocateChannels(-1) && n < 2; ++c)
        if (Mix_Playing(c))
            channels[n++] = c;
    // The mixer's full volume is 128. The source's own clip gets 128 * 0.5 = 64 and the one-shot
    // 128 * 0.5 * 0.5 = 32; doubling the source volume below doubles both while they play. The
    // order relies on the clip, started first, holding the lower channel.
    EXPECT_EQ(ChannelVolume(channels[0]), 64);
    EXPECT_EQ(ChannelVolume(channels[1]), 32);
    sounds.SetVolume(1.0f);
    EXPECT_EQ(ChannelVolume(channels[0]), 128);
    EXPECT_EQ(ChannelVolume(channels[1]), 64);

    Engine::Audio::SetGlobalVolume(0.25f);
    EXPECT_EQ(Mix_MasterVolume(-1), 32);
    Engine::Audio::SetGlobalVolume(7.0f);
    EXPECT_EQ(Engine::Audio::GlobalVolume(), 1.0f);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentWithOneWarning)
{
    m_Long.reset();
    m_Short.reset();
    Engine::Audio::Shutdown();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(Engine::Audio::Start());
    const auto clip = Engine::AudioClip::FromBytes(Orv::Test::MakeWav(1.0f), "theme");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsSilent());
    Engine::AudioPlayer player;
    player.SetClip(clip);
    player.Play();
    player.PlayOneShot(clip);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(Engine::Audio::IsSilent());
    Engine::Audio::SetGlobalVolume(0.5f);
    // The count covers everything since the capture began, so neither playing nor setting the
    // volume may add a warning to the one that Start gives.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "No sound"), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
