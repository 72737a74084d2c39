#pragma once

#include <vector>

#include "random.h"

namespace assets {

struct Audio {
    int rate = 44100;
    // A looped clip wraps note tails and echoes round to its start, so its end flows into its beginning.
    bool looped = false;
    std::vector<double> samples;
};

Audio MakeAudio(int rate, double seconds, bool looped);

// One sine component of a tone: frequency ratio to the fundamental, level, and time to fall by 1/e.
struct Partial {
    double ratio;
    double gain;
    double decay;
};

struct Timbre {
    double attack;  // raised-cosine rise, seconds
    double length;  // the tone is cut here...
    double release; // ...after a raised-cosine fade of this long
    std::vector<Partial> partials;
};

double MidiToHz(double note);

void AddTone(Audio& audio, double start, double freq, double gain, const Timbre& timbre);

// A burst of white noise through a one-pole high-pass, with an exponential decay.
void AddNoise(Audio& audio, double start, double length, double gain, double decay, double highPassHz, Random& random);

void LowPass(Audio& audio, double cutoffHz);
void HighPass(Audio& audio, double cutoffHz);

// A damped feedback delay mixed onto the dry signal.
void Echo(Audio& audio, double delay, double feedback, double mix, double dampHz);

void FadeOut(Audio& audio, double seconds);

// Turns the gain down smoothly around every sample above the ceiling (linear, not dB), ahead of it and after it,
// so no sample passes it.
void LimitPeaks(Audio& audio, double ceiling);

}
