#pragma once

#include "synth.h"

namespace assets {

// Every effect is made this loud and the theme 4 LU quieter, so played at one volume each effect stands 4 LU over
// the music; the peaks kept within the crest above each keep headroom for the theme and two effects at once.
constexpr double EFFECT_LOUDNESS = -16.0;
constexpr double EFFECT_CREST = 10.0;
constexpr double THEME_LOUDNESS = -20.0;
constexpr double THEME_CREST = 14.0;

// Sets the loudness with the peaks at most `crest` dB above it; limiting lowers the loudness a little, so the two
// steps take turns until both hold.
void Master(Audio& audio, double lufs, double crest);

// What a clip measures on its own, mono at its own rate (BS.1770 K-weighted loudness, true peak by oversampling).
struct Figures {
    double peak;      // dBFS
    double truePeak;  // dBTP
    double loudness;  // LUFS
};

// A clip under 0.4 s is too short for a gated measure; it is measured as 3 s of itself played back to back.
Figures Measure(const Audio& audio);

// Scales the clip to that loudness.
void SetLoudness(Audio& audio, double lufs);

}
