/*
 * Builds a lava entry that points at the shared lava rule.
 */
#include "game/floors/mechanics/Lava.h"

namespace game {

LevelObject lava(std::string name, Size size, Point centre) { return {std::move(name), &kinds::lava, size, centre}; }

}  // namespace game
