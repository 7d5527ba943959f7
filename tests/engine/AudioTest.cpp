#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace
{

/// A mono 16-bit WAV file of the given length, a quiet square wave.
std::string MakeWav(float seconds, int rate = 22050)
{
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string wav;
    const auto put32 = [&](std::uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](std::uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav += "RIFF";
    put32(36 + samples * 2);
    wav += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(static_cast<std::uint16_t>((i / 50) % 2 ? 1000 : -1000));
    return wav;
}

int ChannelVolume(int channel)
{
    return Mix_Volume(channel, -1);
}

/// The tests run on SDL's dummy driver: a real mixer that nobody hears.
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Engine::Audio::Shutdown();
        ASSERT_TRUE(Engine::Audio::Start());
        m_Long = Engine::AudioClip::FromBytes(MakeWav(5.0f), "theme");
        m_Short = Engine::AudioClip::FromBytes(MakeWav(2.0f), "click");
        ASSERT_TRUE(m_Long && m_Short);
    }
    void TearDown() override
    {
        Engine::Audio::SetGlobalVolume(1.0f);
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
    std::string truncated = MakeWav(1.0f).substr(0, 30);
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
    int warnings = 0;
    Engine::Log::SetSink(
        [&](Engine::LogLevel level, std::string_view)
        {
            if (level == Engine::LogLevel::Warning)
                ++warnings;
        });
    EXPECT_FALSE(Engine::Audio::Start());
    const auto clip = Engine::AudioClip::FromBytes(MakeWav(1.0f), "theme");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsSilent());
    Engine::AudioPlayer player;
    player.SetClip(clip);
    player.Play();
    player.PlayOneShot(clip);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(Engine::Audio::IsSilent());
    Engine::Audio::SetGlobalVolume(0.5f);
    Engine::Log::SetSink(nullptr);
    EXPECT_EQ(warnings, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
