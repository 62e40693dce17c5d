/*
 * Builds the benchmark bodies straight in a Box2D world, dividing scene units by 30 to get metres,
 * and tags each body so that a contact can tell player, floor, wall and roof apart. Each frame
 * shifts the player sideways and then steps the world. During that step Box2D calls back into the
 * same Impl, which sets the player's bounce velocity.
 */
#include "bare_box2d.h"

#include <box2d/box2d.h>

#include "bench_world.h"

namespace bench {
namespace {

constexpr float kUnitsPerMetre = 30;
constexpr std::uintptr_t kPlayerTag = 1;
// Floor, Wall and Roof become 2, 3 and 4, clear of the player's 1.
std::uintptr_t tag(Surface surface) { return 2 + std::uintptr_t(surface); }

}  // namespace

struct BareBox2d::Impl : b2ContactListener {
    b2World world{b2Vec2(0, kGravity)};
    b2Body* player = nullptr;
    long frames = 0;

    Impl() {
        world.SetContactListener(this);
        // A sleeping player would drop out of the solver and make later steps cheaper.
        world.SetAllowSleeping(false);
        for (const StaticBox& box : staticBoxes()) {
            b2BodyDef bd;
            bd.position.Set(box.x / kUnitsPerMetre, box.y / kUnitsPerMetre);
            bd.userData.pointer = tag(box.surface);
            b2PolygonShape shape;
            // SetAsBox takes half extents, so the ground's 1070 by 200 becomes about 17.83 by 3.33
            // m.
            shape.SetAsBox(box.w / 2 / kUnitsPerMetre, box.h / 2 / kUnitsPerMetre);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.friction = 1;
            world.CreateBody(&bd)->CreateFixture(&fd);
        }
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(kPlayerX / kUnitsPerMetre, kPlayerY / kUnitsPerMetre);
        bd.fixedRotation = true;
        bd.bullet = true;
        bd.userData.pointer = kPlayerTag;
        b2PolygonShape shape;
        shape.SetAsBox(kPlayerSize / 2 / kUnitsPerMetre, kPlayerSize / 2 / kUnitsPerMetre);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 3;
        fd.friction = 0;
        player = world.CreateBody(&bd);
        player->CreateFixture(&fd);
    }

    void touched(b2Contact* contact) {
        std::uintptr_t a = contact->GetFixtureA()->GetBody()->GetUserData().pointer;
        std::uintptr_t b = contact->GetFixtureB()->GetBody()->GetUserData().pointer;
        // Static bodies never touch each other, so one side is the player, but it may be either
        // fixture.
        std::uintptr_t other = a == kPlayerTag ? b : a;
        if (other == tag(Surface::Roof)) return;
        float speed = other == tag(Surface::Floor) ? kBounceSpeed : kWalljumpSpeed;
        // Gravity is positive y, so minus is up: 240 / 30 gives 8 m/s off a floor. Any sideways
        // velocity is cleared.
        player->SetLinearVelocity(b2Vec2(0, -speed / kUnitsPerMetre));
    }
    void BeginContact(b2Contact* contact) override { touched(contact); }
    // Parting from a surface sets the velocity again, just as touching it does.
    void EndContact(b2Contact* contact) override { touched(contact); }
};

BareBox2d::BareBox2d() : impl_(std::make_unique<Impl>()) {}
BareBox2d::~BareBox2d() = default;

void BareBox2d::frame() {
    b2Body* player = impl_->player;
    b2Vec2 p = player->GetPosition();
    p.x += sidewaysStep(impl_->frames++) / kUnitsPerMetre;
    // Moves the body but keeps its velocity; done before the step, so that step finds contacts at
    // the new place.
    player->SetTransform(p, 0);
    impl_->world.Step(1.0f / 60, 8, 3);
}

}  // namespace bench
