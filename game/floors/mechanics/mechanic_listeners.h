// Collision listeners a mechanic hangs on objects of its floor's object list,
// all taken off together as the floor is left.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/physics.h"
#include "engine/subscription.h"

namespace game {

class LevelVisit;

class MechanicListeners {
public:
    using Handler = std::function<void(LevelVisit&, vx::ObjectId, const vx::CollisionEvent&)>;

    // Each named object gets `handler`, for as long as the visit lives; a name
    // the object list lacks gets one stderr line ("no <what> <name> ...").
    void attach(LevelVisit& visit, const std::vector<std::string>& names, const char* what, Handler handler);
    void removeAll() { held_.clear(); }

private:
    std::vector<vx::Subscription> held_;
};

}  // namespace game
