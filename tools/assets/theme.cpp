/*
 * Composes a looping piece of music from tables and renders it to one clip. SECTIONS pairs eight
 * chords with a melody, a lead instrument, an optional counter-line and a level for each part, and
 * TimeOf turns section, bar and beat into seconds. Melody, Accompaniment, Bass and Shaker each
 * render the full length into a clip of their own; MakeTheme sums, filters and masters them. Three
 * of the four share one Random, so the order of calls and the number of notes affect the exact
 * samples.
 */
#include "sounds.h"

#include <iterator>
#include <vector>

#include "loudness.h"

namespace assets {

namespace {

constexpr int THEME_RATE = 22050;
constexpr double BEAT = 0.75; // 80 beats a minute
constexpr int BEATS_PER_BAR = 4;
constexpr int SECTION_BARS = 8;

// Pitches are MIDI note numbers, as MidiToHz expects. The pad holds the first three voicing notes
// and the arpeggio uses all four, so the order within voicing matters.
struct Chord {
    int bass;
    int voicing[4];
};

const Chord C{48, {60, 64, 67, 72}};
const Chord AM{45, {57, 60, 64, 69}};
const Chord F{41, {53, 57, 60, 65}};
const Chord G{43, {55, 59, 62, 67}};
const Chord DM{50, {53, 57, 62, 65}};
const Chord EM{40, {55, 59, 64, 67}};

struct Note {
    int bar; // within its section
    double beat;
    int pitch;
    double beats;
};

// Values follow Timbre: attack, length, release, then partials as ratio, gain and decay. The
// overtones die far sooner than the fundamental, 0.07 s and 0.02 s against 0.55 s, which gives a
// struck sound.
Timbre Marimba(double seconds)
{
    return {0.002, seconds, 0.25, {{1.0, 1.0, 0.55}, {3.93, 0.22, 0.07}, {9.1, 0.05, 0.02}}};
}

// A breathy held tone for the second theme and the counter-line.
Timbre Flute(double seconds)
{
    return {0.06, seconds, 0.3, {{1.0, 1.0, 3.0}, {2.0, 0.12, 1.5}, {3.0, 0.04, 0.8}}};
}

// Rings 0.8 s beyond the length asked for: Melody asks 1.85 s for a two-beat note, which then
// lasts 2.65 s.
Timbre Bell(double seconds)
{
    return {0.003, seconds + 0.8, 0.4, {{1.0, 1.0, 0.8}, {2.01, 0.3, 0.3}, {3.02, 0.1, 0.15}}};
}

// How strongly each part plays in a section; 0 leaves it out.
struct Parts {
    // SECTIONS fills these by position, so their order must match its rows. The counter-line has
    // no level here; its gain is fixed in Melody.
    double lead, pluck, pad, bass, shaker;
};

struct Section {
    Chord chords[SECTION_BARS]; // the last bar of each leads into the next section
    std::vector<Note> melody;
    Timbre (*lead)(double seconds);
    std::vector<Note> counter; // a quiet held line under the melody
    Parts parts;
};

// SECTIONS copies this vector during static initialization, which runs in order of definition
// within a file, so the note lists must stay above it.
const std::vector<Note> FIRST_THEME = {
    {0, 0, 76, 1}, {0, 1, 79, 1}, {0, 2, 84, 1.5}, {0, 3.5, 83, 0.5},
    {1, 0, 81, 2}, {1, 2, 76, 1}, {1, 3, 79, 1},
    {2, 0, 77, 1}, {2, 1, 81, 1}, {2, 2, 84, 1}, {2, 3, 81, 1},
    {3, 0, 79, 3}, {3, 3, 74, 1},
    {4, 0, 76, 1}, {4, 1, 79, 1}, {4, 2, 84, 1}, {4, 3, 86, 1},
    {5, 0, 88, 1.5}, {5, 1.5, 86, 0.5}, {5, 2, 84, 1}, {5, 3, 81, 1},
    {6, 0, 77, 1}, {6, 1, 81, 1}, {6, 2, 86, 1}, {6, 3, 84, 1},
    {7, 0, 83, 2}, {7, 2, 79, 2},
};

// The first theme, sung again with passing notes and a higher second half.
const std::vector<Note> VARIATION = {
    {0, 0, 76, 0.5}, {0, 0.5, 77, 0.5}, {0, 1, 79, 1}, {0, 2, 84, 1}, {0, 3, 86, 0.5}, {0, 3.5, 84, 0.5},
    {1, 0, 81, 1.5}, {1, 1.5, 79, 0.5}, {1, 2, 76, 1}, {1, 3, 72, 1},
    {2, 0, 77, 0.5}, {2, 0.5, 79, 0.5}, {2, 1, 81, 1}, {2, 2, 84, 1.5}, {2, 3.5, 81, 0.5},
    {3, 0, 79, 2}, {3, 2, 74, 1}, {3, 3, 76, 0.5}, {3, 3.5, 77, 0.5},
    {4, 0, 79, 1}, {4, 1, 84, 1}, {4, 2, 88, 1}, {4, 3, 86, 1},
    {5, 0, 88, 1}, {5, 1, 91, 1}, {5, 2, 88, 1}, {5, 3, 84, 1},
    {6, 0, 86, 1}, {6, 1, 84, 0.5}, {6, 1.5, 81, 0.5}, {6, 2, 77, 1}, {6, 3, 81, 1},
    {7, 0, 79, 2}, {7, 2, 83, 1}, {7, 3, 81, 1},
};

// Lower and longer, over the subdominant.
const std::vector<Note> SECOND_THEME = {
    {0, 0, 72, 1.5}, {0, 1.5, 74, 0.5}, {0, 2, 76, 2},
    {1, 0, 74, 1}, {1, 1, 71, 1}, {1, 2, 67, 2},
    {2, 0, 71, 1.5}, {2, 1.5, 72, 0.5}, {2, 2, 74, 1}, {2, 3, 76, 1},
    {3, 0, 72, 3}, {3, 3, 69, 1},
    {4, 0, 74, 1.5}, {4, 1.5, 76, 0.5}, {4, 2, 77, 1}, {4, 3, 81, 1},
    {5, 0, 79, 1}, {5, 1, 77, 1}, {5, 2, 74, 1}, {5, 3, 71, 1},
    {6, 0, 72, 2}, {6, 2, 76, 1}, {6, 3, 79, 1},
    {7, 0, 74, 3},
};

// The rest: no tune, only a few bells over the pad.
const std::vector<Note> BELLS = {
    {1, 2, 84, 2}, {3, 0, 88, 3}, {5, 2, 84, 2}, {7, 0, 86, 2}, {7, 2, 83, 2},
};

// A rising sequence that climbs back to the first theme.
const std::vector<Note> BRIDGE = {
    {0, 0, 74, 1}, {0, 1, 77, 1}, {0, 2, 81, 2},
    {1, 0, 76, 1}, {1, 1, 79, 1}, {1, 2, 83, 2},
    {2, 0, 77, 1}, {2, 1, 81, 1}, {2, 2, 84, 1.5}, {2, 3.5, 83, 0.5},
    {3, 0, 81, 1}, {3, 1, 79, 1}, {3, 2, 74, 2},
    {4, 0, 77, 1}, {4, 1, 81, 1}, {4, 2, 86, 2},
    {5, 0, 79, 1}, {5, 1, 83, 1}, {5, 2, 88, 2},
    {6, 0, 89, 1}, {6, 1, 88, 1}, {6, 2, 86, 1}, {6, 3, 84, 1},
    {7, 0, 83, 2}, {7, 2, 86, 1}, {7, 3, 79, 1},
};

// Each note belongs to its bar's chord in the last section, so changing those chords calls for a
// change here.
const std::vector<Note> RETURN_COUNTER = {
    {0, 0, 64, 4}, {1, 0, 64, 4}, {2, 0, 65, 4}, {3, 0, 62, 4},
    {4, 0, 64, 4}, {5, 0, 69, 4}, {6, 0, 65, 4}, {7, 0, 67, 2}, {7, 2, 62, 2},
};

// 48 bars, 2 min 24 s: the first theme, its variation, the second theme, a rest, the bridge and the first
// theme again with a counter-line; its last bar leads back into the first.
const Section SECTIONS[] = {
    {{C, AM, F, G, C, AM, DM, G}, FIRST_THEME, Marimba, {}, {1.0, 1.0, 1.0, 1.0, 1.0}},
    {{C, AM, F, G, C, AM, DM, G}, VARIATION, Marimba, {}, {1.0, 1.0, 0.8, 1.0, 1.2}},
    {{F, G, EM, AM, DM, G, C, G}, SECOND_THEME, Flute, {}, {0.55, 0.7, 1.5, 0.9, 0.5}},
    {{AM, F, C, G, AM, F, DM, G}, BELLS, Bell, {}, {0.45, 0.45, 1.8, 0.5, 0.0}},
    {{DM, EM, F, G, DM, EM, F, G}, BRIDGE, Marimba, {}, {1.0, 0.9, 1.2, 1.0, 0.7}},
    {{C, AM, F, G, C, AM, DM, G}, FIRST_THEME, Marimba, RETURN_COUNTER, {1.0, 1.0, 1.0, 1.0, 1.0}},
};
// Sets the length of every part: a row added to SECTIONS lengthens the clip by 24 s.
constexpr int SECTIONS_COUNT = static_cast<int>(std::size(SECTIONS));

// Section 1, bar 2, beat 1.5 is beat (8 + 2) * 4 + 1.5 = 41.5 of the piece, or 31.125 s.
double TimeOf(int section, int bar, double beat) { return ((section * SECTION_BARS + bar) * BEATS_PER_BAR + beat) * BEAT; }

// Looped, so notes that ring past the last bar wrap onto the first. The shared length is what lets
// AddInto add sample by sample.
Audio Part() { return MakeAudio(THEME_RATE, SECTIONS_COUNT * SECTION_BARS * BEATS_PER_BAR * BEAT, true); }

void AddInto(Audio& mix, const Audio& part)
{
    for (std::size_t n = 0; n < mix.samples.size(); ++n) {
        mix.samples[n] += part.samples[n];
    }
}

Audio Melody(Random& random)
{
    Audio audio = Part();
    for (int s = 0; s < SECTIONS_COUNT; ++s) {
        const Section& section = SECTIONS[s];
        for (const Note& note : section.melody) {
            // The extra 0.35 s lets a note overlap the next: one beat of 0.75 s sounds for 1.1 s.
            // The random factor varies its level between 0.9 and 1.05.
            AddTone(audio, TimeOf(s, note.bar, note.beat), MidiToHz(note.pitch),
                    0.34 * section.parts.lead * random.Range(0.9, 1.05), section.lead(note.beats * BEAT + 0.35));
        }
        for (const Note& note : section.counter) {
            AddTone(audio, TimeOf(s, note.bar, note.beat), MidiToHz(note.pitch), 0.09 * random.Range(0.9, 1.05),
                    Flute(note.beats * BEAT + 0.2));
        }
    }
    // A dotted-eighth echo, softened, gives the lead some space without a full reverb.
    Echo(audio, 0.75 * BEAT, 0.3, 0.3, 2500.0);
    return audio;
}

Audio Accompaniment(Random& random)
{
    Audio audio = Part();
    const Timbre pluck{0.003, 0.6, 0.2, {{1.0, 1.0, 0.30}, {2.0, 0.25, 0.10}, {3.0, 0.08, 0.05}}};
    // Longer than a bar by 0.4 s, so the slow attack of the next chord covers the release of this
    // one.
    const Timbre pad{0.35, BEATS_PER_BAR * BEAT + 0.4, 0.6, {{1.0, 1.0, 6.0}, {2.0, 0.2, 3.0}}};
    // Indices into voicing, one per half beat: for C this plays 60, 64, 67, 72, 67, 64, 67, 64.
    const int arpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int s = 0; s < SECTIONS_COUNT; ++s) {
        const Parts& parts = SECTIONS[s].parts;
        for (int bar = 0; bar < SECTION_BARS; ++bar) {
            const Chord& chord = SECTIONS[s].chords[bar];
            for (int step = 0; step < 8; ++step) {
                const double accent = step % 2 == 0 ? 1.0 : 0.8;
                AddTone(audio, TimeOf(s, bar, step * 0.5), MidiToHz(chord.voicing[arpeggio[step]]),
                        0.10 * parts.pluck * accent * random.Range(0.9, 1.05), pluck);
            }
            for (int voice = 0; voice < 3; ++voice) {
                AddTone(audio, TimeOf(s, bar, 0), MidiToHz(chord.voicing[voice]), 0.035 * parts.pad, pad);
            }
        }
    }
    Echo(audio, BEAT, 0.25, 0.2, 2000.0);
    return audio;
}

Audio Bass()
{
    Audio audio = Part();
    const Timbre bass{0.006, 1.3, 0.3, {{1.0, 1.0, 0.9}, {2.0, 0.45, 0.35}, {3.0, 0.2, 0.15}}};
    for (int s = 0; s < SECTIONS_COUNT; ++s) {
        const double level = SECTIONS[s].parts.bass;
        for (int bar = 0; bar < SECTION_BARS; ++bar) {
            const int root = SECTIONS[s].chords[bar].bass;
            // Root on the first beat, fifth on the third and octave on the last half beat: 48, 55
            // and 60 for C.
            AddTone(audio, TimeOf(s, bar, 0), MidiToHz(root), 0.38 * level, bass);
            AddTone(audio, TimeOf(s, bar, 2), MidiToHz(root + 7), 0.28 * level, bass);
            AddTone(audio, TimeOf(s, bar, 3.5), MidiToHz(root + 12), 0.14 * level, bass);
        }
    }
    return audio;
}

Audio Shaker(Random& random)
{
    Audio audio = Part();
    for (int s = 0; s < SECTIONS_COUNT; ++s) {
        const double level = SECTIONS[s].parts.shaker;
        // The skip also draws no random numbers, so giving a silent section a level changes the
        // noise in the sections after it.
        if (level == 0.0) {
            continue;
        }
        for (int bar = 0; bar < SECTION_BARS; ++bar) {
            for (int step = 0; step < 8; ++step) {
                // Odd steps fall between the beats and are more than twice as loud, which puts the
                // accent on the offbeat.
                const double gain = step % 2 == 1 ? 0.05 : 0.022;
                AddNoise(audio, TimeOf(s, bar, step * 0.5), 0.07, gain * level, 0.018, 6000.0, random);
            }
        }
    }
    return audio;
}

}

Audio MakeTheme()
{
    // The fixed seed repeats the same variations on each run. Bass takes no Random, so it can
    // change without disturbing the other parts' draws.
    Random random(0x7E3E);
    Audio mix = Part();
    AddInto(mix, Melody(random));
    AddInto(mix, Accompaniment(random));
    AddInto(mix, Bass());
    AddInto(mix, Shaker(random));
    HighPass(mix, 30.0);
    Master(mix, THEME_LOUDNESS, THEME_CREST);
    return mix;
}

}
