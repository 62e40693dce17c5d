/*
 * Builds the starting record for a climb or descend floor and the plain entries of its object
 * list. A floor's own function calls climbLevel or descendLevel first, then overwrites defaults
 * and adds layout, so values set here hold only where the floor leaves them alone.
 */
#include "game/floors/LevelRecord.h"

#include "game/floors/LevelNames.h"

namespace game {
namespace {

LevelRecord recordOfWorld(const World& world) {
    LevelRecord record;
    record.paletteIndex = world.paletteIndex;
    record.palette = world.palette;
    return record;
}

// The entry keeps the rule's address, so the rule must outlive every record that holds it.
LevelObject entry(const KindRule& kind, std::string name, vx::Vec2 size, vx::Vec2 centre) {
    return {std::move(name), &kind, size, centre};
}

}  // namespace

LevelRecord climbLevel(int n) {
    LevelRecord record = recordOfWorld(climbWorld(n));
    record.sceneName = climbSceneName(n);
    record.mode = LevelMode::Climb;
    record.levelNumber = n;
    record.label.text = climbFloorLabel(n);
    const bool topFloor = n == kClimbLevels - 1;
    // Climb numbers start at 0, so the last floor is kClimbLevels - 1; it has no next floor and
    // leaves unlockNumber at its default.
    if (!topFloor) record.unlockNumber = n + 1;
    record.gateDelayMs = (n == 0 || n == 42) ? 2000 : 1000;
    record.musicFadeAtExit = n == 9 || n == 19 || n == 29 || n == 39 || n == 48;
    record.revealTowardY = 500;
    return record;
}

LevelRecord descendLevel(int n) {
    LevelRecord record = recordOfWorld(descendWorld(n));
    record.sceneName = descendSceneName(n);
    record.mode = LevelMode::Descend;
    record.levelNumber = n;
    record.label.text = descendFloorLabel(n);
    const bool bottomFloor = n >= kBottomFloor;  // and its unused copy
    if (n == 22) record.label.size = 33;
    if (n == kBottomFloor) record.label = {record.label.text, 30, 162};
    // Unlike the climb, the descent stores n itself, not n + 1; the bottom floor and its copy
    // store nothing.
    if (!bottomFloor) record.unlockNumber = n;
    record.gateDelayMs = (n >= 20 && n <= 22) ? 2000 : 1000;
    record.musicFadeAtExit = n == 11;
    record.revealTowardY = n >= kBottomFloor - 1 ? 500 : 0;  // "Floor -21" on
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
