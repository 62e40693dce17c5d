// The monotonic clock the window loop paces itself by, in milliseconds, and
// sleeping to an absolute point on it (so sleeps never add up to drift).
#pragma once

namespace vx::sdl {

double steadyMs();
void sleepUntilMs(double ms);

}  // namespace vx::sdl
