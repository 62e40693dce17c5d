/*
 * Works out the colour a tint rule leads to; None gives no colour, and Deadly ignores both world
 * colours.
 */
#include "game/floors/level_kinds.h"

namespace game {
namespace {

constexpr float kTranslucentAlpha = 0.6f;

}  // namespace

std::optional<vx::Color> tintTarget(KindTint tint, const vx::Color& background, const vx::Color& structure) {
    switch (tint) {
        case KindTint::None: return std::nullopt;
        case KindTint::Background: return background;
        case KindTint::Structure: return structure;
        case KindTint::Translucent: return vx::Color{structure.r, structure.g, structure.b, kTranslucentAlpha};
        case KindTint::Deadly: return kDeadlyRed;
    }
    // Reached only by a value outside the enumerators, which then counts as untinted.
    return std::nullopt;
}

}  // namespace game
