/*
 * Synthesises and processes clips held as one buffer of doubles. MakeAudio supplies silence,
 * AddTone and AddNoise sum into it through Mix, and the low-pass, high-pass and echo rewrite it
 * through Filter. The looped flag steers both helpers: Mix wraps indices round the buffer, and
 * Filter runs extra passes so its state carries over the seam. Normalise belongs after the other
 * steps, since they can change the peak.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

// Clamping holds the curve at 0 before the ramp and 1 after it, so callers can pass time beyond
// the ramp.
double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

// The fraction of the gap to the input closed per sample, between 0 and 1 for a positive cutoff.
// At 30 Hz and a rate of 22050 it is about 0.0085.
double OnePoleCoefficient(double cutoffHz, int rate) { return 1.0 - std::exp(-TAU * cutoffHz / rate); }

// Linear filters reach their periodic steady state on a loop after a few passes; the last pass is kept.
template <typename Step>
void Filter(Audio& audio, Step step)
{
    const int passes = audio.looped ? 4 : 1;
    // Every pass must read the unfiltered signal, while step keeps its state between passes.
    // Reading back audio.samples would apply the filter repeatedly.
    const std::vector<double> input = audio.samples;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t n = 0; n < input.size(); ++n) {
            audio.samples[n] = step(input[n]);
        }
    }
}

// Adds a value at a sample index, wrapping on a loop and dropping past the end otherwise.
void Mix(Audio& audio, long index, double value)
{
    const long size = static_cast<long>(audio.samples.size());
    if (audio.looped) {
        // The remainder of a negative index is negative, hence the added size: with 10 samples, -3
        // becomes 7 and 12 becomes 2.
        audio.samples[static_cast<std::size_t>(((index % size) + size) % size)] += value;
    } else if (index >= 0 && index < size) {
        audio.samples[static_cast<std::size_t>(index)] += value;
    }
}

}

Audio MakeAudio(int rate, double seconds, bool looped)
{
    Audio audio;
    audio.rate = rate;
    audio.looped = looped;
    audio.samples.assign(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0);
    return audio;
}

// Note 69 is 440 Hz, and 12 notes up doubles it, so 81 is 880 Hz.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void AddTone(Audio& audio, double start, double freq, double gain, const Timbre& timbre)
{
    const long first = std::lround(start * audio.rate);
    const long count = std::lround(timbre.length * audio.rate);
    const double nyquistGuard = 0.45 * audio.rate;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / audio.rate;
        double value = 0.0;
        for (const Partial& p : timbre.partials) {
            const double f = freq * p.ratio;
            // Partials near or above half the sample rate are skipped, as they would fold back as
            // false lower tones. At 22050 the limit is 9922.5 Hz: note 88, about 1318.5 Hz, keeps
            // a 3.93 partial but loses a 9.1 one.
            if (f < nyquistGuard) {
                value += p.gain * std::exp(-t / p.decay) * std::sin(TAU * f * t);
            }
        }
        // The second factor counts down to the cut, reaching zero there so the tone ends without a
        // click.
        const double envelope = RaisedCosine(t / timbre.attack) * RaisedCosine((timbre.length - t) / timbre.release);
        Mix(audio, first + i, gain * envelope * value);
    }
}

void AddNoise(Audio& audio, double start, double length, double gain, double decay, double highPassHz, Random& random)
{
    const long first = std::lround(start * audio.rate);
    const long count = std::lround(length * audio.rate);
    const double a = OnePoleCoefficient(highPassHz, audio.rate);
    double low = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / audio.rate;
        // One draw is made per sample even when Mix drops it, so the generator advances by the
        // burst's length alone.
        const double white = random.Range(-1.0, 1.0);
        low += a * (white - low);
        const double envelope = RaisedCosine(t / 0.001) * std::exp(-t / decay) * RaisedCosine((length - t) / 0.005);
        Mix(audio, first + i, gain * envelope * (white - low));
    }
}

void LowPass(Audio& audio, double cutoffHz)
{
    const double a = OnePoleCoefficient(cutoffHz, audio.rate);
    double state = 0.0;
    Filter(audio, [&](double x) { return state += a * (x - state); });
}

void HighPass(Audio& audio, double cutoffHz)
{
    const double a = OnePoleCoefficient(cutoffHz, audio.rate);
    double low = 0.0;
    Filter(audio, [&](double x) {
        low += a * (x - low);
        return x - low;
    });
}

void Echo(Audio& audio, double delay, double feedback, double mix, double dampHz)
{
    // The delay must round to at least one sample, because head indexes this line and wraps by its
    // size.
    std::vector<double> line(static_cast<std::size_t>(std::lround(delay * audio.rate)), 0.0);
    std::size_t head = 0;
    const double a = OnePoleCoefficient(dampHz, audio.rate);
    double damped = 0.0;
    Filter(audio, [&](double x) {
        // Read before the overwrite below, the slot still holds the value from one delay ago.
        // Damping sits inside the feedback path, so each repeat is duller than the last; feedback
        // below 1 makes them die away.
        damped += a * (line[head] - damped);
        line[head] = x + feedback * damped;
        head = (head + 1) % line.size();
        return x + mix * damped;
    });
}

void FadeOut(Audio& audio, double seconds)
{
    const long count = std::min(static_cast<long>(audio.samples.size()), std::lround(seconds * audio.rate));
    const long size = static_cast<long>(audio.samples.size());
    for (long i = 0; i < count; ++i) {
        // Works backwards from the last sample, which gets factor 0, so the clip ends in silence.
        audio.samples[static_cast<std::size_t>(size - 1 - i)] *= RaisedCosine(static_cast<double>(i) / count);
    }
}

void Normalise(Audio& audio, double peak)
{
    double highest = 0.0;
    for (double s : audio.samples) {
        highest = std::max(highest, std::abs(s));
    }
    // A silent clip is left as it is, avoiding a division by zero.
    if (highest > 0.0) {
        for (double& s : audio.samples) {
            s *= peak / highest;
        }
    }
}

}
