/*
 * Streams an MP3 through libmpg123 as stereo float samples at the engine's rate. open() configures
 * the decoder, opens the file and measures it; after that read() decodes the next frames and
 * rewind() seeks back to the first sample.
 */
#include "backend/sdl/mp3_stream.h"

#include <mpg123.h>

#include <cstdio>

#include "engine/log.h"

namespace vx::sdl {

std::unique_ptr<Mp3Stream> Mp3Stream::open(const std::string& path) {
    int error = MPG123_OK;
    std::unique_ptr<Mp3Stream> stream(new Mp3Stream);
    stream->handle_ = mpg123_new(nullptr, &error);
    mpg123_handle* h = stream->handle_;
    // The order matters: all output formats are cleared and the single wanted one allowed before
    // the file is opened. The scan goes through the whole file so that mpg123_length() is exact
    // and not an estimate.
    const bool ok =
        h && mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0) == MPG123_OK &&
        mpg123_format_none(h) == MPG123_OK &&
        mpg123_format(h, kRate, MPG123_STEREO, MPG123_ENC_FLOAT_32) == MPG123_OK &&
        mpg123_open(h, path.c_str()) == MPG123_OK && mpg123_scan(h) == MPG123_OK;
    if (!ok) {
        vx::logf(vx::unprefixed("audio"), "music %s not opened (%s): it stays silent", path.c_str(),
                 h ? mpg123_strerror(h) : mpg123_plain_strerror(error));
        // Dropping the stream runs its destructor, which closes and deletes the handle if there is
        // one.
        return nullptr;
    }
    const off_t samples = mpg123_length(h);
    if (samples <= 0) {
        vx::logf(vx::unprefixed("audio"), "music %s not opened (no MP3 audio in it): it stays silent", path.c_str());
        return nullptr;
    }
    stream->durationMs_ = double(samples) * 1000.0 / kRate;
    return stream;
}

Mp3Stream::~Mp3Stream() {
    if (handle_) {
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
}

int Mp3Stream::read(float* out, int frames) {
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    const std::size_t wanted = std::size_t(frames) * kChannels * sizeof(float);
    std::size_t filled = 0;
    while (filled < wanted) {
        std::size_t done = 0;
        const int result = mpg123_read(handle_, bytes + filled, wanted - filled, &done);
        filled += done;
        // A format notice can come without any samples, so it must not be taken for the end of the
        // track.
        if (result == MPG123_NEW_FORMAT) continue;
        if (result != MPG123_OK || done == 0) break;
    }
    // Fewer frames than asked for tells the caller that the track is over or decoding stopped.
    return int(filled / (kChannels * sizeof(float)));
}

void Mp3Stream::rewind() { mpg123_seek(handle_, 0, SEEK_SET); }

}  // namespace vx::sdl
