// vx-synth: makes the game's sounds.
//   vx-synth effect NAME OUT.wav        one of the four sound effects
//   vx-synth track NAME OUT.wav [N]     one music loop (N loops back to back), for the MP3 encoder
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/command_line.h"
#include "tools/synth/catalogue.h"
#include "tools/synth/wav_file.h"

int main(int argc, char** argv) {
    using namespace vx::synth;
    std::vector<std::string> args;
    vx::tools::CommandLine line("vx-synth",
                                "usage: vx-synth effect NAME OUT.wav | vx-synth track NAME OUT.wav [REPEATS]\n");
    if (const std::optional<int> status = line.arguments(args, 3, 4).read(argc, argv)) return *status;
    const std::string &kind = args[0], &name = args[1], &path = args[2];
    // A track's loops; a long one is for the streaming benchmark, and a hundred is already an hour.
    constexpr int kMostRepeats = 100;
    int repeats = 1;
    if (args.size() > 3) {
        const std::string& text = args[3];
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), repeats);
        if (error != std::errc() || stop != text.data() + text.size() || repeats < 1 || repeats > kMostRepeats)
            return line.refuse("REPEATS needs a whole number from 1 to " + std::to_string(kMostRepeats) + ", not \"" +
                               text + "\"");
    }
    std::optional<SoundBuffer> sound;
    if (kind == "effect") {
        sound = renderEffect(name);
    } else if (kind == "track") {
        if (auto style = songStyle(name)) sound = renderSong(*style, repeats);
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
