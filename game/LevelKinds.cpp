/*
 * Picks the colour a tint stands for: one of the caller's two, the fixed red, or none.
 */
#include "game/LevelKinds.h"

namespace game {

std::optional<vx::Color> tintTarget(KindTint tint, const vx::Color& background, const vx::Color& structure) {
    switch (tint) {
        case KindTint::None: return std::nullopt;
        case KindTint::Background: return background;
        case KindTint::Structure: return structure;
        case KindTint::Deadly: return kDeadlyRed;
    }
    // A value matching no case also means no tint.
    return std::nullopt;
}

}  // namespace game
