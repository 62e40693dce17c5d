/*
 * Fills in the parts of a level record that follow from its number and its world, and builds
 * object-list entries for common kinds. The two record functions start from the world's palette,
 * then add scene name, label, unlock number and music fade. A floor's own code supplies the rest.
 */
#include "game/floors/level_record.h"

#include "game/floors/level_names.h"

namespace game {
namespace {

LevelRecord recordOfWorld(const World& world) {
    LevelRecord record;
    record.paletteIndex = world.paletteIndex;
    record.palette = world.palette;
    return record;
}

LevelObject entry(const KindRule& kind, std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return {std::move(name), &kind, size, centre};
}

}  // namespace

LevelRecord climbLevel(int n) {
    LevelRecord record = recordOfWorld(climbWorld(n));
    record.sceneName = climbSceneName(n);
    record.mode = LevelMode::Climb;
    record.levelNumber = n;
    // Climb labels count from one: level 0 shows "Floor 1" and level 49 shows "Floor 50".
    record.label.text = "Floor " + std::to_string(n + 1);
    // The last level is 49. It has no next world to compare tracks with, so the test also guards
    // the climbWorld(n + 1) call below.
    const bool topFloor = n == kClimbLevels - 1;
    if (!topFloor) record.unlockNumber = n + 1;
    record.musicFadeAtExit = !topFloor && climbWorld(n + 1).track != climbWorld(n).track;
    record.revealTowardY = 500;
    return record;
}

LevelRecord descendLevel(int n) {
    LevelRecord record = recordOfWorld(descendWorld(n));
    record.sceneName = descendSceneName(n);
    record.mode = LevelMode::Descend;
    record.levelNumber = n;
    // Descend labels run downwards: level 1 shows "Floor 0" and level 23 shows "Floor -22".
    record.label.text = "Floor " + std::to_string(1 - n);
    const bool bottomFloor = n >= kBottomFloor;  // and its unused copy
    if (!bottomFloor) record.unlockNumber = n;
    record.musicFadeAtExit = !bottomFloor && descendWorld(n + 1).track != descendWorld(n).track;
    record.revealTowardY = 0;
    record.unloadsLevelChanger2 = !bottomFloor;
    return record;
}

LevelObject platform(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return entry(kinds::platform, std::move(name), size, centre);
}
LevelObject strip(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return entry(kinds::strip, std::move(name), size, centre);
}
LevelObject spike(std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return entry(kinds::spike, std::move(name), size, centre);
}

}  // namespace game
