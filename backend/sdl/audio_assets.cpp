/*
 * Walks the asset folder once, without entering subfolders, and files each sound that loads under
 * its bare file name with its length beside it. The lengths go on to the audio model through
 * tellDurations; registerAudioDurations does the same and drops the loaded sounds at once.
 */
#include "backend/sdl/audio_assets.h"

#include <cstdio>
#include <system_error>

#include "engine/log.h"

namespace vx::sdl {

AudioAssets loadAudioAssets(const std::filesystem::path& assetsDir) {
    AudioAssets assets;
    std::error_code error;
    // A missing folder sets the error code instead of throwing; the loop then ends and whatever
    // was loaded so far is still returned.
    for (std::filesystem::directory_iterator it(assetsDir, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (extension == ".wav") {
            if (auto clip = loadWav(entry.path().string())) {
                // The length is read before the move below leaves the pointer empty.
                assets.durationsMs[name] = clip->durationMs();
                assets.clips[name] = std::move(clip);
            }
        } else if (extension == ".mp3") {
            if (auto track = Mp3Stream::open(entry.path().string())) {
                assets.durationsMs[name] = track->durationMs();
                assets.tracks[name] = std::move(track);
            }
        }
    }
    if (error)
        vx::logf(vx::unprefixed("audio"), "sound folder %s not read (%s): the game runs silent",
                 assetsDir.string().c_str(), error.message().c_str());
    return assets;
}

void tellDurations(const AudioAssets& assets, Audio& audio) {
    for (const auto& [name, ms] : assets.durationsMs) audio.setDuration(name, ms);
}

void registerAudioDurations(const std::filesystem::path& assetsDir, Audio& audio) {
    tellDurations(loadAudioAssets(assetsDir), audio);
}

}  // namespace vx::sdl
