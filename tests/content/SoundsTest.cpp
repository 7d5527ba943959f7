// The built music and sounds: each one the game plays is there, a 16-bit mono WAV that is heard, never clips, and
// for the music loops wraps from its end to its start without a click.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace
{

struct Wav
{
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<float> samples;
};

/// The sounds as the tool writes them: the 44-byte header then the data.
Wav ReadWav(const std::string& name)
{
    std::ifstream in(std::filesystem::path(ORV_CONTENT_ROOT) / "sounds" / (name + ".wav"), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    Wav wav;
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4))
        return wav;
    auto word = [&](std::size_t at, int size)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
        return v;
    };
    wav.channels = static_cast<int>(word(22, 2));
    wav.rate = static_cast<int>(word(24, 4));
    wav.bits = static_cast<int>(word(34, 2));
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        wav.samples.push_back(static_cast<float>(static_cast<std::int16_t>(word(at, 2))) / 32768.0f);
    return wav;
}

struct SoundCase
{
    const char* name;
    bool loop;
};

constexpr SoundCase SOUNDS[] = {
    {"music_planet", true},  {"music_battle", true},  {"ui_tap", false},     {"ui_message", false},
    {"rune_success", false}, {"rune_fail", false},    {"chest_fall", false}, {"chest_open", false},
    {"hit", false},          {"hit_critical", false}, {"cast_fire", false},  {"cast_water", false},
    {"cast_air", false},     {"cast_earth", false},   {"cast_light", false}, {"cast_dark", false},
    {"win", false},          {"lose", false},         {"level_up", false},
};

} // namespace

TEST(SoundsTest, EverySoundIsHeardNeverClipsAndTheLoopsHaveNoSeam)
{
    for (const SoundCase& sound : SOUNDS)
    {
        SCOPED_TRACE(sound.name);
        const Wav wav = ReadWav(sound.name);
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.rate, 44100);
        float peak = 0.0f;
        double energy = 0.0;
        float jump = 0.0f;
        for (std::size_t i = 0; i < wav.samples.size(); ++i)
        {
            peak = std::max(peak, std::abs(wav.samples[i]));
            energy += wav.samples[i] * wav.samples[i];
            if (i > 0)
                jump = std::max(jump, std::abs(wav.samples[i] - wav.samples[i - 1]));
        }
        EXPECT_LT(peak, 0.95f);
        EXPECT_GT(std::sqrt(energy / static_cast<double>(wav.samples.size())), 0.02);
        if (sound.loop)
        {
            // The step from the last sample to the first is no bigger than the music's own steps.
            EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), jump);
            EXPECT_GT(wav.samples.size(), static_cast<std::size_t>(wav.rate * 8));
        }
        else
        {
            // An effect ends in silence rather than cut off mid-wave.
            EXPECT_LT(std::abs(wav.samples.back()), 0.01f);
        }
    }
}
