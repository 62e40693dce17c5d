/*
 * Gathers the state of the engine and the game into one JSON object. `takeSnapshot` reads time,
 * scenes, physics and audio from the engine and asks the view's callbacks for what only the game
 * knows; a callback may be absent. `describeObject` and `describeChildren` call each other to walk
 * the display tree from a group downwards.
 */
#include "backend/headless/snapshot.h"

namespace vx::headless {
namespace {

using nlohmann::json;

json colorJson(const Color& c) { return json::array({c.r, c.g, c.b, c.a}); }

json describeChildren(const Engine& engine, ObjectId group) {
    json list = json::array();
    for (ObjectId child : engine.display.children(group)) list.push_back(describeObject(engine, child));
    return list;
}

json describeAudio(const Audio& audio) {
    json channels = json::object();
    // JSON keys are strings, so channel 3 appears under "3".
    for (int ch : audio.channels())
        channels[std::to_string(ch)] = {{"file", audio.file(ch)},
                                        {"volume", audio.volume(ch)},
                                        {"gain", audio.gain(ch)},
                                        {"state", channelStateName(audio.state(ch))}};
    json log = json::array();
    for (const AudioRequest& r : audio.log())
        log.push_back({{"timeMs", r.timeMs},
                       {"op", r.op},
                       {"channel", r.channel},
                       {"file", r.file},
                       {"volume", r.volume},
                       {"loops", r.loops},
                       {"fadeMs", r.fadeMs},
                       {"started", r.started}});
    // The JSON library makes an object of a braced list when each element is a pair starting with
    // a string; other lists, such as the gravity's two numbers, become arrays.
    return {{"channels", channels}, {"log", log}};
}

}  // namespace

json describeObject(const Engine& engine, ObjectId id) {
    const DisplayObject* o = engine.display.get(id);
    // An id with no object behind it becomes JSON null instead of failing the snapshot.
    if (!o) return nullptr;
    const BodyDef* body = engine.physics.bodyDef(id);
    // A circle is given by its diameter, so a radius of 15 yields w and h of 30. The scales are
    // listed beside the size and not multiplied in. Name, text, body and sensor are present for
    // every object, as null where they do not apply, so a reader need not test for the keys.
    json j = {{"name", o->name.empty() ? json(nullptr) : json(o->name)},
              {"kind", kindName(o->kind)},
              {"x", o->x},
              {"y", o->y},
              {"w", o->kind == Kind::Circle ? 2 * o->radius : o->width},
              {"h", o->kind == Kind::Circle ? 2 * o->radius : o->height},
              {"xScale", o->xScale},
              {"yScale", o->yScale},
              {"rotation", o->rotation},
              {"alpha", o->alpha},
              {"visible", o->visible},
              {"fill", colorJson(o->fill)},
              {"text", o->kind == Kind::Text ? json(o->text) : json(nullptr)},
              {"body", body ? json(body->myName) : json(nullptr)},
              {"sensor", body ? json(body->sensor) : json(nullptr)}};
    // Unlike those, this key is left out when there is no gradient.
    if (o->gradient) j["gradient"] = {colorJson(o->gradient->top), colorJson(o->gradient->bottom)};
    // A group without children still gets an empty `children` array, while other kinds have no
    // such key.
    if (o->kind == Kind::Group) {
        if (engine.display.isFilterContent(id))
            j["filterContent"] = true;  // listed under "objects" when it is the root content group
        else
            j["children"] = describeChildren(engine, id);
    }
    return j;
}

json takeSnapshot(const Engine& engine, const GameView& view) {
    json snap;
    snap["timeMs"] = engine.timeMs();
    snap["frame"] = engine.frame();
    snap["scene"] = engine.scenes.current();
    snap["loadedScenes"] = engine.scenes.loaded();
    snap["globals"] = view.globals ? view.globals() : json::object();

    // The id is asked for at each snapshot and looked up again; if the display has no object for
    // it, the entry is null rather than a stale position.
    ObjectId player = view.player ? view.player() : ObjectId{};
    if (const DisplayObject* p = engine.display.get(player)) {
        const Vec2 v = engine.physics.linearVelocity(player);
        snap["player"] = {{"x", p->x}, {"y", p->y}, {"vx", v.x}, {"vy", v.y}};
    } else {
        snap["player"] = nullptr;
    }
    const Vec2 g = engine.physics.gravity();
    snap["gravity"] = {g.x, g.y};

    ObjectId root = view.rootGroup ? view.rootGroup() : ObjectId{};
    // The group may be gone, for instance between scenes, so it is checked before its children are
    // listed; an empty array keeps the key's type the same.
    snap["objects"] = engine.display.exists(root) ? describeChildren(engine, root) : json::array();
    snap["stage"] = describeChildren(engine, engine.display.stage());
    snap["audio"] = describeAudio(engine.audio);
    // An empty object stands in when the view has no such callback, as for the globals above.
    snap["files"] = view.files ? view.files() : json::object();
    return snap;
}

}  // namespace vx::headless
