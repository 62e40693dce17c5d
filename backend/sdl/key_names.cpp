/*
 * Names a key from a short fixed table, or else by lower-casing the name SDL has for it.
 */
#include "backend/sdl/key_names.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cctype>

namespace vx::sdl {

std::string keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_ESCAPE: return "escape";
        case SDLK_AC_BACK: return "back";
        default: break;
    }
    std::string name = SDL_GetKeyName(key);
    // std::tolower is undefined for negative values, so bytes above 127 in a UTF-8 name must
    // arrive as unsigned char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace vx::sdl
