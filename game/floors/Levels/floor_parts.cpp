/*
 * Builds short runs of level objects from a few measures, and join copies such runs, in the order
 * given, into the one list a record holds.
 */
#include "game/floors/Levels/floor_parts.h"

namespace game {

std::vector<LevelObject> platformWithStrip(const std::string& name, vx::Vec2 size, vx::Vec2 centre) {
    // y grows downwards: a 10 x 10 platform at y 450 ends at 455, so its strip is centred at 456.
    return {platform(name, size, centre), strip(name + "U", {size.x, 1}, {centre.x, centre.y + size.y / 2 + 1})};
}

std::vector<LevelObject> houseWithWindows(const LevelObject& block, const WindowGrid& grid) {
    return join({{block}, windows(grid)});
}

std::vector<LevelObject> gate(vx::Vec2 centre, FirstPost first) {
    constexpr vx::Vec2 kPost{10, 40}, kLintel{40, 10};
    constexpr float kPostOffset = 10, kLintelRise = 10;
    // The names follow the list order, not the side: with Right and centre x 160, "gate" stands at
    // 170 and "gate2" at 150.
    const float firstOffset = first == FirstPost::Left ? -kPostOffset : kPostOffset;
    return {
        {"gate", &kinds::gatePart, kPost, {centre.x + firstOffset, centre.y}},
        {"gate2", &kinds::gatePart, kPost, {centre.x - firstOffset, centre.y}},
        {"gate3", &kinds::gatePart, kLintel, {centre.x, centre.y - kLintelRise}},
    };
}

std::vector<LevelObject> join(std::initializer_list<std::vector<LevelObject>> pieces) {
    std::vector<LevelObject> all;
    for (const std::vector<LevelObject>& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

}  // namespace game
