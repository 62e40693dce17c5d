// The world both sides of the benchmark simulate: a tower frame and a grid of
// platforms (60 static bodies) and the bouncing player square, steered sideways
// by position every frame as the game's movers do.
#pragma once
#include <string>
#include <vector>

namespace bench {

enum class Surface { Floor, Wall, Roof };  // auto-bounce (0, -240), walljump (0, -200), nothing

struct StaticBox {
    float x, y, w, h;
    Surface surface;
    std::string name;
};

constexpr float kGravity = 20;  // m/s^2
constexpr float kPlayerX = 158, kPlayerY = 480, kPlayerSize = 7;
constexpr float kBounceSpeed = 240, kWalljumpSpeed = 200;

std::vector<StaticBox> staticBoxes();

// The sideways step for a frame: 2.5 units, changing direction every two seconds.
float sidewaysStep(long frame);

}  // namespace bench
