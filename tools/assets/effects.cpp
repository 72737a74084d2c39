#include "sounds.h"

#include "loudness.h"

namespace assets {

namespace {

constexpr int EFFECT_RATE = 44100;

// Slightly stretched overtones give a glockenspiel ring rather than an organ tone.
const Timbre BELL{0.003, 0.9, 0.3, {{1.0, 1.0, 0.45}, {2.01, 0.30, 0.20}, {3.02, 0.10, 0.10}, {4.17, 0.06, 0.05}}};

void Master(Audio& audio) { Master(audio, EFFECT_LOUDNESS, EFFECT_CREST); }

}

Audio MakeClick()
{
    Audio audio = MakeAudio(EFFECT_RATE, 0.09, false);
    // A small wooden body: a knock, a brighter tick and a breath of noise, ringing just long enough to be heard
    // at a modest peak.
    const Timbre knock{0.002, 0.08, 0.03, {{1.0, 1.0, 0.03}, {2.3, 0.3, 0.01}}};
    const Timbre tick{0.001, 0.04, 0.02, {{1.0, 1.0, 0.008}, {2.41, 0.3, 0.003}}};
    AddTone(audio, 0.0, 620.0, 0.6, knock);
    AddTone(audio, 0.0, 1250.0, 0.5, tick);
    Random random(0xC11C);
    AddNoise(audio, 0.0, 0.02, 0.15, 0.004, 1500.0, random);
    LowPass(audio, 6000.0);
    HighPass(audio, 120.0);
    FadeOut(audio, 0.02);
    Master(audio);
    return audio;
}

Audio MakeSuccess()
{
    Audio audio = MakeAudio(EFFECT_RATE, 1.2, false);
    // C major, rising: C5 E5 G5 C6, then a held C6-E6-G6 chord with a sparkle of high notes.
    const double run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        AddTone(audio, 0.085 * i, MidiToHz(run[i]), 0.5, BELL);
    }
    const Timbre held{0.004, 0.85, 0.45, {{1.0, 1.0, 0.7}, {2.01, 0.25, 0.25}, {3.02, 0.08, 0.12}}};
    for (double note : {84.0, 88.0, 91.0}) {
        AddTone(audio, 0.34, MidiToHz(note), 0.33, held);
    }
    const Timbre sparkle{0.002, 0.35, 0.2, {{1.0, 1.0, 0.12}, {2.0, 0.2, 0.05}}};
    const double sparkles[] = {96, 100, 103, 108};
    for (int i = 0; i < 4; ++i) {
        AddTone(audio, 0.38 + 0.05 * i, MidiToHz(sparkles[i]), 0.10, sparkle);
    }
    Echo(audio, 0.12, 0.3, 0.35, 3500.0);
    HighPass(audio, 60.0);
    FadeOut(audio, 0.2);
    Master(audio);
    return audio;
}

Audio MakeCoins()
{
    Audio audio = MakeAudio(EFFECT_RATE, 0.6, false);
    // The classic two-note "ding-ding" a fourth apart, over the clink of small metal discs.
    const Timbre ding{0.002, 0.5, 0.2, {{1.0, 1.0, 0.25}, {2.0, 0.5, 0.12}, {3.0, 0.2, 0.06}, {4.0, 0.12, 0.04}}};
    AddTone(audio, 0.0, MidiToHz(83), 0.45, ding);
    AddTone(audio, 0.075, MidiToHz(88), 0.55, ding);
    Random random(0xC01215);
    const double clinks[] = {0.01, 0.05, 0.11, 0.16, 0.24, 0.31};
    for (double start : clinks) {
        const double f = random.Range(3200.0, 5200.0);
        const Timbre clink{0.0008, 0.12, 0.05, {{1.0, 1.0, 0.035}, {1.47, 0.6, 0.025}, {2.09, 0.4, 0.018}}};
        AddTone(audio, start, f, random.Range(0.08, 0.16), clink);
    }
    Echo(audio, 0.045, 0.25, 0.25, 6000.0);
    HighPass(audio, 200.0);
    FadeOut(audio, 0.12);
    Master(audio);
    return audio;
}

Audio MakeWrong()
{
    Audio audio = MakeAudio(EFFECT_RATE, 0.34, false);
    // Two soft, muted wooden knocks falling a tritone: "no", without the sting of a buzzer. Pitched where a
    // phone's small speaker still plays them, each knock sagging a little as it dies.
    const Timbre knock{0.004, 0.15, 0.07, {{1.0, 1.0, 0.06}, {2.0, 0.25, 0.035}, {2.76, 0.12, 0.02}}};
    AddTone(audio, 0.0, MidiToHz(79), 0.5, knock);
    AddTone(audio, 0.0, MidiToHz(78.7), 0.2, knock);
    AddTone(audio, 0.12, MidiToHz(73), 0.55, knock);
    AddTone(audio, 0.12, MidiToHz(72.7), 0.22, knock);
    LowPass(audio, 2500.0);
    HighPass(audio, 300.0);
    FadeOut(audio, 0.05);
    Master(audio);
    return audio;
}

}
