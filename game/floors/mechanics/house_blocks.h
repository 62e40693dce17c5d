// The building world's kinds: house blocks that the square treats as ground
// on every face (no walljump off their sides), their underside strips, the
// lit and dark windows drawn over them and the sign text on their fronts.
// They add no behaviour of their own: their rules put them in the template's
// lists.
#pragma once
#include <string>

#include "game/floors/level_record.h"

namespace game {

inline constexpr vx::Color kLitWindow{0.86f, 0.92f, 0, 1};

namespace kinds {
inline constexpr KindRule house{.name = "house block",
                                .body = KindBody::Static,
                                .label = "ground",
                                .handler = KindHandler::AutoBounce,
                                .tint = KindTint::Structure};
inline constexpr KindRule houseStrip{
    .name = "house block's underside strip", .body = KindBody::Static, .label = "ground", .tint = KindTint::Structure};
inline constexpr KindRule litWindow{
    .name = "lit window", .fill = kLitWindow, .body = KindBody::Static, .label = "ground"};
inline constexpr KindRule darkWindow{
    .name = "dark window", .fill = kDarkGrey, .body = KindBody::Static, .label = "ground"};
inline constexpr KindRule signText{.name = "sign text", .shape = KindShape::Text, .fill = kDarkGrey};
}  // namespace kinds

LevelObject house(std::string name, vx::Vec2 size, vx::Vec2 centre);
// Centred on its block's lower edge, half inside the block.
LevelObject houseStrip(std::string name, vx::Vec2 size, vx::Vec2 centre);
// The building world's sign: "夢" in the game font, size 30, at (82, 78).
LevelObject signText();

}  // namespace game
