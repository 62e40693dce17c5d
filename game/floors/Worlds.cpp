#include "game/floors/Worlds.h"

namespace game {
namespace {

constexpr WorldPalette kGreen{{0.63f, 0.84f, 0.06f, 1}, {0.54f, 0.71f, 0.058f, 1}};
constexpr WorldPalette kYellow{{0.96f, 0.8f, 0.05f, 1}, {0.86f, 0.7f, 0, 1}};
constexpr WorldPalette kBlue{{0.0627f, 0.58f, 0.843f, 1}, {0.058f, 0.43f, 0.71f, 1}};
constexpr WorldPalette kOrange{{0.843f, 0.45f, 0.06f, 1}, {0.713f, 0.298f, 0.054f, 1}};
constexpr WorldPalette kPurple{{0.713f, 0.054f, 0.67f, 1}, {0.603f, 0.054f, 0.7137f, 1}};
constexpr WorldPalette kRed{{0.83f, 0.24f, 0.26f, 1}, {0.7f, 0.24f, 0.26f, 1}};

}  // namespace

World climbWorld(int levelNumber) {
    if (levelNumber < 10) return {kGreen, 1, WorldTrack::Third};
    if (levelNumber < 20) return {kYellow, 2, WorldTrack::Second};
    if (levelNumber < 30) return {kBlue, 3, WorldTrack::Fourth};
    if (levelNumber < 40) return {kOrange, 4, WorldTrack::Fifth};
    if (levelNumber < 49) return {kPurple, 5, WorldTrack::Sixth};
    return {kGreen, 5, WorldTrack::Ending};  // the Top Floor cycles palettes from the green
}

World descendWorld(int levelNumber) {
    if (levelNumber <= 11) return {kGreen, 1, WorldTrack::Third};
    if (levelNumber <= 21) return {kRed, 6, WorldTrack::Seventh};
    return {kOrange, 6, WorldTrack::Seventh};  // "Floor -21" and the Bottom floor cycle from the orange
}

}  // namespace game
