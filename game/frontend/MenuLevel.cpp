/*
 * Builds, recolours and removes the room's frame by walking one table of parts. Each row ties a
 * name, a geometry and a tint to a handle in the frame, so the three operations cover the same
 * parts. The static helpers start the physics and place the square; the physics must be started
 * before the frame is built, because its walls get bodies.
 */
#include "game/frontend/MenuLevel.h"

#include "game/floors/tower_frame.h"
#include "game/rooms/menu_parts.h"
#include "game/runtime/game.h"
#include "game/runtime/player.h"

namespace game {

namespace {

// Counted from 1, as cyclingPalette expects.
constexpr int kOrange = 2;
constexpr double kCycleTweenMs = 2000;
constexpr float kSquareX = 158, kSquareY = 390;

enum class Tint { Background, Structure };

struct FramePart {
    const char* name;
    // A pointer to member, so that one loop can fill, read or clear the handle belonging to each
    // row.
    vx::ObjectId TowerFrame::*slot;
    const towerFrame::Part& geometry;
    // False for the background alone, which is scenery: with a body it would fill the play field.
    bool body;
    const char* myName;
    Tint tint;
};

// Drawing order, lowest first.
constexpr FramePart kParts[] = {
    {"BackGround", &TowerFrame::BackGround, towerFrame::kBackground, false, "", Tint::Background},
    {"wallLeft", &TowerFrame::wallLeft, towerFrame::kWallLeft, true, "wallLeft", Tint::Structure},
    {"roof", &TowerFrame::roof, towerFrame::kRoof, true, "", Tint::Structure},
    {"wallRight", &TowerFrame::wallRight, towerFrame::kWallRight, true, "wallRight", Tint::Structure},
    {"ground", &TowerFrame::ground, towerFrame::kGround, true, "ground", Tint::Structure},
};

const vx::Color& colourOf(const WorldPalette& palette, Tint tint) {
    return tint == Tint::Background ? palette.background : palette.structure;
}

}  // namespace

void MenuLevel::CreateLevelBase() {
    const WorldPalette& orange = cyclingPalette(kOrange);
    for (const FramePart& part : kParts) {
        // The inner faces follow from centre and half size: the left wall ends at -35 + 50 = 15,
        // and the ground begins at 590 - 100 = 490.
        const towerFrame::Part& g = part.geometry;
        vx::ObjectId id =
            contentRect(game_, part.name, g.centre.x, g.centre.y, g.size.x, g.size.y, colourOf(orange, part.tint));
        if (part.body)
            game_.engine.physics.addBody(
                id, {.type = vx::BodyType::Static, .friction = 1, .bounce = 0, .myName = part.myName});
        frame_.*part.slot = id;
    }
}

void MenuLevel::ChangeColors() {
    // One draw serves the whole frame, so background and structure always come from the same
    // palette. The draw may repeat the palette already showing.
    const WorldPalette& palette = cyclingPalette(game_.engine.platform.random(1, kCyclingPalettes));
    for (const FramePart& part : kParts)
        if (frame_.*part.slot)  // after destroyAll a late step has nothing to colour
            game_.engine.tweens.to(frame_.*part.slot, {.fill = colourOf(palette, part.tint)}, kCycleTweenMs,
                                   vx::Ease::InCubic);
}

void MenuLevel::startPhysics(Game& game) {
    game.engine.physics.start();
    game.engine.physics.setGravity(0, kNormalGravityY);
}

void MenuLevel::createSquare(Game& game) {
    Player& player = game.player();
    player.createPlayer(kSquareX, kSquareY);
    player.createPhysicsObject();
    player.createControlls();
}

void MenuLevel::destroyAll() {
    for (const FramePart& part : kParts) {
        game_.engine.display.remove(frame_.*part.slot);
        // The cleared handle is what ChangeColors tests, so a step that comes after the removal
        // starts no tween on this part.
        frame_.*part.slot = {};
    }
}

}  // namespace game
