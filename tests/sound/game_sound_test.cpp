// What a player hears: the real game driving the real mixer and device code,
// its output taken frame by frame as the sound card would take it.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "backend/sdl/audio_device.h"
#include "game/runtime/soundHandler.h"
#include "tests/game/frontend/menu_fixture.h"

namespace {

constexpr int kSamplesPerFrame = vx::sdl::SoundSource::kRate / 60;

class GameSound : public gametest::MenuTest {
protected:
    GameSound() : device(vx::sdl::AudioDevice::recording()) {
        vx::sdl::AudioAssets assets = vx::sdl::loadAudioAssets(VX_TEST_ASSETS_DIR);
        vx::sdl::tellDurations(assets, engine.audio);
        device->useAssets(VX_TEST_ASSETS_DIR, std::move(assets));
        engine.audio.setSink(device.get());
    }
    ~GameSound() override { engine.audio.setSink(nullptr); }

    // Advances `ms` of game time, hearing it; the loudness (RMS) of every `windowMs` heard.
    std::vector<double> listen(double ms, double windowMs = 500) {
        std::vector<double> loudness;
        std::vector<float> buffer(kSamplesPerFrame * vx::sdl::SoundSource::kChannels);
        const int framesPerWindow = int(std::lround(windowMs * 60 / 1000));
        double sum = 0;
        long count = 0;
        for (int frame = 1; frame <= int(std::lround(ms * 60 / 1000)); ++frame) {
            engine.advanceFrames(1);
            device->pull(buffer.data(), kSamplesPerFrame);
            for (float sample : buffer) sum += double(sample) * sample;
            count += long(buffer.size());
            if (frame % framesPerWindow == 0) {
                loudness.push_back(std::sqrt(sum / double(count)));
                sum = 0;
                count = 0;
            }
        }
        return loudness;
    }

    std::unique_ptr<vx::sdl::AudioDevice> device;
};

constexpr double kSilence = 1e-4;

TEST_F(GameSound, TheSplashIsSilentThenTheMenuTrackFadesInOverThreeSeconds) {
    game->launch();
    for (double rms : listen(5000)) EXPECT_LT(rms, kSilence);
    const std::vector<double> menu = listen(5000);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_GT(menu[i], menu[i - 1] * 1.05) << "still rising at window " << i;
    EXPECT_GT(menu[0], kSilence);
    // Full volume from three seconds on: the last windows are about equally loud.
    EXPECT_NEAR(menu[9] / menu[7], 1.0, 0.25);
}

TEST_F(GameSound, AnEffectIsHeardOverTheMusic) {
    showMenu();
    const std::vector<double> music = listen(4000);
    const double before = music.back();
    game->soundHandler().playCoinSound();
    const double with = listen(100, 100).front();
    EXPECT_GT(with, before * 1.2);
}

TEST_F(GameSound, FadeAllBringsTheMusicToSilenceInItsTime) {
    // What a gate or a floor's last exit does to the music, without the gate's own sound over it.
    showMenu();
    const double playing = listen(4000).back();
    game->soundHandler().fadeAll();
    const std::vector<double> fading = listen(1250, 250);
    EXPECT_LT(fading[0], playing);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_LT(fading[i], fading[i - 1]) << "window " << i;
    EXPECT_LT(fading[4], kSilence);  // a second on, every music channel has stopped
}

TEST_F(GameSound, TheSoundToggleSilencesEverything) {
    showMenu();
    ASSERT_GT(listen(4000).back(), kSilence);
    tap(35, 15);
    for (double rms : listen(1000, 250)) EXPECT_LT(rms, kSilence);
    game->soundHandler().playCoinSound();
    EXPECT_LT(listen(250, 250).front(), kSilence);
}

}  // namespace
