#include "game/runtime/crt_screen.h"

namespace game {

CrtScreen makeCrtScreen(vx::Display& display, const char* contentName, const char* effectName) {
    CrtScreen screen;
    screen.content = display.newGroup();
    display.get(screen.content)->name = contentName;
    screen.effect = display.newGroup();
    display.get(screen.effect)->name = effectName;
    // The filter's clock is the app's: its time starts at launch.
    screen.filter = display.addFilter(screen.content, screen.effect, 0);
    return screen;
}

void destroyCrtScreen(vx::Display& display, CrtScreen& screen) {
    display.removeFilter(screen.filter);
    display.remove(screen.content);
    display.remove(screen.effect);
    screen = {};
}

}  // namespace game
