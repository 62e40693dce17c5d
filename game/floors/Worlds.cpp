/*
 * Maps level numbers to worlds and palette numbers to colours. Both world functions test their
 * bounds in rising order, so the first one that holds decides and the last return takes the rest.
 */
#include "game/floors/Worlds.h"

#include <array>

#include "engine/log.h"

namespace game {

namespace {

constexpr std::array<WorldPalette, kCyclingPalettes> kCycling{
    palettes::blue, palettes::orange, palettes::red, palettes::redOrange, palettes::green};
constexpr int kOrange = 2;

}  // namespace

const WorldPalette& cyclingPalette(int k) {
    // Palettes count from 1: a k of 0 is logged and becomes 2, which reads kCycling[1], the
    // orange.
    if (k < 1 || k > kCyclingPalettes) {
        vx::LogStream("MenuLevel") << "cyclingPalette: no palette " << k << "; using orange";
        k = kOrange;
    }
    return kCycling[k - 1];
}

World climbWorld(int levelNumber) {
    if (levelNumber < 10) return {palettes::green, 1, WorldTrack::Third};
    if (levelNumber < 20) return {palettes::yellow, 2, WorldTrack::Second};
    if (levelNumber < 30) return {palettes::blue, 3, WorldTrack::Fourth};
    if (levelNumber < 40) return {palettes::orange, 4, WorldTrack::Fifth};
    if (levelNumber < 49) return {palettes::purple, 5, WorldTrack::Sixth};
    return {palettes::green, 5, WorldTrack::Ending};  // the Top Floor cycles palettes from the green
}

// The bounds are inclusive here, unlike the climb's: level 11 is still green, 12 turns red and 22
// orange.
World descendWorld(int levelNumber) {
    if (levelNumber <= 11) return {palettes::green, 1, WorldTrack::Third};
    if (levelNumber <= 21) return {palettes::red, 6, WorldTrack::Seventh};
    return {palettes::orange, 6, WorldTrack::Seventh};  // "Floor -21" and the Bottom floor cycle from the orange
}

}  // namespace game
