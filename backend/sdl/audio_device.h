// The sound device behind the engine's audio model: the model decides what
// plays on which channel and at what gain; this plays it. Effects are held
// decoded, music tracks are streamed from their files while they play.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "backend/sdl/audio_assets.h"
#include "backend/sdl/mixer.h"
#include "backend/sdl/mp3_stream.h"
#include "backend/sdl/sound_clip.h"
#include "engine/audio.h"

namespace vx::sdl {

class AudioDevice : public AudioSink {
public:
    // nullptr, after one stderr line, when there is no usable sound device.
    static std::unique_ptr<AudioDevice> open();
    // The same mixing with no device behind it: sound is taken out by `pull`, as the
    // device's callback would, so a test hears exactly what a player would.
    static std::unique_ptr<AudioDevice> recording();

    // Mixes the next `frames` stereo frames into `out` (what the device callback does).
    void pull(float* out, int frames);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The sounds it plays, loaded from `assetsDir` (whose files it names when one is missing).
    void useAssets(const std::filesystem::path& assetsDir, AudioAssets assets);

    void started(int channel, const std::string& file, int loops) override;
    void stopped(int channel) override;
    void gainChanged(int channel, float gain) override;

private:
    explicit AudioDevice(std::uint32_t device) : device_(device) {}
    static void callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_;
    Mixer mixer_;
    std::map<std::string, std::shared_ptr<const SoundClip>> clips_;
    std::map<std::string, std::unique_ptr<Mp3Stream>> tracks_;
    std::filesystem::path assetsDir_;
    std::set<std::string> reported_;  // files asked for that are not there, each told once
};

}  // namespace vx::sdl
