// Objects a mechanic moves get kinematic bodies, so the physics sees them
// sweep across: they push or hit what lies in their way on the frame they
// reach it, and never jump into or through the square.
#pragma once
#include <string>
#include <vector>

namespace game {

class LevelVisit;

// Each named object of the visit that has a body; call once it is built,
// before the first physics step, when it touches nothing yet.
void makeKinematic(LevelVisit& visit, const std::vector<std::string>& names);

}  // namespace game
