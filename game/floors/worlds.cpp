#include "game/floors/worlds.h"

#include <array>

#include "engine/log.h"

namespace game {

namespace {

constexpr std::array<WorldPalette, kCyclingPalettes> kCycling{palettes::blue, palettes::orange, palettes::red,
                                                              palettes::redOrange, palettes::green};
constexpr int kOrange = 2;

// A world holds the floors after the previous world's last floor up to its own.
struct WorldRun {
    int lastFloor;
    World world;
};

constexpr WorldRun kClimbWorlds[] = {
    {9, {palettes::green, 1, WorldTrack::Third}},
    {19, {palettes::yellow, 2, WorldTrack::Second}},
    {29, {palettes::blue, 3, WorldTrack::Fourth}},
    {39, {palettes::orange, 4, WorldTrack::Fifth}},
    {48, {palettes::purple, 5, WorldTrack::Sixth}},
    {49, {palettes::green, 5, WorldTrack::Ending}},  // the Top Floor cycles palettes from the green
};

constexpr WorldRun kDescendWorlds[] = {
    {11, {palettes::green, 1, WorldTrack::Third}},
    {21, {palettes::red, 6, WorldTrack::Seventh}},
    {24, {palettes::orange, 6, WorldTrack::Seventh}},  // "Floor -21" and the Bottom floor cycle from the orange
};

// A number past the last world counts as in it.
template <std::size_t N>
World worldOf(const WorldRun (&runs)[N], int levelNumber) {
    for (const WorldRun& run : runs)
        if (levelNumber <= run.lastFloor) return run.world;
    return runs[N - 1].world;
}

}  // namespace

const WorldPalette& cyclingPalette(int k) {
    if (k < 1 || k > kCyclingPalettes) {
        vx::LogStream(vx::unprefixed("MenuLevel")) << "cyclingPalette: no palette " << k << "; using orange";
        k = kOrange;
    }
    return kCycling[k - 1];
}

World climbWorld(int levelNumber) { return worldOf(kClimbWorlds, levelNumber); }
World descendWorld(int levelNumber) { return worldOf(kDescendWorlds, levelNumber); }

}  // namespace game
