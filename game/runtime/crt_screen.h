// A content group shown through a CRT filter instance of its own, whose picture
// is drawn where the effect group stands. The root content group is one; the
// splash has another for its few seconds.
#pragma once
#include "engine/display.h"

namespace game {

struct CrtScreen {
    vx::ObjectId content, effect;
    vx::FilterId filter;
};

// Both groups go on the display stage, content first.
CrtScreen makeCrtScreen(vx::Display& display, const char* contentName, const char* effectName);
// The filter and both groups, with whatever they still hold.
void destroyCrtScreen(vx::Display& display, CrtScreen& screen);

}  // namespace game
