// The level objects of one visit, each held under its name (the floor's
// globals) in build order, made by its kind rule: shape, fill, layer, body.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "game/floors/level_record.h"

namespace game {

class Game;

struct PlacedObject {
    std::string name;
    const KindRule* kind;
    vx::ObjectId id;  // empty once the object is gone
};

class LevelObjects {
public:
    explicit LevelObjects(Game& game) : game_(game) {}

    // Creates the entry by its kind rule, on top of its layer.
    vx::ObjectId place(const LevelObject& entry);
    // A text object of a text kind.
    vx::ObjectId placeText(const std::string& name, const KindRule& kind, const std::string& text, float size,
                           vx::Vec2 centre);

    vx::ObjectId operator[](std::string_view name) const;  // empty when absent or gone
    void remove(std::string_view name);                    // removes it and empties its global
    void removeAll();                                      // the teardown list: every object
    const std::vector<PlacedObject>& all() const { return placed_; }

private:
    vx::ObjectId finish(const std::string& name, const KindRule& kind, vx::ObjectId id);

    Game& game_;
    std::vector<PlacedObject> placed_;
};

}  // namespace game
