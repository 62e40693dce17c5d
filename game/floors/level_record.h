// A floor as data: everything the level scene template needs to build one
// level scene and run its roads out, and what its dispatcher needs to open it.
// One record per level scene, written in the floor's own file.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/vec2.h"
#include "game/floors/gate_delay.h"
#include "game/floors/level_kinds.h"
#include "game/floors/worlds.h"

namespace game {

class LevelMechanic;

enum class LevelMode { Climb, Descend };
enum class WallMode { Normal, Deadly };

// One entry of the object list: a named level object of a kind. An entry of
// a text kind shows `text` at `fontSize` and has no size of its own.
struct LevelObject {
    std::string name;
    const KindRule* kind = nullptr;
    vx::Vec2 size;
    vx::Vec2 centre;
    std::string text = {};
    float fontSize = 0;
};

struct FloorLabel {
    std::string text;
    float size = 35;
    float x = 160;
};

struct TowerFrameVariant {
    bool roofAfterWalls = false;  // roof drawn over both walls where they meet
    bool rightWallHigh = false;   // right wall centred at y 200
};

// A mechanic is made fresh for every visit; the record holds only how.
using MechanicFactory = std::function<std::unique_ptr<LevelMechanic>()>;

struct LevelRecord {
    std::string sceneName;
    LevelMode mode = LevelMode::Climb;
    int levelNumber = 0;
    FloorLabel label;
    std::optional<int> unlockNumber;    // none on a finale level
    double gateDelayMs = kGateDelayMs;  // from the gate's touch to the change to the dispatcher
    bool musicFadeAtExit = false;       // the exit fades all music: the next floor's world plays another track
    double dispatchWaitMs = 1000;       // the dispatcher's wait behind its white cover before it opens the floor
    int paletteIndex = 1;
    WorldPalette palette;
    WallMode wallMode = WallMode::Normal;
    TowerFrameVariant towerFrame;
    std::optional<float> revealTowardY;  // none: the white reveal collapses in place
    vx::Vec2 start;
    std::optional<vx::Vec2> respawn;  // none on a floor without deadly objects
    std::string playerAfter;          // the square is built after this object; "" before the list
    std::string labelAfter;           // the floor label is built after this object; "" after the diamond
    bool unloadsLevelChanger2 = false;
    std::vector<LevelObject> objects;  // drawing order, between box and the diamond
    std::optional<vx::Vec2> gateCentre;
    std::optional<vx::Vec2> diamond;
    std::vector<MechanicFactory> mechanics;
};

// The defaults of a record for its scene, and what follows from its number
// and its world; a floor file fills in the rest.
LevelRecord climbLevel(int levelNumber);    // "Levels.LevelN"
LevelRecord descendLevel(int levelNumber);  // "LevelDec.LevelNDec"

// Object-list entries of the common kinds.
LevelObject platform(std::string name, vx::Vec2 size, vx::Vec2 centre);
LevelObject strip(std::string name, vx::Vec2 size, vx::Vec2 centre);
LevelObject spike(std::string name, vx::Vec2 size, vx::Vec2 centre);

}  // namespace game
