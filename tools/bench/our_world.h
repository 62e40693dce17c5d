// The benchmark world through our own physics API.
#pragma once
#include "engine/display.h"
#include "engine/physics.h"

namespace bench {

// Adds the static boxes with their bounce listeners and the player square to
// `parent`; returns the square.
vx::ObjectId addBenchBodies(vx::Display& display, vx::Physics& physics, vx::ObjectId parent);

// The physics alone, stepped the way the engine steps it.
class OurPhysics {
public:
    OurPhysics();
    void frame();  // the sideways move, then physics.step()

private:
    vx::Display display_;
    vx::Physics physics_{display_};
    vx::ObjectId player_;
    long frames_ = 0;
};

}  // namespace bench
