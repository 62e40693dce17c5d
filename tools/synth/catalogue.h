// Every sound the game ships, by file name: four effects and eight looping tracks.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/synth/song.h"
#include "tools/synth/sound_buffer.h"

namespace vx::synth {

// Track names are the MP3 file names without ".mp3".
std::vector<SongStyle> songStyles();
std::optional<SongStyle> songStyle(const std::string& name);

// Effect names are the WAV file names without ".wav".
std::vector<std::string> effectNames();
std::optional<SoundBuffer> renderEffect(const std::string& name);

}  // namespace vx::synth
