#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SoundGen
{

inline constexpr int SAMPLE_RATE = 44100;

enum class Wave
{
    Sine,
    Triangle,
    Square,
    Saw,
    Noise,
};

/// Attack, decay, sustain level and release, in seconds; the note holds for its length, then releases.
struct Envelope
{
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.6f;
    float release = 0.1f;
};

/// One voice: a wave at a pitch that may glide to another (a fall for a hit, a rise for a cast).
struct Note
{
    float start = 0.0f;
    float length = 0.1f;
    float pitch = 440.0f;
    float pitchEnd = 0.0f; ///< 0: no glide
    float volume = 0.5f;
    Wave wave = Wave::Sine;
    Envelope envelope;
};

/// A track of `length` seconds into which notes are mixed. A looping track wraps the tails of its last notes round
/// to its start, so that the loop has no seam.
class Track
{
public:
    Track(float length, bool loop);
    void Add(const Note& note);
    /// Scales the whole track so that its loudest sample stands at peak (below 1: no clipping).
    void Normalise(float peak);
    bool WriteWav(const std::string& path) const;
    const std::vector<float>& Samples() const { return m_Samples; }

private:
    std::vector<float> m_Samples;
    bool m_Loop;
    std::uint32_t m_Noise = 0x1234567u;
};

/// The frequency of a MIDI note number (69 is A at 440 Hz).
float Midi(int note);

} // namespace SoundGen
