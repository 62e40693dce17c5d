// The sound files of the asset folder: .wav effects decoded whole, .mp3 tracks
// opened as streams. Each one's length is told to the audio model, which
// needs it to know when a channel is free again.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "backend/sdl/mp3_stream.h"
#include "backend/sdl/sound_clip.h"
#include "engine/audio.h"

namespace vx::sdl {

struct AudioAssets {
    std::map<std::string, std::shared_ptr<const SoundClip>> clips;
    std::map<std::string, std::unique_ptr<Mp3Stream>> tracks;
};

// Unreadable files print one stderr line each and are left out.
AudioAssets loadAudioAssets(const std::filesystem::path& assetsDir, Audio& audio);

// Only the lengths, for runs with no sound device (the headless runner).
void registerAudioDurations(const std::filesystem::path& assetsDir, Audio& audio);

}  // namespace vx::sdl
