// The leak checker of a sanitized build looks for leaks at exit, after SDL has
// unloaded the GL driver: the driver's allocations have then lost their roots
// and even the names of the libraries that made them, so no suppression could
// tell them from ours. In such a build, every library loaded when a GL context
// is made stays loaded until exit; in any other build this does nothing.
#pragma once

namespace vx::sdl {

void keepGlDriverLoaded();

}  // namespace vx::sdl
