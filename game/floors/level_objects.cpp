/*
 * Turns level entries into display objects and keeps them findable by name for the length of a
 * visit. A kind rule decides shape, colour, layer and physics body. Both place and placeText end
 * in finish, which records the object in placed_. Removal empties an entry's id but leaves the
 * entry in the list, so names and build order stay available after the object is gone.
 */
#include "game/floors/level_objects.h"

#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"

namespace game {
namespace {

// A kind's label, when set, takes the place of the object's own name on the body, so collision
// code can meet one shared name for many objects. An empty result means that the object gets no
// body.
std::optional<vx::BodyDef> bodyOf(const KindRule& kind, const std::string& name) {
    vx::BodyDef def;
    def.myName = kind.label ? kind.label : name;
    switch (kind.body) {
        case KindBody::None: return std::nullopt;
        case KindBody::Static:
            def.type = vx::BodyType::Static;
            def.friction = 1;
            def.bounce = 0;
            return def;
        case KindBody::KinematicSensor:
            def.type = vx::BodyType::Kinematic;
            def.sensor = true;
            return def;
    }
    return std::nullopt;
}

}  // namespace

vx::ObjectId LevelObjects::place(const LevelObject& entry) {
    const KindRule& kind = *entry.kind;
    if (kind.shape == KindShape::Text) return placeText(entry.name, kind, entry.text, entry.fontSize, entry.centre);
    vx::Vec2 c = entry.centre;
    vx::Vec2 s = entry.size;
    // Such kinds ignore the entry's own centre and size. A visible range of -40 to 360 across
    // gives centre x 160 and width 400.
    if (kind.coversVisibleScreen) {
        const vx::LogicalRect v = game_.engine.viewport.visible();
        c = {(v.left + v.right) / 2, (v.top + v.bottom) / 2};
        s = {v.width(), v.height()};
    }
    vx::Display& display = game_.engine.display;
    const vx::ObjectId id = kind.shape == KindShape::RoundedRect
                                ? display.newRoundedRect({}, c.x, c.y, s.x, s.y, kind.cornerRadius)
                                : display.newRect({}, c.x, c.y, s.x, s.y);
    return finish(entry.name, kind, id);
}

vx::ObjectId LevelObjects::placeText(const std::string& name, const KindRule& kind, const std::string& text, float size,
                                     vx::Vec2 centre) {
    const vx::ObjectId id = game_.engine.display.newText({}, text, centre.x, centre.y, kGameFont, size);
    return finish(name, kind, id);
}

vx::ObjectId LevelObjects::finish(const std::string& name, const KindRule& kind, vx::ObjectId id) {
    vx::DisplayObject& object = *game_.engine.display.get(id);
    object.name = name;
    if (kind.fill) object.fill = *kind.fill;
    object.hitTestable = kind.hitTestable;
    if (kind.layer == KindLayer::Content) game_.groupInserting().Insert(id);
    if (const std::optional<vx::BodyDef> body = bodyOf(kind, name)) game_.engine.physics.addBody(id, *body);
    placed_.push_back({name, &kind, id});
    return id;
}

vx::ObjectId LevelObjects::operator[](std::string_view name) const {
    // The first entry with the name decides the answer, even when its object is gone and a later
    // entry shares the name.
    for (const PlacedObject& placed : placed_)
        if (placed.name == name) return game_.engine.display.exists(placed.id) ? placed.id : vx::ObjectId{};
    return {};
}

void LevelObjects::remove(std::string_view name) {
    // The list keeps its length here, so callers may remove objects while they walk all().
    for (PlacedObject& placed : placed_)
        if (placed.name == name) {
            game_.engine.display.remove(placed.id);
            placed.id = {};
        }
}

void LevelObjects::removeAll() {
    for (PlacedObject& placed : placed_) {
        game_.engine.display.remove(placed.id);
        placed.id = {};
    }
}

}  // namespace game
