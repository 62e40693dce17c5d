/*
 * Supplies the static boxes and a sideways step that depends on the frame number alone, so callers
 * can repeat the same motion.
 */
#include "bench_world.h"

namespace bench {

std::vector<StaticBox> staticBoxes() {
    std::vector<StaticBox> boxes = {
        {60, 590, 1070, 200, Surface::Floor, "ground"},
        {-35, 200, 100, 1000, Surface::Wall, "wallLeft"},
        {355, 250, 100, 1000, Surface::Wall, "wallRight"},
        {12, -55, 1200, 100, Surface::Roof, "roof"},
    };
    // Odd rows shift 20 right; with the four frame boxes first, names run from platform4 to
    // platform59.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 7; ++column)
            boxes.push_back({30.f + column * 43 + (row % 2) * 20, 40.f + row * 55, 30, 10, Surface::Floor,
                             "platform" + std::to_string(boxes.size())});
    return boxes;  // 60
}

float sidewaysStep(long frame) { return (frame / 120) % 2 ? -2.5f : 2.5f; }

}  // namespace bench
