// The kind rules: what every kind of level object is (fill, body, label) and
// which of a floor's four lists it joins (listeners, tint, game-over fade,
// teardown). The template reads these rules and never asks for a kind by name,
// so a new kind is one new rule.
#pragma once
#include <optional>
#include <string_view>

#include "engine/color.h"
#include "game/runtime/feel.h"
#include "game/runtime/world_palettes.h"

namespace game {

enum class KindShape { Rect, RoundedRect, Text };
enum class KindLayer { Content, Stage };  // root content group, or the display stage
enum class KindBody { None, Static, KinematicSensor };
// The template's handler that the listener list attaches; None leaves the
// object to a mechanic (or to nothing).
enum class KindHandler { None, AutoBounce, Walljump, Death, Exit, Diamond };
// Translucent: the structure colour at fill alpha 0.6, so what lies behind shows through.
enum class KindTint { None, Background, Structure, Translucent, Deadly };
enum class KindFade { None, ToWhite, Remove };

struct KindRule {
    std::string_view name;
    KindShape shape = KindShape::Rect;
    float cornerRadius = 0;
    std::optional<vx::Color> fill = std::nullopt;  // none: the display's white
    KindBody body = KindBody::None;
    // The body's myName: nullptr means the object's own name, "" no label.
    const char* label = nullptr;
    KindHandler handler = KindHandler::None;
    KindTint tint = KindTint::None;
    KindFade gameOverFade = KindFade::ToWhite;  // what most kinds do at game over
    KindLayer layer = KindLayer::Content;
    bool hitTestable = false;
    bool coversVisibleScreen = false;  // size and centre follow the visible window
};

inline constexpr vx::Color kDiamondCyan{0, 0.921f, 0.86f, 1};
inline constexpr vx::Color kDeadlyRed{0.8f, 0.2f, 0.2f, 1};

namespace kinds {

// The tower frame.
inline constexpr KindRule background{.name = "background",
                                     .fill = palettes::green.background,  // the first world's
                                     .tint = KindTint::Background};
inline constexpr KindRule wall{
    .name = "wall", .body = KindBody::Static, .handler = KindHandler::Walljump, .tint = KindTint::Structure};
inline constexpr KindRule deadlyWall{
    .name = "deadly wall", .body = KindBody::Static, .handler = KindHandler::Death, .tint = KindTint::Deadly};
inline constexpr KindRule roof{.name = "roof", .body = KindBody::Static, .label = "", .tint = KindTint::Structure};
inline constexpr KindRule ground{
    .name = "ground", .body = KindBody::Static, .handler = KindHandler::AutoBounce, .tint = KindTint::Structure};

// The common level objects.
inline constexpr KindRule platform{
    .name = "platform", .body = KindBody::Static, .handler = KindHandler::AutoBounce, .tint = KindTint::Structure};
inline constexpr KindRule strip{.name = "underside strip", .body = KindBody::Static, .tint = KindTint::Structure};
inline constexpr KindRule spike{
    .name = "spike", .fill = kDarkGrey, .body = KindBody::Static, .label = "spike", .handler = KindHandler::Death};
inline constexpr KindRule gatePart{.name = "exit gate part",
                                   .fill = kDarkGrey,
                                   .body = KindBody::KinematicSensor,
                                   .label = "gate",
                                   .handler = KindHandler::Exit};
inline constexpr KindRule diamond{.name = "diamond",
                                  .fill = kDiamondCyan,
                                  .body = KindBody::KinematicSensor,
                                  .label = "",
                                  .handler = KindHandler::Diamond,
                                  .gameOverFade = KindFade::Remove};
// A deadly strip in its own red, which the world palette leaves alone.
inline constexpr KindRule lava{
    .name = "lava", .fill = kDeadlyRed, .body = KindBody::Static, .handler = KindHandler::Death};

// The top bar's pill behind the lives counter.
inline constexpr KindRule box{.name = "box",
                              .shape = KindShape::RoundedRect,
                              .cornerRadius = 12,
                              .fill = vx::Color{1, 1, 1, 1},
                              .tint = KindTint::Background};
// The floor label: built from the record's label, moved (not faded) at game over.
inline constexpr KindRule floorLabel{
    .name = "floor label", .shape = KindShape::Text, .fill = kDarkGrey, .gameOverFade = KindFade::None};

// An invisible tap target over the whole visible screen ("Floor 1"'s card).
inline constexpr KindRule fullScreenTarget{.name = "full-screen tap target",
                                           .fill = vx::Color{0.3f, 0.3f, 0.3f, 0},
                                           .gameOverFade = KindFade::None,
                                           .layer = KindLayer::Stage,
                                           .hitTestable = true,
                                           .coversVisibleScreen = true};

}  // namespace kinds

// The colour a tinted kind is brought to by the world palette tween.
std::optional<vx::Color> tintTarget(KindTint tint, const vx::Color& background, const vx::Color& structure);

}  // namespace game
