/*
 * Mixes notes into a buffer of float samples and writes it as a 16-bit mono WAV. Add sums each
 * voice into the buffer without limiting it, so the sum may pass 1; Normalise, called after the
 * last note, brings it to the wanted peak before WriteWav turns it into integers.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace SoundGen
{

namespace
{

// The release scales whatever attack, decay or sustain gives at that moment. HIT held for 0.04 s
// stands at 0.3 * 0.5 = 0.15 at 0.08 s.
float Level(const Envelope& e, float t, float held)
{
    float level = 0.0f;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.decay)
        level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    else
        level = e.sustain;
    if (t > held)
        level *= std::max(0.0f, 1.0f - (t - held) / e.release);
    return level;
}

// Writes the lowest byte first, whatever the machine's byte order: 44100 goes out as 44 AC 00 00.
void Put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

float Midi(int note)
{
    // Twelve steps double the frequency: 81 gives 880 Hz, 57 gives 220.
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

Track::Track(float length, bool loop) : m_Samples(static_cast<std::size_t>(length * SAMPLE_RATE), 0.0f), m_Loop(loop) {}

void Track::Add(const Note& note)
{
    const float total = note.length + note.envelope.release;
    const int count = static_cast<int>(total * SAMPLE_RATE);
    const int first = static_cast<int>(note.start * SAMPLE_RATE);
    const int size = static_cast<int>(m_Samples.size());
    double phase = 0.0;
    for (int i = 0; i < count; ++i)
    {
        int at = first + i;
        if (at >= size)
        {
            if (!m_Loop)
                break;
            // The tail of a loop's last notes is added onto its opening samples.
            at %= size;
        }
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        // The glide spans the release too: 1200 to 900 Hz over 0.12 s passes 1050 at 0.06 s.
        const float glide = note.pitchEnd > 0.0f ? std::min(1.0f, t / total) : 0.0f;
        const float pitch = note.pitch + (note.pitchEnd - note.pitch) * glide;
        // Summing the phase step by step keeps the wave unbroken while the pitch moves; sin(pitch
        // * t) would bend it wrongly.
        phase += pitch / SAMPLE_RATE;
        phase -= std::floor(phase);
        const float p = static_cast<float>(phase);
        float wave = 0.0f;
        switch (note.wave)
        {
        case Wave::Sine:
            wave = std::sin(2.0f * std::numbers::pi_v<float> * p);
            break;
        case Wave::Triangle:
            wave = 4.0f * std::abs(p - 0.5f) - 1.0f;
            break;
        case Wave::Square:
            wave = p < 0.5f ? 0.6f : -0.6f;
            break;
        case Wave::Saw:
            wave = (2.0f * p - 1.0f) * 0.7f;
            break;
        case Wave::Noise:
            m_Noise = m_Noise * 1664525u + 1013904223u;
            // The top 24 bits map to -1 up to just below 1.
            wave = static_cast<float>(m_Noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
            break;
        }
        m_Samples[static_cast<std::size_t>(at)] += wave * note.volume * Level(note.envelope, t, note.length);
    }
}

void Track::Normalise(float peak)
{
    float loudest = 0.0f;
    for (float s : m_Samples)
        loudest = std::max(loudest, std::abs(s));
    // A silent track stays as it is, which avoids dividing by zero.
    if (loudest <= 0.0f)
        return;
    for (float& s : m_Samples)
        s *= peak / loudest;
}

bool Track::WriteWav(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(m_Samples.size() * 2);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the 44-byte header.
    Put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, SAMPLE_RATE, 4);
    Put(out, SAMPLE_RATE * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, data, 4);
    for (float s : m_Samples)
        Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f)), 2);
    // A failed open shows here too, as writes to a failed stream do nothing.
    return static_cast<bool>(out);
}

} // namespace SoundGen
