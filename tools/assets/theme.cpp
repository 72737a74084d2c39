/*
 * Renders a 24-second looped tune from the chord and note tables. Melody, accompaniment, bass and
 * shaker each fill their own buffer of equal length, and MakeTheme sums them, removes the lowest
 * frequencies and sets the peak. One random generator passes through the melody, accompaniment and
 * shaker in turn, so changing the order or number of draws in one alters those after it.
 */
#include "sounds.h"

#include <vector>

namespace assets {

namespace {

constexpr int THEME_RATE = 22050;
constexpr double BEAT = 0.75; // 80 beats a minute
constexpr int BEATS_PER_BAR = 4;
constexpr int BARS = 8;

// Pitches are note numbers for MidiToHz, with each voicing listed from low to high.
struct Chord {
    int bass;
    int voicing[4];
};

// C  Am  F  G  C  Am  Dm  G: the last bar leads back into the first.
const Chord PROGRESSION[BARS] = {
    {48, {60, 64, 67, 72}}, {45, {57, 60, 64, 69}}, {41, {53, 57, 60, 65}}, {43, {55, 59, 62, 67}},
    {48, {60, 64, 67, 72}}, {45, {57, 60, 64, 69}}, {50, {53, 57, 62, 65}}, {43, {55, 59, 62, 67}},
};

// Here beat is the start within the bar, counted from 0, and beats is the written length.
struct Note {
    int bar;
    double beat;
    int pitch;
    double beats;
};

// The lengths in each bar add up to four beats, leaving no rests: bar 0 is 1 + 1 + 1.5 + 0.5.
const Note MELODY[] = {
    {0, 0, 76, 1}, {0, 1, 79, 1}, {0, 2, 84, 1.5}, {0, 3.5, 83, 0.5},
    {1, 0, 81, 2}, {1, 2, 76, 1}, {1, 3, 79, 1},
    {2, 0, 77, 1}, {2, 1, 81, 1}, {2, 2, 84, 1}, {2, 3, 81, 1},
    {3, 0, 79, 3}, {3, 3, 74, 1},
    {4, 0, 76, 1}, {4, 1, 79, 1}, {4, 2, 84, 1}, {4, 3, 86, 1},
    {5, 0, 88, 1.5}, {5, 1.5, 86, 0.5}, {5, 2, 84, 1}, {5, 3, 81, 1},
    {6, 0, 77, 1}, {6, 1, 81, 1}, {6, 2, 86, 1}, {6, 3, 84, 1},
    {7, 0, 83, 2}, {7, 2, 79, 2},
};

// Bar 1, beat 2 is six beats in, which is 4.5 seconds.
double TimeOf(int bar, double beat) { return (bar * BEATS_PER_BAR + beat) * BEAT; }

Timbre Marimba(double seconds)
{
    // The upper partials decay much faster than the fundamental, leaving a short knock followed by
    // a nearly pure tone.
    return {0.002, seconds, 0.25, {{1.0, 1.0, 0.55}, {3.93, 0.22, 0.07}, {9.1, 0.05, 0.02}}};
}

// AddInto relies on the parts sharing this length, and the looped flag lets final notes and echoes
// ring on into the start.
Audio Part() { return MakeAudio(THEME_RATE, BARS * BEATS_PER_BAR * BEAT, true); }

void AddInto(Audio& mix, const Audio& part)
{
    for (std::size_t n = 0; n < mix.samples.size(); ++n) {
        mix.samples[n] += part.samples[n];
    }
}

Audio Melody(Random& random)
{
    Audio audio = Part();
    for (const Note& note : MELODY) {
        // The extra 0.35 s holds the whole 0.25 s release, so fading begins after the written
        // length: a one-beat note starts to fade at 0.85 s and ends at 1.1 s.
        const Timbre timbre = Marimba(note.beats * BEAT + 0.35);
        AddTone(audio, TimeOf(note.bar, note.beat), MidiToHz(note.pitch), 0.34 * random.Range(0.9, 1.05), timbre);
    }
    // A dotted-eighth echo, softened, gives the lead some space without a full reverb.
    Echo(audio, 0.75 * BEAT, 0.3, 0.3, 2500.0);
    return audio;
}

Audio Accompaniment(Random& random)
{
    Audio audio = Part();
    const Timbre pluck{0.003, 0.6, 0.2, {{1.0, 1.0, 0.30}, {2.0, 0.25, 0.10}, {3.0, 0.08, 0.05}}};
    // At 3.4 s the pad outlasts the 3 s bar, so its fade overlaps the next chord's slow rise.
    const Timbre pad{0.35, BEATS_PER_BAR * BEAT + 0.4, 0.6, {{1.0, 1.0, 6.0}, {2.0, 0.2, 3.0}}};
    // Indexes into the voicing, rising and falling over eight half-beat steps.
    const int arpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = PROGRESSION[bar];
        for (int step = 0; step < 8; ++step) {
            const double accent = step % 2 == 0 ? 1.0 : 0.8;
            AddTone(audio, TimeOf(bar, step * 0.5), MidiToHz(chord.voicing[arpeggio[step]]),
                    0.10 * accent * random.Range(0.9, 1.05), pluck);
        }
        // The pad holds the lower three notes; the top one is left to the arpeggio.
        for (int voice = 0; voice < 3; ++voice) {
            AddTone(audio, TimeOf(bar, 0), MidiToHz(chord.voicing[voice]), 0.035, pad);
        }
    }
    Echo(audio, BEAT, 0.25, 0.2, 2000.0);
    return audio;
}

Audio Bass()
{
    Audio audio = Part();
    const Timbre bass{0.006, 1.3, 0.3, {{1.0, 1.0, 0.9}, {2.0, 0.45, 0.35}, {3.0, 0.2, 0.15}}};
    for (int bar = 0; bar < BARS; ++bar) {
        const int root = PROGRESSION[bar].bass;
        AddTone(audio, TimeOf(bar, 0), MidiToHz(root), 0.38, bass);
        // Seven semitones up is the fifth and twelve the octave, so bar 0 plays 48, 55 and 60.
        AddTone(audio, TimeOf(bar, 2), MidiToHz(root + 7), 0.28, bass);
        AddTone(audio, TimeOf(bar, 3.5), MidiToHz(root + 12), 0.14, bass);
    }
    return audio;
}

Audio Shaker(Random& random)
{
    Audio audio = Part();
    for (int bar = 0; bar < BARS; ++bar) {
        for (int step = 0; step < 8; ++step) {
            // Odd steps fall between the beats and are the louder ones.
            const double gain = step % 2 == 1 ? 0.05 : 0.022;
            AddNoise(audio, TimeOf(bar, step * 0.5), 0.07, gain, 0.018, 6000.0, random);
        }
    }
    return audio;
}

}

Audio MakeTheme()
{
    // The fixed seed makes the small level variations and the shaker noise repeat on every run.
    Random random(0x7E3E);
    Audio mix = Part();
    AddInto(mix, Melody(random));
    AddInto(mix, Accompaniment(random));
    AddInto(mix, Bass());
    AddInto(mix, Shaker(random));
    // Filtering comes before Normalise because it changes the peak. The 30 Hz cutoff lies well
    // below the lowest bass note, 41, at about 87 Hz.
    HighPass(mix, 30.0);
    Normalise(mix, 0.5);
    return mix;
}

}
