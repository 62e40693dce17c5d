// The worlds' palettes, named by their colour: a background and a structure
// colour each. The floors tint by them, the menu's rooms cycle over them, and
// the toasts and the info screen take their colours from them.
#pragma once
#include "engine/color.h"

namespace game {

struct WorldPalette {
    vx::Color background, structure;
};

namespace palettes {
inline constexpr WorldPalette green{{0.63f, 0.84f, 0.06f, 1}, {0.54f, 0.71f, 0.058f, 1}};
inline constexpr WorldPalette yellow{{0.96f, 0.8f, 0.05f, 1}, {0.86f, 0.7f, 0, 1}};
inline constexpr WorldPalette blue{{0.0627f, 0.58f, 0.843f, 1}, {0.058f, 0.43f, 0.71f, 1}};
inline constexpr WorldPalette orange{{0.843f, 0.45f, 0.06f, 1}, {0.713f, 0.298f, 0.054f, 1}};
inline constexpr WorldPalette purple{{0.713f, 0.054f, 0.67f, 1}, {0.603f, 0.054f, 0.7137f, 1}};
inline constexpr WorldPalette red{{0.83f, 0.24f, 0.26f, 1}, {0.7f, 0.24f, 0.26f, 1}};
inline constexpr WorldPalette redOrange{{0.9f, 0.3f, 0.086f, 1}, {0.74f, 0.25f, 0.07f, 1}};
}  // namespace palettes

}  // namespace game
