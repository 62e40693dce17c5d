// Rigid bodies on Box2D 2.4, attached to display objects. 30 logical units per
// metre; gravity in m/s^2; velocities in logical units per second. Collision
// listeners are called from inside the step as contacts begin and end, so a
// velocity set there acts in the same step. Bodies added or removed during a
// step take effect right after it; events for a removed object are dropped.
// Before each step a body whose display position was moved by code is moved to
// it. The step looks only at the objects Display::get handed out since the one
// before, and a checked build stops at a body's object moved without that note.
// A solid (not sensor) kinematic body sweeps there during the step, pushing
// or carrying a dynamic body in its way; any other body jumps there. After the
// step dynamic bodies, and kinematic bodies moving by their own velocity, write
// their position back.
// Bodies use the object's own x and y: a parent group's offset (the picture's
// shake) does not move them. Nothing sleeps, so a resting body always reacts.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/handle.h"
#include "engine/subscription.h"
#include "engine/vec2.h"

namespace vx {

enum class BodyType { Static, Kinematic, Dynamic };
enum class CollisionPhase { Began, Ended };

struct BodyDef {
    BodyType type = BodyType::Static;
    float density = 1, friction = 0.3f, bounce = 0;
    bool sensor = false;
    bool fixedRotation = false;
    bool bullet = false;  // continuous collision detection against other dynamic bodies too
    float radius = 0;     // > 0: a circle of this radius; otherwise the object's width x height box
    std::string myName;   // the body's label ("player", "gate", "spike", ...)
};

struct CollisionEvent {
    CollisionPhase phase;
    ObjectId self, other;
    std::string otherName;  // the other body's myName
};

class Physics {
public:
    static constexpr float kUnitsPerMetre = 30;

    explicit Physics(Display& display);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void start();  // bodies step only once started
    bool started() const;
    void setGravity(float gx, float gy);  // m/s^2
    Vec2 gravity() const;

    bool addBody(ObjectId object, const BodyDef& def);
    void removeBody(ObjectId object);
    bool hasBody(ObjectId object) const;
    // Read it at once: the next body added or step taken may move it.
    const BodyDef* bodyDef(ObjectId object) const;
    // Changes the body's type, e.g. a block that code will move made kinematic.
    // Best before it touches anything: Box2D ends its contacts at once.
    void setBodyType(ObjectId object, BodyType type);

    void setLinearVelocity(ObjectId object, float vx, float vy);  // units per second
    Vec2 linearVelocity(ObjectId object) const;                   // zero for an object with no body

    ListenerId onCollision(ObjectId object, std::function<void(const CollisionEvent&)> fn);
    void removeListener(ListenerId id);
    // The same, held: the listener is removed when the subscription ends.
    [[nodiscard]] Subscription subscribeCollision(ObjectId object, std::function<void(const CollisionEvent&)> fn);

    std::size_t bodyCount() const;

    // Starts the world afresh, so that what happens next depends only on the
    // bodies in it from now on: none of the earlier world's history (the order
    // bodies came, moved and touched in) carries over. A scene whose play must
    // not depend on the road into it renews the world before it builds.
    void renew();
    std::uint64_t renewals() const;  // how often the world was renewed

    // Engine use: one step of 1/60 s (8 velocity, 3 position iterations: Box2D's
    // recommendation, ample for one square among static platforms). Does nothing
    // before start() or when called from inside a step.
    void step();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Subscription removals_;
    SubscriptionSource subscriptions_;
};

}  // namespace vx
