// bench_render: frame times at 1080 x 1620 on the GL in use (Mesa offscreen
// in CI), (a) 200 display objects drawn and CRT-filtered, still, partly or
// wholly changing, and the game's own menu and a floor, each against (b) one
// plain textured blit of the same size, every case with its goal; and the
// resident memory after loading every asset, once with the game's tracks and
// once with one track ten times longer.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "backend/sdl/audio_assets.h"
#include "backend/sdl/full_window_quad.h"
#include "backend/sdl/gl_program.h"
#include "backend/sdl/picture.h"
#include "backend/sdl/picture_taker.h"
#include "backend/sdl/text_bitmap.h"
#include "engine/engine.h"
#include "game/define_scenes.h"
#include "game/runtime/game.h"
#include "tools/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: bench_render\n"
    "  times drawing and CRT-filtering scenes at 1080 x 1620 on the GL in use against a plain blit,\n"
    "  and the memory of the loaded assets; exits 1 when a case misses its goal\n";

constexpr int kWidth = 1080, kHeight = 1620, kWarmup = 20, kFrames = 300;
namespace fs = std::filesystem;

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Loads every asset the game uses (sounds, both fonts with their fallbacks, the badge),
// plays MenuSong.mp3 through once, and returns the resident memory then, in a child process.
long residentAfterLoading(const fs::path& assets) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        vx::sdl::AudioAssets loaded = vx::sdl::loadAudioAssets(assets);
        vx::sdl::FontChain fonts(assets);
        for (const char* font : {"vornelfont.ttf", "gameFont.ttf"})
            vx::sdl::renderText(fonts, "Floor 1 \xF0\x9F\x96\xA4 : 5 \xE5\xA4\xA2", font, 44);
        vx::sdl::loadPng((assets / "google-play-badge.png").string());
        std::vector<float> buffer(4096 * 2);
        if (auto it = loaded.tracks.find("MenuSong.mp3"); it != loaded.tracks.end())
            while (it->second->read(buffer.data(), 4096) > 0) {}
        const long kb = residentKb();
        (void)!write(pipeFds[1], &kb, sizeof kb);
        _exit(0);
    }
    long kb = -1;
    close(pipeFds[1]);
    (void)!read(pipeFds[0], &kb, sizeof kb);
    close(pipeFds[0]);
    waitpid(child, nullptr, 0);
    return kb;
}

// Returns whether a track ten times longer costs less than the goal.
bool reportMemory(const fs::path& assets, const fs::path& longTrack) {
    const fs::path swapped = fs::temp_directory_path() / "vx-bench-assets";
    fs::remove_all(swapped);
    fs::create_directories(swapped);
    for (const auto& entry : fs::directory_iterator(assets))
        fs::create_symlink(entry.path() == assets / "MenuSong.mp3" ? longTrack : entry.path(),
                           swapped / entry.path().filename());
    const long normal = residentAfterLoading(assets), longer = residentAfterLoading(swapped);
    std::printf("RSS after loading every asset:             %8.1f MB (MenuSong.mp3 %6.0f KB)\n", normal / 1024.0,
                fs::file_size(assets / "MenuSong.mp3") / 1024.0);
    std::printf("RSS with MenuSong.mp3 ten times longer:    %8.1f MB (MenuSong.mp3 %6.0f KB)\n", longer / 1024.0,
                fs::file_size(longTrack) / 1024.0);
    const double differenceMb = (longer - normal) / 1024.0;
    const bool met = normal > 0 && longer > 0 && differenceMb < 2;
    std::printf("difference:                                %8.2f MB (goal < 2 MB) %s\n", differenceMb,
                met ? "ok" : "MISSED");
    fs::remove_all(swapped);
    return met;
}

// 200 objects in the root content group, shown through the filter. `kindOf(i)` picks
// object i's kind: 0 rect, 1 rounded rect, 2 circle, 3 line, 4 text, 5 image.
// Returns the content group and one object in the middle of the list, the one that
// moves when only one should.
struct SyntheticScene {
    vx::ObjectId content, middle;
};
SyntheticScene buildScene(vx::Engine& e, const std::function<int(int)>& kindOf) {
    vx::Display& d = e.display;
    const vx::ObjectId content = d.newGroup(), effect = d.newGroup();
    d.addFilter(content, effect, 0);
    d.get(d.newRect(content, 160, 240, 2200, 2200))->fill = {0.63f, 0.84f, 0.06f, 1};
    vx::ObjectId middle{};
    for (int i = 1; i < 200; ++i) {
        const float x = float(i * 37 % 320), y = float(i * 53 % 520) - 20;
        vx::ObjectId id;
        switch (kindOf(i)) {
            case 0: id = d.newRect(content, x, y, 40, 10); break;
            case 1: id = d.newRoundedRect(content, x, y, 30, 20, 6); break;
            case 2: id = d.newCircle(content, x, y, 8); break;
            case 3: id = d.newLine(content, x, y, x + 40, y + 5); break;
            case 4: id = d.newText(content, "Floor " + std::to_string(i), x, y, "vornelfont.ttf", 13); break;
            default: id = d.newImage(content, "google-play-badge.png", x, y, 646 * 0.1f, 250 * 0.1f); break;
        }
        vx::DisplayObject* o = d.get(id);
        o->fill = {0.54f, 0.71f, 0.058f, 1};
        o->rotation = float(i % 4) * 10;
        o->strokeWidth = kindOf(i) == 3 ? 2.0f : 0.0f;
        if (i == 100) middle = id;
    }
    return {content, middle};
}

// Like a floor: mostly platforms and spikes, a few round things, lines, a top bar of texts, one image.
int levelLike(int i) {
    if (i <= 6) return 4;
    if (i == 7) return 5;
    const int r = i % 10;
    return r < 6 ? 0 : r < 8 ? 1 : r < 9 ? 2 : 3;
}
// Every kind equally often, 33 texts and 33 images among them: much more filled area.
int everyKindEqually(int i) { return i % 6; }

// The yardstick: one full-window quad showing a texture, no blending, no clear
// (the quad covers every pixel), the least a frame through GL can cost.
class PlainBlit {
public:
    void draw(GLuint framebuffer, GLuint texture, int width, int height) const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        glUseProgram(program_.id());
        glDisable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        quad_.draw();
    }

private:
    vx::sdl::GlProgram program_{vx::sdl::FullWindowQuad::kVertexShader,
                                R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
void main() {
    gl_FragColor = texture2D(uTexture, vUv);
}
)",
                                {"aCorner"}};
    vx::sdl::FullWindowQuad quad_;
};

struct Stats {
    double median, p99;
};
Stats stats(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

// Times both kinds of frame in turns, so a busy machine slows them alike.
std::pair<Stats, Stats> timeInTurns(const std::function<void()>& a, const std::function<void()>& b) {
    std::vector<double> msA, msB;
    auto timed = [](const std::function<void()>& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < kWarmup + kFrames; ++i) {
        const double ta = timed(a), tb = timed(b);
        if (i < kWarmup) continue;
        msA.push_back(ta);
        msB.push_back(tb);
    }
    return {stats(msA), stats(msB)};
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = vx::tools::CommandLine("bench_render", kUsage).read(argc, argv))
        return *status;
    const fs::path assets = VX_BENCH_ASSETS_DIR;
    bool allMet = reportMemory(assets, VX_BENCH_LONG_TRACK);

    std::string error;
    auto taker = vx::sdl::PictureTaker::create(assets, error);
    if (!taker) {
        std::fprintf(stderr, "bench_render: no GL context (%s)\n", error.c_str());
        return 1;
    }
    std::printf("GL: %s / %s\n", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    vx::sdl::RenderTarget frame;
    frame.ensureSize(kWidth, kHeight);
    std::vector<std::uint32_t> pixels(std::size_t(kWidth) * kHeight, 0xff3366aau);
    vx::sdl::GlTexture picture(kWidth, kHeight, pixels.data());
    const PlainBlit blit;
    const auto blitFrame = [&] { blit.draw(frame.framebuffer(), picture.id(), kWidth, kHeight); };
    const auto report = [&](const std::string& name, const std::function<void(vx::Engine&)>& change, vx::Engine& engine,
                            double goal) {
        const auto [scene, plain] = timeInTurns(
            [&] {
                engine.advanceFrames(1);
                change(engine);
                taker->renderer().render(engine, frame.framebuffer());
            },
            blitFrame);
        const double ratio = scene.median / plain.median;
        allMet = allMet && ratio <= goal;
        std::printf("%s:\n", name.c_str());
        std::printf("  (a) drawn and filtered:   median %6.2f ms   p99 %6.2f ms\n", scene.median, scene.p99);
        std::printf("  (b) plain textured blit:  median %6.2f ms   p99 %6.2f ms\n", plain.median, plain.p99);
        std::printf("  ratio (a)/(b): median %.2f, p99 %.2f (goal <= %.1f) %s\n", ratio, scene.p99 / plain.p99, goal,
                    ratio <= goal ? "ok" : "MISSED");
    };

    // A still scene lets the renderer keep the filter's content picture; one moving object,
    // as in play, redraws part of it; a palette tween or the death shake changes all of it.
    enum class Change { Nothing, OneObject, EveryFill, WholeContentMoves };
    const std::pair<Change, const char*> changes[] = {{Change::Nothing, "nothing moving"},
                                                      {Change::OneObject, "one object moving"},
                                                      {Change::EveryFill, "every fill changing"},
                                                      {Change::WholeContentMoves, "the whole content moving"}};
    for (const auto& [name, kindOf] :
         {std::pair<const char*, int (*)(int)>{"level-like mix", levelLike}, {"every kind equally", everyKindEqually}})
        for (const auto& [change, changeName] : changes) {
            vx::Engine engine;
            engine.viewport.setWindowSize(kWidth, kHeight);
            const SyntheticScene built = buildScene(engine, kindOf);
            const double goal = change == Change::Nothing || change == Change::OneObject ? 1.5 : 2.0;
            report(
                std::string(name) + ", " + changeName,
                [&, change = change](vx::Engine& e) {
                    vx::Display& d = e.display;
                    const float wave = float(e.frame() % 60) / 60.0f;
                    switch (change) {
                        case Change::Nothing: break;
                        case Change::OneObject:
                            d.get(built.middle)->x = float(int(d.get(built.middle)->x + 1) % 320);
                            break;
                        case Change::EveryFill:
                            for (vx::ObjectId id : d.children(built.content)) d.get(id)->fill.g = wave;
                            break;
                        case Change::WholeContentMoves: d.get(built.content)->x = wave * 6 - 3; break;
                    }
                },
                engine, goal);
        }

    // The game's own frames: the menu at rest cycling its palette, and a floor in play.
    for (const bool onAFloor : {false, true}) {
        vx::Engine engine;
        engine.viewport.setWindowSize(kWidth, kHeight);
        const fs::path docs = fs::temp_directory_path() / "vx-bench-render-docs";
        fs::remove_all(docs);
        fs::create_directories(docs);
        engine.storage.setDocumentsDir(docs);
        game::Game game(engine, game::Settings{});
        game::defineScenes(game);
        game.launch();
        engine.advanceMs(9000);
        if (onAFloor) {
            game.state.UnlockedLevels = 4;
            game.state.firstPlay = 22;
            engine.scenes.gotoScene("levelChanger");
            engine.advanceMs(1500);
        }
        report(
            std::string("the game, ") + (onAFloor ? "a floor in play (" : "the menu at rest (") +
                engine.scenes.current() + ")",
            [](vx::Engine&) {}, engine, 2.0);
        fs::remove_all(docs);
    }
    std::printf("%s\n", allMet ? "every case meets its goal" : "SOME CASE MISSED ITS GOAL");
    return allMet ? 0 : 1;
}
