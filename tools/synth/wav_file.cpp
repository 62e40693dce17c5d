/*
 * Serializes a buffer as a fixed header followed by interleaved left and right samples, building
 * every number from bytes so the output is little-endian on any host.
 */
#include "tools/synth/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace vx::synth {
namespace {

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {char(v & 0xff), char(v >> 8)};
    out.write(bytes, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}
// Clamping comes first so that loud mixes flatten at the limits instead of wrapping to the
// opposite sign.
std::int16_t pcm(float v) { return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)); }

}  // namespace

bool writeWav(const SoundBuffer& sound, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = std::uint32_t(sound.frames() * 4);
    out.write("RIFF", 4);
    // The RIFF size excludes its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header make 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 2);
    put32(out, kRate);
    put32(out, kRate * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        put16(out, std::uint16_t(pcm(sound.left(i))));
        put16(out, std::uint16_t(pcm(sound.right(i))));
    }
    return bool(out);
}

}  // namespace vx::synth
