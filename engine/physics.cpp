#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/body_shape.h"
#include "engine/log.h"
#include "engine/slot_map.h"

namespace vx {
namespace {

constexpr float kTimeStep = 1.0f / 60;
// Box2D's recommended counts: enough for stacked resting contacts, cheap for a
// world of static platforms and one dynamic square.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kDefaultGravity = 9.8f;

static_assert(sizeof(std::uintptr_t) >= 8, "a body's user data holds a whole ObjectId");
std::uintptr_t pack(ObjectId id) { return std::uintptr_t(id.index) << 32 | id.generation; }
ObjectId unpack(std::uintptr_t v) { return ObjectId{std::uint32_t(v >> 32), std::uint32_t(v & 0xffffffffu)}; }

float toMetres(float units) { return units / Physics::kUnitsPerMetre; }
float toUnits(float metres) { return metres * Physics::kUnitsPerMetre; }
float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

b2BodyType box2dType(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}

std::string unnotedMove(const DisplayObject& o) {
    return std::string(kindName(o.kind)) + " '" + o.name +
           "' moved with no note from Display::get (through a pointer kept from before a step?): its body "
           "stays behind";
}

float nonNegative(float value, const char* what, const BodyDef& def) {
    if (value >= 0) return value;
    logf("physics", "%s %g of '%s' is negative; using 0", what, value, def.myName.c_str());
    return 0;
}

}  // namespace

struct Physics::Impl : b2ContactListener {
    struct Body {
        // First what every step reads of every body, to keep its walk short.
        ObjectId object;                   // empty once removed: a gap until the next step closes it
        b2Body* body = nullptr;            // null until made, when added during a step
        float x = 0, y = 0, rotation = 0;  // the display values last synced with the body
        // A solid kinematic body moved by code sweeps to its new place during
        // the step; its own velocity comes back after it.
        bool sweeping = false;
        b2Vec2 ownVelocity{0, 0};
        BodyDef def;
        BodyShape shape;
        b2Vec2 pendingVelocity{0, 0};  // metres per second, for a body not made yet
    };
    using Listener = std::shared_ptr<const std::function<void(const CollisionEvent&)>>;
    struct ListenerEntry {
        ObjectId object;
        Listener fn;
    };

    explicit Impl(Display& d) : display(d), world(newWorld(b2Vec2(0, kDefaultGravity))) {}
    ~Impl() override { world->SetContactListener(nullptr); }

    std::unique_ptr<b2World> newWorld(b2Vec2 gravity) {
        auto made = std::make_unique<b2World>(gravity);
        made->SetContactListener(this);
        made->SetAllowSleeping(false);  // a resting square must still feel a teleport or a new contact
        return made;
    }

    void BeginContact(b2Contact* contact) override { report(contact, CollisionPhase::Began); }
    void EndContact(b2Contact* contact) override { report(contact, CollisionPhase::Ended); }

    // The body of `object`, or nullptr. Valid until bodies are next added or
    // the gaps closed: nothing that can run a listener may hold it.
    Body* find(ObjectId object) {
        if (!object || object.index >= placeOf.size()) return nullptr;
        const std::uint32_t place = placeOf[object.index];
        return place < bodies.size() && bodies[place].object == object ? &bodies[place] : nullptr;
    }
    const Body* find(ObjectId object) const { return const_cast<Impl*>(this)->find(object); }

    bool add(ObjectId object, const BodyDef& def);
    void make(Body& record);
    void remove(ObjectId object);
    void forget(ObjectId object);
    void closeGaps();
    void step();
    void renew();
    void moveBodiesToDisplay();
    void moveBodyToDisplay(Body& record);
    void stopAtAnUnnotedMove() const;
    void writeBodiesToDisplay();
    void applyDeferred();

    // The object stands where the body was last synced with it.
    static bool standsAsSynced(const DisplayObject& o, const Body& record) {
        return o.x == record.x && o.y == record.y && o.rotation == record.rotation;
    }
    // True while `body` is the live body of `object`: not removed, not replaced.
    bool live(ObjectId object, const b2Body* body) const {
        const Body* record = find(object);
        return record && record->body == body;
    }
    void report(b2Contact* contact, CollisionPhase phase);
    void deliver(CollisionPhase phase, ObjectId self, const b2Body* selfBody, ObjectId other, const b2Body* otherBody);

    Display& display;
    std::unique_ptr<b2World> world;
    bool worldUsed = false;  // a body made in it, or a step taken
    std::uint64_t renewals = 0;
    bool started = false;
    bool stepping = false;
    // In creation order, which decides the order bodies move in and so the
    // order their contacts are found in. A removed body leaves a gap, closed
    // before the next step, so removing is cheap and the order never changes.
    std::vector<Body> bodies;
    std::size_t gaps = 0;
    std::vector<std::uint32_t> placeOf;  // by display slot: the body's place in `bodies`
    // The places of the bodies that are not static, in creation order: the
    // only ones the step can move. Rebuilt after bodies come, go or change type.
    std::vector<std::uint32_t> moving;
    bool movingStale = false;
    // Scratch for the step's look at what the display handed out: slot
    // indices, then the places of their bodies.
    std::vector<std::uint32_t> handedOut, changed;
    std::vector<ObjectId> pendingAdds;  // in call order, so creation order stays deterministic
    std::vector<b2Body*> doomed;        // removed during the step, destroyed after it
    SlotMap<ListenerTag, ListenerEntry> listeners;
    std::unordered_map<ObjectId, std::vector<ListenerId>> listenersOf;
};

bool Physics::Impl::add(ObjectId object, const BodyDef& def) {
    const DisplayObject* o = display.get(object);
    if (!o) {
        logf("physics", "cannot give '%s' a body: its display object is gone", def.myName.c_str());
        return false;
    }
    if (find(object)) {
        logf("physics", "%s '%s' already has a body", kindName(o->kind), def.myName.c_str());
        return false;
    }
    std::optional<BodyShape> shape = bodyShapeFor(*o, def);
    if (!shape) return false;

    Body record;
    record.object = object;
    record.def = def;
    record.def.density = nonNegative(def.density, "density", def);
    record.def.friction = nonNegative(def.friction, "friction", def);
    record.def.bounce = nonNegative(def.bounce, "bounce", def);
    record.shape = *shape;
    if (object.index >= placeOf.size()) placeOf.resize(object.index + 1);
    placeOf[object.index] = std::uint32_t(bodies.size());
    bodies.push_back(std::move(record));
    movingStale = true;
    if (stepping)
        pendingAdds.push_back(object);
    else
        make(bodies.back());
    return true;
}

void Physics::Impl::make(Body& record) {
    const DisplayObject& o = *display.get(record.object);
    b2BodyDef bd;
    bd.type = box2dType(record.def.type);
    bd.position.Set(toMetres(o.x), toMetres(o.y));
    bd.angle = toRadians(o.rotation);
    bd.linearVelocity = record.pendingVelocity;
    bd.fixedRotation = record.def.fixedRotation;
    bd.bullet = record.def.bullet;
    bd.userData.pointer = pack(record.object);

    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fd;
    if (record.shape.radius > 0) {
        circle.m_radius = record.shape.radius;
        fd.shape = &circle;
    } else {
        box.SetAsBox(record.shape.halfWidth, record.shape.halfHeight);
        fd.shape = &box;
    }
    fd.density = record.def.density;
    fd.friction = record.def.friction;
    fd.restitution = record.def.bounce;
    fd.isSensor = record.def.sensor;

    worldUsed = true;
    record.body = world->CreateBody(&bd);
    record.body->CreateFixture(&fd);
    record.x = o.x, record.y = o.y, record.rotation = o.rotation;
}

void Physics::Impl::remove(ObjectId object) {
    Body* record = find(object);
    if (!record) return;
    b2Body* body = record->body;
    // Forgotten first, so the contacts its destruction ends report nothing.
    *record = Body{};
    ++gaps;
    if (!body) return;
    if (stepping)
        doomed.push_back(body);
    else
        world->DestroyBody(body);
}

void Physics::Impl::forget(ObjectId object) {
    remove(object);
    auto it = listenersOf.find(object);
    if (it == listenersOf.end()) return;
    for (ListenerId id : it->second) listeners.erase(id);
    listenersOf.erase(it);
}

void Physics::Impl::closeGaps() {
    if (gaps == 0) return;
    std::erase_if(bodies, [](const Body& record) { return !record.object; });
    for (std::uint32_t place = 0; place < bodies.size(); ++place) placeOf[bodies[place].object.index] = place;
    gaps = 0;
    movingStale = true;
}

// A teleported body would appear around a square in its way and trap it; a
// solid kinematic body is given the velocity that carries it to its new place
// in this step instead, so the solver pushes what it meets.
void Physics::Impl::moveBodiesToDisplay() {
    if constexpr (kAssertsStop) stopAtAnUnnotedMove();
    // Only an object handed out for change since the last step can have moved.
    display.takeHandedOut(handedOut);
    changed.clear();
    for (std::uint32_t index : handedOut) {
        if (index >= placeOf.size()) continue;
        const std::uint32_t place = placeOf[index];
        if (place < bodies.size() && bodies[place].object && bodies[place].object.index == index)
            changed.push_back(place);
    }
    // In creation order, like every walk over the bodies: a few sorted, or
    // all of them when most were handed out (a floor just built).
    if (changed.size() > bodies.size() / 4) {
        for (Body& record : bodies) moveBodyToDisplay(record);
        return;
    }
    std::sort(changed.begin(), changed.end());
    for (std::uint32_t place : changed) moveBodyToDisplay(bodies[place]);
}

// The display's rule, kept by a checked build: a body's object moves only
// through a pointer Display::get handed out since the last step, or the step
// would never look at it and the body would stay behind its picture. A
// player's build spares the walk over every body.
void Physics::Impl::stopAtAnUnnotedMove() const {
    for (const Body& record : bodies) {
        if (!record.body || display.handedOut(record.object)) continue;
        const DisplayObject* o = std::as_const(display).get(record.object);
        VX_ASSERT(!o || standsAsSynced(*o, record), unnotedMove(*o).c_str());
    }
}

void Physics::Impl::moveBodyToDisplay(Body& record) {
    if (!record.body) return;
    const DisplayObject* o = std::as_const(display).get(record.object);
    if (!o || standsAsSynced(*o, record)) return;
    const b2Vec2 target(toMetres(o->x), toMetres(o->y));
    if (record.def.type == BodyType::Kinematic && !record.def.sensor) {
        record.sweeping = true;
        record.ownVelocity = record.body->GetLinearVelocity();
        record.body->SetTransform(record.body->GetPosition(), toRadians(o->rotation));
        record.body->SetLinearVelocity(1 / kTimeStep * (target - record.body->GetPosition()));
    } else {
        record.body->SetTransform(target, toRadians(o->rotation));
    }
    record.x = o->x, record.y = o->y, record.rotation = o->rotation;
}

void Physics::Impl::writeBodiesToDisplay() {
    if (movingStale) {
        moving.clear();
        for (std::uint32_t place = 0; place < bodies.size(); ++place)
            if (bodies[place].object && bodies[place].def.type != BodyType::Static) moving.push_back(place);
        movingStale = false;
    }
    for (std::uint32_t place : moving) {
        Body& record = bodies[place];
        if (!record.body) continue;  // removed during the step, or not made yet
        DisplayObject* o = display.getUnnoted(record.object);
        if (!o) continue;
        if (record.sweeping) {  // exactly where the code put it, not a rounding away
            record.sweeping = false;
            record.body->SetTransform(b2Vec2(toMetres(record.x), toMetres(record.y)), record.body->GetAngle());
            record.body->SetLinearVelocity(record.ownVelocity);
            o->x = record.x, o->y = record.y;
            continue;
        }
        // A kinematic body at rest has not moved: its display keeps its exact place.
        const bool still = record.body->GetLinearVelocity() == b2Vec2_zero && record.body->GetAngularVelocity() == 0;
        if (record.def.type == BodyType::Kinematic && still) continue;
        const b2Vec2& p = record.body->GetPosition();
        o->x = toUnits(p.x);
        o->y = toUnits(p.y);
        if (!record.def.fixedRotation) o->rotation = toDegrees(record.body->GetAngle());
        record.x = o->x, record.y = o->y, record.rotation = o->rotation;
    }
}

void Physics::Impl::applyDeferred() {
    // Contacts ended by these destructions belong to removed objects: unreported.
    for (b2Body* body : doomed) world->DestroyBody(body);
    doomed.clear();
    for (ObjectId object : pendingAdds)
        if (Body* record = find(object); record && !record->body && display.exists(object)) make(*record);
    pendingAdds.clear();
}

void Physics::Impl::step() {
    if (stepping) return;
    closeGaps();
    if (!started) return;
    moveBodiesToDisplay();
    stepping = true;
    worldUsed = true;
    world->Step(kTimeStep, kVelocityIterations, kPositionIterations);
    stepping = false;
    writeBodiesToDisplay();
    applyDeferred();
}

// Box2D's broad-phase tree and contact list keep the order of everything that
// ever happened in the world; a new world keeps none of it. Bodies still
// present are made again in creation order, where the display has them, with
// their speed; contacts among them begin anew.
void Physics::Impl::renew() {
    if (stepping) {
        logf("physics", "the world cannot be renewed during its own step; kept\n");
        return;
    }
    // A world that never held a body nor stepped is as a new one: kept, it spares each floor's set-up a world.
    // The old one lives to the end, as the bodies' speeds are read from it.
    std::unique_ptr<b2World> old;
    if (worldUsed) {
        old = std::move(world);
        world = newWorld(old->GetGravity());
        old->SetContactListener(nullptr);
        worldUsed = false;
    }
    closeGaps();
    for (Body& record : bodies) {
        if (!record.body) continue;
        record.pendingVelocity = record.body->GetLinearVelocity();
        record.body = nullptr;
        if (display.exists(record.object)) make(record);
    }
    ++renewals;
}

void Physics::Impl::report(b2Contact* contact, CollisionPhase phase) {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    ObjectId idA = unpack(a->GetUserData().pointer), idB = unpack(b->GetUserData().pointer);
    deliver(phase, idA, a, idB, b);
    deliver(phase, idB, b, idA, a);
}

void Physics::Impl::deliver(CollisionPhase phase, ObjectId self, const b2Body* selfBody, ObjectId other,
                            const b2Body* otherBody) {
    auto it = listenersOf.find(self);
    if (it == listenersOf.end()) return;
    // A listener may add or remove listeners and bodies: walk a copy and re-check each time.
    std::vector<ListenerId> ids = it->second;
    for (ListenerId id : ids) {
        if (!live(self, selfBody) || !live(other, otherBody)) return;
        const ListenerEntry* entry = listeners.get(id);
        if (!entry) continue;
        Listener fn = entry->fn;  // keeps it alive should it remove itself
        (*fn)(CollisionEvent{phase, self, other, find(other)->def.myName});
    }
}

Physics::Physics(Display& display)
    : impl_(std::make_unique<Impl>(display)),
      removals_(display.observeRemovals([impl = impl_.get()](ObjectId object) { impl->forget(object); })) {}

Physics::~Physics() = default;

void Physics::start() { impl_->started = true; }
bool Physics::started() const { return impl_->started; }

void Physics::setGravity(float gx, float gy) { impl_->world->SetGravity(b2Vec2(gx, gy)); }

Vec2 Physics::gravity() const {
    const b2Vec2 g = impl_->world->GetGravity();
    return {g.x, g.y};
}

bool Physics::addBody(ObjectId object, const BodyDef& def) { return impl_->add(object, def); }
void Physics::removeBody(ObjectId object) { impl_->remove(object); }
bool Physics::hasBody(ObjectId object) const { return impl_->find(object) != nullptr; }

const BodyDef* Physics::bodyDef(ObjectId object) const {
    const Impl::Body* record = impl_->find(object);
    return record ? &record->def : nullptr;
}

void Physics::setBodyType(ObjectId object, BodyType type) {
    Impl::Body* record = impl_->find(object);
    if (!record) return;
    record->def.type = type;
    impl_->movingStale = true;
    // Last: the contacts this ends are reported at once, and a listener may add bodies.
    if (record->body) record->body->SetType(box2dType(type));
}

void Physics::setLinearVelocity(ObjectId object, float vx, float vy) {
    Impl::Body* record = impl_->find(object);
    if (!record) return;
    b2Vec2 v(toMetres(vx), toMetres(vy));
    if (record->sweeping)
        record->ownVelocity = v;
    else if (record->body)
        record->body->SetLinearVelocity(v);
    else
        record->pendingVelocity = v;
}

Vec2 Physics::linearVelocity(ObjectId object) const {
    const Impl::Body* record = impl_->find(object);
    if (!record) return {};
    const b2Vec2 v = record->body ? record->body->GetLinearVelocity() : record->pendingVelocity;
    return {toUnits(v.x), toUnits(v.y)};
}

ListenerId Physics::onCollision(ObjectId object, std::function<void(const CollisionEvent&)> fn) {
    if (!impl_->display.exists(object) || !fn) return {};
    ListenerId id = impl_->listeners.insert(
        {object, std::make_shared<const std::function<void(const CollisionEvent&)>>(std::move(fn))});
    impl_->listenersOf[object].push_back(id);
    return id;
}

Subscription Physics::subscribeCollision(ObjectId object, std::function<void(const CollisionEvent&)> fn) {
    return subscriptions_.make([this, id = onCollision(object, std::move(fn))] { removeListener(id); });
}

void Physics::removeListener(ListenerId id) {
    const Impl::ListenerEntry* entry = impl_->listeners.get(id);
    if (!entry) return;
    auto it = impl_->listenersOf.find(entry->object);
    if (it != impl_->listenersOf.end()) {
        std::erase(it->second, id);
        if (it->second.empty()) impl_->listenersOf.erase(it);
    }
    impl_->listeners.erase(id);
}

std::size_t Physics::bodyCount() const { return impl_->bodies.size() - impl_->gaps; }

void Physics::step() { impl_->step(); }

void Physics::renew() { impl_->renew(); }
std::uint64_t Physics::renewals() const { return impl_->renewals; }

}  // namespace vx

// Box2D times its own steps with a clock read several times per island, for a
// profile the engine never reads; on a fast step those reads cost a quarter of
// it. These definitions take the place of the shared library's timer for the
// whole program (as a program's own operator new would), so the clock is never
// read and every profile figure reads 0 (a test fails should any not). Nothing
// in the simulation uses them.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
