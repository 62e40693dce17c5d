/*
 * Makes object-list entries for lava, all sharing one kind rule.
 */
#include "game/floors/mechanics/lava.h"

namespace game {

LevelObject lava(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return {std::move(name), &kinds::lava, size, centre};
}

}  // namespace game
