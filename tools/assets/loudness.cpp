/*
 * Feeds a clip to libebur128 for its loudness and true peak, and finds the sample peak with a
 * plain scan. SetLoudness turns the gap between that loudness and its target into one gain, and
 * Master alternates it with LimitPeaks. Both change the clip in place, while Measure only reads
 * it.
 */
#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace assets {

namespace {

constexpr double SHORTEST_MEASURED = 0.4;
constexpr double REPEATED_FOR = 3.0;

double Decibels(double gain) { return 20.0 * std::log10(gain); }

}

Figures Measure(const Audio& audio)
{
    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(1, static_cast<unsigned long>(audio.rate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* state) { ebur128_destroy(&state); });
    const std::size_t size = audio.samples.size();
    const bool repeated = size < SHORTEST_MEASURED * audio.rate;
    std::size_t left = repeated ? static_cast<std::size_t>(std::lround(REPEATED_FOR * audio.rate)) : size;
    // A clip of 3969 samples at 44100 Hz is fed 33 times whole, then its first 1323 samples, to
    // make 132300.
    while (left > 0) {
        const std::size_t frames = std::min(left, size);
        ebur128_add_frames_double(meter.get(), audio.samples.data(), frames);
        left -= frames;
    }
    double loudness = 0.0, truePeak = 0.0;
    ebur128_loudness_global(meter.get(), &loudness);
    ebur128_true_peak(meter.get(), 0, &truePeak);
    double peak = 0.0;
    for (double s : audio.samples) {
        peak = std::max(peak, std::abs(s));
    }
    return {Decibels(peak), Decibels(truePeak), loudness};
}

void SetLoudness(Audio& audio, double lufs)
{
    const double gain = std::pow(10.0, (lufs - Measure(audio).loudness) / 20.0);
    for (double& s : audio.samples) {
        s *= gain;
    }
}

void Master(Audio& audio, double lufs, double crest)
{
    for (int round = 0; round < 8; ++round) {
        SetLoudness(audio, lufs);
        // At -16 LUFS and a crest of 10 the ceiling is -6 dBFS, about 0.5. Limiting comes last in
        // each round, so the final gain cannot leave peaks above it.
        LimitPeaks(audio, std::pow(10.0, (lufs + crest) / 20.0));
    }
}

}
