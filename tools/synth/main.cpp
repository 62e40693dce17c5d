// vx-synth: makes the game's sounds.
//   vx-synth effect NAME OUT.wav        one of the four sound effects
//   vx-synth track NAME OUT.wav [N]     one music loop (N loops back to back), for the MP3 encoder
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/synth/catalogue.h"
#include "tools/synth/wav_file.h"

int main(int argc, char** argv) {
    using namespace vx::synth;
    if (argc < 4) {
        std::fprintf(stderr, "usage: vx-synth effect NAME OUT.wav | vx-synth track NAME OUT.wav [REPEATS]\n");
        return 2;
    }
    const std::string kind = argv[1], name = argv[2], path = argv[3];
    std::optional<SoundBuffer> sound;
    if (kind == "effect") {
        sound = renderEffect(name);
    } else if (kind == "track") {
        if (auto style = songStyle(name)) sound = renderSong(*style, argc > 4 ? std::atoi(argv[4]) : 1);
    }
    if (!sound) {
        std::fprintf(stderr, "vx-synth: no %s named %s\n", kind.c_str(), name.c_str());
        return 1;
    }
    if (!writeWav(*sound, path)) {
        std::fprintf(stderr, "vx-synth: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
