// Writes a SoundBuffer as a 16-bit stereo PCM WAV file.
#pragma once
#include <string>

#include "tools/synth/sound_buffer.h"

namespace vx::synth {

bool writeWav(const SoundBuffer& sound, const std::string& path);

}  // namespace vx::synth
