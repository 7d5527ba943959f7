/*
 * Builds a complete WAV file in memory, header first and then the samples.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Orv::Test
{

/// A mono 16-bit WAV file of the given length, a quiet square wave.
inline std::string MakeWav(float seconds, int rate = 22050)
{
    // For example, 0.5 s at 22050 Hz gives 11025 samples, so 22050 data bytes and a RIFF size of
    // 22086.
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
    // The sign flips every 50 samples, so a full wave takes 100: about 220 Hz at the default rate.
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(static_cast<std::uint16_t>((i / 50) % 2 ? 1000 : -1000));
    return wav;
}

} // namespace Orv::Test
