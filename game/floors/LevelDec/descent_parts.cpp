/*
 * Derives a platform's strip from the platform's own size and centre.
 */
#include "game/floors/LevelDec/descent_parts.h"

namespace game {

std::vector<LevelObject> platformWithStripOnEdge(const std::string& name, vx::Vec2 size, vx::Vec2 centre) {
    // y grows downwards: height 280 at 170 gives 310.
    return {platform(name, size, centre), strip(name + "U", {size.x, 1}, {centre.x, centre.y + size.y / 2})};
}

}  // namespace game
