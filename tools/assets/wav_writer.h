#pragma once

#include <string>

#include "synth.h"

namespace assets {

// Writes 16-bit PCM mono; samples are clipped to [-1, 1].
bool WriteWav(const std::string& path, const Audio& audio);

}
