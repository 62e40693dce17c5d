/*
 * Settles a launch's seed, drawing entropy only when the options do not decide.
 */
#include "app/launch_seed.h"

#include <random>

namespace app {

std::uint64_t systemEntropy() {
    std::random_device device;
    // Each call yields 32 bits, so two fill the 64.
    return (std::uint64_t(device()) << 32) | device();
}

std::optional<std::uint64_t> launchSeed(const Options& options, const std::function<std::uint64_t()>& entropy) {
    if (options.seed) return options.seed;
    if (options.headless) return std::nullopt;
    return entropy();
}

}  // namespace app
