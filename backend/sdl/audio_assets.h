// The sound files of the asset folder: .wav effects decoded whole, .mp3 tracks
// opened as streams, and how long each lasts, which the audio model needs to
// know when a channel is free again. Loading touches nothing shared, so the
// window loads them on a thread of their own while it opens.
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
    std::map<std::string, double> durationsMs;
};

// Unreadable files print one stderr line each and are left out.
AudioAssets loadAudioAssets(const std::filesystem::path& assetsDir);

void tellDurations(const AudioAssets& assets, Audio& audio);

// Only the lengths, for runs with no sound device (the headless runner).
void registerAudioDurations(const std::filesystem::path& assetsDir, Audio& audio);

}  // namespace vx::sdl
