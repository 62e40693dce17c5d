// A music track decoded from its MP3 file while it plays: only a small
// decoding buffer is held, however long the track is.
#pragma once
#include <memory>
#include <string>

#include "backend/sdl/sound_source.h"

struct mpg123_handle_struct;

namespace vx::sdl {

class Mp3Stream : public SoundSource {
public:
    // nullptr (and one stderr line) if the file cannot be opened as MP3.
    static std::unique_ptr<Mp3Stream> open(const std::string& path);
    ~Mp3Stream() override;
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    int read(float* out, int frames) override;
    void rewind() override;
    double durationMs() const { return durationMs_; }

private:
    Mp3Stream() = default;
    mpg123_handle_struct* handle_ = nullptr;
    double durationMs_ = 0;
};

}  // namespace vx::sdl
