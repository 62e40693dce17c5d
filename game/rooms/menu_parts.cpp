/*
 * Builds the named shapes and texts of the front end in two places: visible ones in the root
 * content group, tap-taking ones directly on the stage. Each builder creates the object, names it,
 * sets its look and returns its id, which the caller keeps for later changes and removal. The
 * setters look the id up again on each call, so they can be used from timers that outlast the
 * object.
 */
#include "game/rooms/menu_parts.h"

#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"

namespace game {

namespace {

vx::DisplayObject& named(vx::Display& display, vx::ObjectId id, const char* name) {
    // The lookup is not checked for null, so pass the id of an object that has just been created.
    vx::DisplayObject& object = *display.get(id);
    object.name = name;
    return object;
}

vx::ObjectId content(Game& game) { return game.groupInserting().content(); }

}  // namespace

vx::ObjectId contentRect(Game& game, const char* name, float x, float y, float w, float h,
                         std::optional<vx::Color> fill) {
    vx::Display& display = game.engine.display;
    vx::ObjectId id = display.newRect(content(game), x, y, w, h);
    vx::DisplayObject& rect = named(display, id, name);
    // Without a fill the rectangle stays white, which the white sheets rely on.
    if (fill) rect.fill = *fill;
    return id;
}

vx::ObjectId contentText(Game& game, const char* name, const std::string& text, float x, float y, float size,
                         vx::Color fill) {
    vx::Display& display = game.engine.display;
    vx::ObjectId id = display.newText(content(game), text, x, y, kGameFont, size);
    named(display, id, name).fill = fill;
    return id;
}

vx::ObjectId twinText(Game& game, const char* name, const std::string& text, float x, float y, float size) {
    vx::Display& display = game.engine.display;
    // The empty parent puts the twin on the display stage, outside the content group, so it does
    // not move when that group shakes.
    vx::ObjectId id = display.newText({}, text, x, y, kGameFont, size);
    vx::DisplayObject& twin = named(display, id, name);
    twin.fill = kGrey;
    twin.visible = false;
    // Set explicitly because the twin must take taps although it is not visible.
    twin.hitTestable = true;
    return id;
}

vx::ObjectId twinRect(Game& game, const char* name, float x, float y, float w, float h, vx::Color fill) {
    vx::Display& display = game.engine.display;
    vx::ObjectId id = display.newRect({}, x, y, w, h);
    vx::DisplayObject& twin = named(display, id, name);
    // The colour was passed by value, so clearing its alpha leaves the caller's colour as it was.
    fill.a = 0;
    twin.fill = fill;
    twin.visible = false;
    twin.hitTestable = true;
    return id;
}

void setVisible(vx::Display& display, vx::ObjectId id, bool visible) {
    // A removed object yields null here, and the call then does nothing.
    if (vx::DisplayObject* o = display.get(id)) o->visible = visible;
}

void setHitTestable(vx::Display& display, vx::ObjectId id, bool hitTestable) {
    if (vx::DisplayObject* o = display.get(id)) o->hitTestable = hitTestable;
}

void setAlpha(vx::Display& display, vx::ObjectId id, float alpha) {
    if (vx::DisplayObject* o = display.get(id)) o->alpha = alpha;
}

}  // namespace game
