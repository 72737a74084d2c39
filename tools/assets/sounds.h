/*
 * Declares the sound generators, which return Audio by value.
 */
#pragma once

#include "synth.h"

namespace assets {

Audio MakeClick();
Audio MakeSuccess();
Audio MakeCoins();
Audio MakeWrong();
Audio MakeTheme();

}
