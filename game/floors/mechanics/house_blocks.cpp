/*
 * Builds the building world's object-list entries, each pointing at a shared kind rule; only the
 * sign has its values fixed here.
 */
#include "game/floors/mechanics/house_blocks.h"

namespace game {

LevelObject house(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return {std::move(name), &kinds::house, size, centre};
}

LevelObject houseStrip(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return {std::move(name), &kinds::houseStrip, size, centre};
}

LevelObject signText() { return {"Texten2", &kinds::signText, {}, {82, 78}, "夢", 30}; }

}  // namespace game
