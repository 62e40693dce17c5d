/*
 * Builds the benchmark world through the engine's display and physics, both for the physics-only
 * run here and for the full engine frame. The player's rectangle is made first because the boxes'
 * collision listeners capture its id, while its body is added last.
 */
#include "our_world.h"

#include "bench_world.h"

namespace bench {

vx::ObjectId addBenchBodies(vx::Display& display, vx::Physics& physics, vx::ObjectId parent) {
    vx::ObjectId player = display.newRect(parent, kPlayerX, kPlayerY, kPlayerSize, kPlayerSize);
    for (const StaticBox& box : staticBoxes()) {
        vx::ObjectId id = display.newRect(parent, box.x, box.y, box.w, box.h);
        vx::BodyDef def;
        def.friction = 1;
        def.myName = box.name;
        physics.addBody(id, def);
        if (box.surface == Surface::Roof) continue;
        // Speeds stay in display units here, without the division by 30 that the bare world does
        // itself.
        float speed = box.surface == Surface::Floor ? kBounceSpeed : kWalljumpSpeed;
        // The listener keeps a reference to physics, so that object must stay in place while
        // collisions are reported.
        physics.onCollision(
            id, [&physics, player, speed](const vx::CollisionEvent&) { physics.setLinearVelocity(player, 0, -speed); });
    }
    vx::BodyDef def;
    def.type = vx::BodyType::Dynamic;
    def.density = 3, def.friction = 0, def.bounce = 0;
    def.fixedRotation = true;
    def.bullet = true;
    def.myName = "player";
    physics.addBody(player, def);
    return player;
}

OurPhysics::OurPhysics() {
    physics_.setGravity(0, kGravity);
    physics_.start();
    player_ = addBenchBodies(display_, physics_, display_.newGroup());
}

void OurPhysics::frame() {
    display_.get(player_)->x += sidewaysStep(frames_++);
    physics_.step();
}

}  // namespace bench
