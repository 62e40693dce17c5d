// The root content group: every scene's visible objects go into it, and it is
// shown through the one CRT filter instance for the rest of the run. Its table
// is known to the game as groupInserting.
#pragma once
#include "engine/display.h"
#include "game/runtime/crt_screen.h"

namespace game {

class Game;

class InsertInto {
public:
    explicit InsertInto(Game& game) : game_(game) {}  // built with the game, touching nothing: start() begins it

    // Puts `object` on top of the root content group, out of any group it was in.
    void Insert(vx::ObjectId object);
    // Makes a rectangle called `name` and puts it on top of the root content group.
    vx::ObjectId newRect(const char* name, float x, float y, float width, float height);
    // The death jolt: the death sound, and the picture 10 units down and back in 110 ms.
    void shake();

    vx::ObjectId content() const { return screen_.content; }
    vx::ObjectId effect() const { return screen_.effect; }
    vx::FilterId filter() const { return screen_.filter; }

private:
    friend class Game;
    void start();  // by the game only, once: makes the content group, the effect group and the filter
    Game& game_;
    CrtScreen screen_;
};

}  // namespace game
