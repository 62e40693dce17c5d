/*
 * Loads a WAV file whole, converted to float samples in the channel count and rate sound sources
 * use, and plays it back from memory. loadWav() does all the conversion up front, so ClipPlayer
 * only copies frames from its current position.
 */
#include "backend/sdl/sound_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/log.h"

namespace vx::sdl {

std::shared_ptr<const SoundClip> loadWav(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        vx::logf(vx::unprefixed("audio"), "sound %s not loaded (%s): it stays silent", path.c_str(), SDL_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<SoundClip>();
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                                 SoundSource::kChannels, SoundSource::kRate);
    // The flush releases samples the converter still holds back for resampling; without it the
    // size asked for next would miss the end of the sound.
    if (stream && SDL_AudioStreamPut(stream, data, int(length)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        clip->samples.resize(std::size_t(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got = SDL_AudioStreamGet(stream, clip->samples.data(), int(clip->samples.size() * sizeof(float)));
        // Cut to what was really delivered; an error result of -1 leaves an empty clip.
        clip->samples.resize(std::size_t(std::max(got, 0)) / sizeof(float));
    } else {
        vx::logf(vx::unprefixed("audio"), "sound %s not converted (%s): it stays silent", path.c_str(), SDL_GetError());
        clip.reset();
    }
    if (stream) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return clip;
}

int ClipPlayer::read(float* out, int frames) {
    // At position 90 of 100, a request for 64 frames yields 10 and the next one 0.
    const int n = std::min(frames, clip_->frames() - position_);
    if (n <= 0) return 0;
    std::memcpy(out, clip_->samples.data() + std::size_t(position_) * kChannels,
                std::size_t(n) * kChannels * sizeof(float));
    position_ += n;
    return n;
}

}  // namespace vx::sdl
