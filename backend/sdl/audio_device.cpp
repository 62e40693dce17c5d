/*
 * Plays what the audio model orders by passing each order to a mixer, which SDL's callback reads
 * from on a thread of its own. That mixer is the state both sides share, so every order, and a
 * pull by the caller, takes the device lock first. useAssets has to run before started can find a
 * sound. The mixer points into the tracks held here, which ties their lifetime to what is playing.
 */
#include "backend/sdl/audio_device.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "backend/sdl/audio_assets.h"
#include "backend/sdl/quiet_stderr.h"
#include "engine/log.h"

namespace vx::sdl {
namespace {

// Device 0 is a recording, pulled from the caller's own thread: nothing to lock.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

void reportSilent(const std::string& why) {
    vx::logf(vx::unprefixed("audio"), "no sound device (%s): the game runs silent", why.c_str());
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    int initResult = 0;
    {
        QuietStderr quiet;
        initResult = SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    if (initResult != 0) {
        reportSilent(SDL_GetError());
        return nullptr;
    }
    // SDL falls back to its silent drivers by itself; one asked for by name (to record a run) is used.
    const char* driver = SDL_GetCurrentAudioDriver();
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    const bool silentFallback = driver && (std::string(driver) == "dummy" || std::string(driver) == "disk") &&
                                !(asked && std::string(driver) == asked);
    if (!driver || silentFallback) {
        reportSilent(std::string("driver ") + (driver ? driver : "none"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = SoundSource::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = SoundSource::kChannels;
    want.samples = 1024;
    want.callback = &AudioDevice::callback;
    // Made before the device is opened because SDL is given its address for the callback;
    // returning the unique_ptr later does not move the object.
    std::unique_ptr<AudioDevice> device(new AudioDevice(0));
    want.userdata = device.get();
    {
        QuietStderr quiet;
        // The last 0 allows no changes to the format, so SDL converts for the hardware and the
        // callback gets float samples at the rate and channel count asked for.
        device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    if (device->device_ == 0) {
        reportSilent(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused; the callback begins to run from here, once device_ is set.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::recording() { return std::unique_ptr<AudioDevice>(new AudioDevice(0)); }

// Closing ends the callback before the mixer and the sounds are destroyed. A recording has device
// 0 and never started SDL's audio, so it has nothing to shut down.
AudioDevice::~AudioDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // SDL counts bytes and the mixer counts stereo frames: 8192 bytes are 1024 frames of two
    // 4-byte floats.
    device->mixer_.mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * SoundSource::kChannels));
}

void AudioDevice::pull(float* out, int frames) {
    DeviceLock lock(device_);
    mixer_.mix(out, frames);
}

void AudioDevice::useAssets(const std::filesystem::path& assetsDir, AudioAssets assets) {
    assetsDir_ = assetsDir;
    DeviceLock lock(device_);
    // Must come before the assignments below: they destroy the old streams, to which the mixer may
    // still hold bare pointers.
    mixer_.stopAll();
    clips_ = std::move(assets.clips);
    tracks_ = std::move(assets.tracks);
}

void AudioDevice::started(int channel, const std::string& file, int loops) {
    // The model sends the starting gain right after; rising from silence avoids a click.
    const float gain = 0;
    const auto track = tracks_.find(file);
    const auto clip = clips_.find(file);
    if (track == tracks_.end() && clip == clips_.end()) {
        // Unreadable files were reported while loading; one that is not there at all is reported here, once.
        std::error_code error;
        if (!std::filesystem::exists(assetsDir_ / file, error) && reported_.insert(file).second)
            vx::logf(vx::unprefixed("audio"), "sound %s is not in the asset folder: it stays silent", file.c_str());
    }
    DeviceLock lock(device_);
    if (track != tracks_.end()) {
        mixer_.forget(track->second.get());  // one stream plays on one channel at a time
        mixer_.start(channel, track->second.get(), loops, gain);
    } else if (clip != clips_.end()) {
        // Each start gets a player of its own over the shared samples, so one effect can sound on
        // several channels at once.
        mixer_.start(channel, std::make_unique<ClipPlayer>(clip->second), loops, gain);
    } else {
        // With nothing to play, the channel must still drop the sound it had before.
        mixer_.stop(channel);
    }
}

void AudioDevice::stopped(int channel) {
    DeviceLock lock(device_);
    mixer_.stop(channel);
}

void AudioDevice::gainChanged(int channel, float gain) {
    DeviceLock lock(device_);
    mixer_.setGain(channel, gain);
}

}  // namespace vx::sdl
