// A leak of our own beside a picture through the GL driver: under the leak
// suppressions it must still be reported, alone, so the suppressions are known
// to hide the driver's allocations and nothing of ours.
#include <cstdlib>
#include <cstring>

#include "backend/sdl/picture_taker.h"
#include "engine/engine.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    void* planted = std::malloc(12345);  // the size the check looks for
    std::memset(planted, 1, 12345);
    planted = nullptr;
    vx::Engine engine;
    return vx::sdl::writePicture(engine, argv[1]) ? 0 : 3;
}
