/*
 * Reads std::chrono::steady_clock as fractional milliseconds and sleeps until a point given on
 * that same scale, so a time worked out from steadyMs() can go straight to sleepUntilMs().
 */
#include "backend/sdl/steady_time.h"

#include <chrono>
#include <thread>

namespace vx::sdl {

double steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void sleepUntilMs(double ms) {
    const auto at = std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double, std::milli>(ms)));
    std::this_thread::sleep_until(at);
}

}  // namespace vx::sdl
