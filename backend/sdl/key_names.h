// The engine's names for keyboard keys: arrows are "left", "right", "up",
// "down", letters are lower case, Escape is "escape" and Android's back key
// is "back". Other keys use SDL's own name in lower case.
#pragma once
#include <string>

#include <SDL_keycode.h>

namespace vx::sdl {

std::string keyName(SDL_Keycode key);

}  // namespace vx::sdl
