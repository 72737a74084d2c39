/*
 * Builds audio clips by adding tones and noise bursts to silence, then shapes them in place with
 * filters, an echo, a fade and a peak limiter. MakeAudio fixes the rate and the looped flag that
 * steer the later calls. Sources write through Mix, which wraps samples on a loop, while the
 * linear effects run through Filter, which repeats them until their state at the seam settles.
 * LimitPeaks belongs after whatever else can raise a level.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

// Rises from 0 at x = 0 through 0.5 at x = 0.5 to 1 at x = 1; the clamp keeps it flat outside that
// range.
double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

double OnePoleCoefficient(double cutoffHz, int rate) { return 1.0 - std::exp(-TAU * cutoffHz / rate); }

// Linear filters reach their periodic steady state on a loop after a few passes; the last pass is kept.
template <typename Step>
void Filter(Audio& audio, Step step)
{
    const int passes = audio.looped ? 4 : 1;
    // A copy of the dry signal feeds every pass; reading audio.samples instead would filter the
    // previous pass's output again.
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
        // The second modulo brings a negative index inside the clip: -1 in 100 samples becomes 99.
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
            // Skips partials close to or above half the rate, which would alias to false pitches;
            // at 22050 the limit is 9922.5 Hz.
            if (f < nyquistGuard) {
                value += p.gain * std::exp(-t / p.decay) * std::sin(TAU * f * t);
            }
        }
        // The two fades multiply, and the second reaches 0 at timbre.length, so the cut makes no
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
        const double white = random.Range(-1.0, 1.0);
        // low follows the noise slowly, so white - low keeps the fast part. One random number is
        // drawn per sample, even where Mix drops the result.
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
    // delay must round to at least one sample, or the modulo below has nothing to divide by.
    std::vector<double> line(static_cast<std::size_t>(std::lround(delay * audio.rate)), 0.0);
    std::size_t head = 0;
    const double a = OnePoleCoefficient(dampHz, audio.rate);
    double damped = 0.0;
    Filter(audio, [&](double x) {
        // line[head] is read before it is overwritten, so it is the value stored a full delay ago.
        // Repeats are damped again on each trip round, and feedback must stay below 1 for them to
        // die away.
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
        audio.samples[static_cast<std::size_t>(size - 1 - i)] *= RaisedCosine(static_cast<double>(i) / count);
    }
}

void LimitPeaks(Audio& audio, double ceiling)
{
    const std::size_t size = audio.samples.size();
    std::vector<double> gain(size, 1.0);
    for (std::size_t n = 0; n < size; ++n) {
        const double level = std::abs(audio.samples[n]);
        if (level > ceiling) {
            gain[n] = ceiling / level;
        }
    }
    // Falls in a straight line over 2 ms before a peak, rises back over about 40 ms after it; on a loop the
    // gain goes round twice, so it runs on across the seam.
    const std::size_t steps = audio.looped ? 2 * size : size;
    // Gain change allowed per sample: at 22050 it is 1/44.1, about 0.023, so a dip to 0.5 begins
    // some 22 samples ahead.
    const double fall = 1.0 / (0.002 * audio.rate);
    // This pass and the next can lower a gain but not raise it, so no sample ends above its own
    // ceiling / level.
    for (std::size_t i = steps; i-- > 1;) {
        const double next = gain[i % size];
        double& g = gain[(i - 1) % size];
        g = std::min(g, next + fall);
    }
    const double rise = 1.0 - std::exp(-1.0 / (0.04 * audio.rate));
    for (std::size_t i = 1; i < steps; ++i) {
        const double previous = gain[(i - 1) % size];
        double& g = gain[i % size];
        g = std::min(g, previous + (1.0 - previous) * rise);
    }
    for (std::size_t n = 0; n < size; ++n) {
        audio.samples[n] *= gain[n];
    }
}

}
