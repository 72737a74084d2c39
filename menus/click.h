#pragma once
#include "services/audio_manager.h"

// The sound of every button press, played before the press acts.
inline void PlayClick() { AudioManager::instance->Play("Click"); }
