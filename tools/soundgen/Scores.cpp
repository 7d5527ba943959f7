/*
 * Describes every sound as a name, a length, a loop flag and a function that mixes its notes into
 * a Track. The caller makes a track from the length and flag, then calls play on it. The two
 * looping entries go through Music and Bar, which turn a chord list into notes bar by bar; the
 * others add notes directly or through Run. Lengths are written by hand beside the notes, so a
 * change to one must be checked against the other: a track that doesn't loop drops whatever runs
 * past its end.
 */
#include "Scores.h"

#include <array>

namespace SoundGen
{

namespace
{

// The order is attack, decay, sustain, release. A note sounds for its own length plus the release,
// so the last number decides how far neighbouring notes overlap.
constexpr Envelope PLUCK{0.005f, 0.15f, 0.2f, 0.15f};
constexpr Envelope PAD{0.6f, 0.5f, 0.7f, 1.2f};
constexpr Envelope HIT{0.002f, 0.06f, 0.3f, 0.08f};
constexpr Envelope SOFT{0.01f, 0.1f, 0.7f, 0.2f};

/// Chord roots and thirds-and-fifths as MIDI notes, one chord a bar.
struct Chord
{
    // Bar plays this an octave down as the bass: 45 becomes 33, which is 55 Hz.
    int root;
    // Bar's patterns pick these by index 0 to 2, so their order shapes the melody.
    std::array<int, 3> tones;
};

void Bar(Track& track, float at, float beat, const Chord& chord, bool battle)
{
    const float bar = beat * 4.0f;
    if (battle)
    {
        // At 132 bpm a note starts every 0.227 s, is held for 0.18 s and has faded by 0.33 s, so
        // the bass has no gaps.
        for (int i = 0; i < 8; ++i)
            track.Add({at + i * beat / 2, beat / 2.5f, Midi(chord.root - 12), 0, 0.35f, Wave::Saw, PLUCK});
        for (int i = 0; i < 4; ++i)
        {
            // Kick on every beat, a closed hat between.
            track.Add({at + i * beat, 0.12f, 150.0f, 45.0f, 0.8f, Wave::Sine, HIT});
            // Noise ignores pitch, so 1.0 is only a filler, and the 0 after it means no glide.
            track.Add({at + (i + 0.5f) * beat, 0.03f, 1.0f, 0, 0.12f, Wave::Noise, {0.001f, 0.02f, 0.1f, 0.03f}});
        }
        const std::array<int, 6> motif = {0, 1, 2, 1, 2, 0};
        // Six even notes over four beats fall two thirds of a beat apart, so they meet the
        // half-beat bass only on the first and third beats.
        for (int i = 0; i < 6; ++i)
            track.Add({at + i * bar / 6, bar / 8, Midi(chord.tones[motif[i]] + 12), 0, 0.16f, Wave::Square, SOFT});
    }
    else
    {
        // At 80 bpm a bar is 3 s. A tone is held for 2.4 s and fades until 3.6 s, so each chord
        // sinks under the next, and the last one wraps into the loop's start.
        for (int tone : chord.tones)
            track.Add({at, bar * 0.8f, Midi(tone), 0, 0.14f, Wave::Triangle, PAD});
        track.Add({at, bar * 0.9f, Midi(chord.root - 12), 0, 0.3f, Wave::Sine, PAD});
        const std::array<int, 8> arpeggio = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int i = 0; i < 8; ++i)
            track.Add({at + i * beat / 2, beat / 3, Midi(chord.tones[arpeggio[i]] + 12), 0, 0.18f, Wave::Sine, PLUCK});
    }
}

void Music(Track& track, float bpm, const std::vector<Chord>& chords, bool battle)
{
    const float beat = 60.0f / bpm;
    // Each start is worked out from the index rather than summed, so rounding doesn't pile up over
    // the bars.
    for (std::size_t i = 0; i < chords.size(); ++i)
        Bar(track, static_cast<float>(i) * beat * 4.0f, beat, chords[i], battle);
}

/// Notes one after another, each `step` apart.
void Run(Track& track, const std::vector<int>& notes, float step, Wave wave, float volume)
{
    // Each note is held a fifth of a step into the next and then fades, which ties the run
    // together.
    for (std::size_t i = 0; i < notes.size(); ++i)
        track.Add({static_cast<float>(i) * step, step * 1.2f, Midi(notes[i]), 0, volume, wave, SOFT});
}

// Scores() sizes the track for exactly eight bars. A ninth chord would wrap round and sound over
// the first.
const std::vector<Chord> CALM = {{57, {69, 72, 76}}, {53, {65, 69, 72}}, {60, {67, 72, 76}}, {55, {67, 71, 74}},
                                 {57, {69, 72, 76}}, {50, {65, 69, 74}}, {52, {64, 68, 71}}, {57, {64, 69, 72}}};
// Also eight bars. The tones needn't start from the root: over 41 they are 57, 60, 65.
const std::vector<Chord> FIGHT = {{45, {57, 60, 64}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
                                  {45, {57, 60, 64}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}, {40, {56, 59, 64}}};

} // namespace

const std::vector<Score>& Scores()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Score> scores = {
        {"music_planet", 8 * 4 * 60.0f / 80.0f, true, [](Track& t) { Music(t, 80.0f, CALM, false); }},
        {"music_battle", 8 * 4 * 60.0f / 132.0f, true, [](Track& t) { Music(t, 132.0f, FIGHT, true); }},
        {"ui_tap", 0.12f, false,
         [](Track& t) {
             // Held 0.04 s plus HIT's release of 0.08 s fills the 0.12 s track exactly.
             t.Add({0, 0.04f, 1200.0f, 900.0f, 0.5f, Wave::Sine, HIT});
         }},
        {"ui_message", 0.5f, false,
         [](Track& t)
         {
             t.Add({0, 0.1f, Midi(81), 0, 0.4f, Wave::Sine, SOFT});
             t.Add({0.12f, 0.15f, Midi(88), 0, 0.4f, Wave::Sine, SOFT});
         }},
        {"rune_success", 0.9f, false,
         [](Track& t) {
             Run(t, {72, 76, 79, 84}, 0.12f, Wave::Triangle, 0.5f);
         }},
        {"rune_fail", 0.7f, false,
         [](Track& t) {
             t.Add({0, 0.4f, 300.0f, 140.0f, 0.4f, Wave::Square, SOFT});
         }},
        {"chest_fall", 0.5f, false,
         [](Track& t)
         {
             t.Add({0, 0.15f, 120.0f, 50.0f, 0.8f, Wave::Sine, HIT});
             t.Add({0, 0.08f, 1.0f, 0, 0.3f, Wave::Noise, HIT});
         }},
        {"chest_open", 1.0f, false,
         [](Track& t) {
             Run(t, {84, 88, 91, 96, 100}, 0.08f, Wave::Sine, 0.35f);
         }},
        {"hit", 0.35f, false,
         [](Track& t)
         {
             t.Add({0, 0.05f, 1.0f, 0, 0.5f, Wave::Noise, HIT});
             t.Add({0, 0.12f, 220.0f, 70.0f, 0.7f, Wave::Sine, HIT});
         }},
        {"hit_critical", 0.5f, false,
         [](Track& t)
         {
             t.Add({0, 0.08f, 1.0f, 0, 0.6f, Wave::Noise, HIT});
             t.Add({0, 0.18f, 260.0f, 60.0f, 0.7f, Wave::Sine, HIT});
             t.Add({0.02f, 0.12f, 520.0f, 180.0f, 0.3f, Wave::Square, HIT});
         }},
        {"cast_fire", 0.8f, false,
         [](Track& t)
         {
             t.Add({0, 0.5f, 1.0f, 0, 0.35f, Wave::Noise, PAD});
             t.Add({0, 0.5f, 180.0f, 520.0f, 0.3f, Wave::Saw, SOFT});
         }},
        {"cast_water", 0.8f, false,
         [](Track& t)
         {
             // Four drops start at 900, 820, 740 and 660 Hz, and each falls to 400.
             for (int i = 0; i < 4; ++i)
                 t.Add({i * 0.1f, 0.08f, 900.0f - i * 80.0f, 400.0f, 0.4f, Wave::Sine, PLUCK});
         }},
        {"cast_air", 0.8f, false,
         [](Track& t)
         {
             t.Add({0, 0.5f, 1.0f, 0, 0.25f, Wave::Noise, PAD});
             t.Add({0, 0.5f, 700.0f, 1400.0f, 0.25f, Wave::Triangle, SOFT});
         }},
        {"cast_earth", 0.8f, false,
         [](Track& t)
         {
             t.Add({0, 0.35f, 90.0f, 45.0f, 0.6f, Wave::Saw, SOFT});
             t.Add({0, 0.2f, 1.0f, 0, 0.3f, Wave::Noise, HIT});
         }},
        {"cast_light", 0.9f, false,
         [](Track& t)
         {
             for (int note : {84, 88, 91})
                 t.Add({0, 0.5f, Midi(note), 0, 0.25f, Wave::Sine, SOFT});
         }},
        {"cast_dark", 0.9f, false,
         [](Track& t)
         {
             t.Add({0, 0.5f, 220.0f, 100.0f, 0.35f, Wave::Saw, SOFT});
             // Tuned 6 Hz above the saw at the start and 4 Hz at the end, so the two beat against
             // each other, slowing as they fall.
             t.Add({0, 0.5f, 226.0f, 104.0f, 0.25f, Wave::Square, SOFT});
         }},
        {"win", 1.6f, false,
         [](Track& t)
         {
             Run(t, {72, 76, 79}, 0.14f, Wave::Square, 0.3f);
             // The chord enters at 0.42 s, three steps of 0.14 s, just where a fourth note of the
             // run would start.
             for (int note : {72, 76, 79, 84})
                 t.Add({0.42f, 0.7f, Midi(note), 0, 0.25f, Wave::Triangle, SOFT});
         }},
        {"level_up", 1.2f, false,
         [](Track& t)
         {
             // A rising sparkle over a held chord: brighter than a rune's success, shorter than the win.
             Run(t, {79, 84, 88, 91, 96}, 0.07f, Wave::Sine, 0.3f);
             // Five steps of 0.07 s put the chord at 0.35 s. It has faded by 1.15 s, inside the
             // 1.2 s track.
             for (int note : {79, 84, 88})
                 t.Add({0.35f, 0.6f, Midi(note), 0, 0.2f, Wave::Triangle, SOFT});
         }},
        {"lose", 1.6f, false,
         [](Track& t) {
             Run(t, {67, 66, 65, 64}, 0.28f, Wave::Triangle, 0.45f);
         }},
    };
    return scores;
}

} // namespace SoundGen
