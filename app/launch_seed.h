// The seed of a launch's random numbers. `--seed N` decides when given.
// Otherwise the headless runner keeps the engine's fixed seed, so a script
// replays the same way every time, and the window game draws a fresh seed
// from the system's entropy, so its colours and spots differ per launch.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "app/options.h"

namespace app {

std::uint64_t systemEntropy();

// Nothing: keep the engine's own seed.
std::optional<std::uint64_t> launchSeed(const Options& options,
                                        const std::function<std::uint64_t()>& entropy = systemEntropy);

}  // namespace app
