// A record checked against its floor's table: where its header puts the label,
// the start, the respawn and the gate, and its object list row by row (name,
// kind, size and centre in drawing order, with the diamond as a row of its
// own: the record keeps it apart, last). The short kind names and the
// worlds' palettes let a table read like the floor it describes.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/floors/level_kinds.h"
#include "game/floors/level_record.h"
#include "game/floors/mechanics/finale_button.h"
#include "game/floors/mechanics/push_button.h"
#include "tests/game/runtime/world_palettes.h"

namespace floortest {

namespace rowKinds {
inline const game::KindRule* const Platform = &game::kinds::platform;
inline const game::KindRule* const Strip = &game::kinds::strip;
inline const game::KindRule* const Spike = &game::kinds::spike;
inline const game::KindRule* const Lava = &game::kinds::lava;
inline const game::KindRule* const Gate = &game::kinds::gatePart;
inline const game::KindRule* const Diamond = &game::kinds::diamond;
inline const game::KindRule* const Button = &game::kinds::pushButton;
inline const game::KindRule* const FinaleButton = &game::kinds::finaleButton;
inline const game::KindRule* const FinaleText = &game::kinds::finaleText;
}  // namespace rowKinds

struct Row {
    std::string name;
    const game::KindRule* kind;
    vx::Vec2 size;
    vx::Vec2 centre;
};

// Where a record's header puts things: the label, the square's start and
// respawn points, and the gate's centre, on a floor with a gate.
struct Places {
    // A view of the table's literal: as a std::string, GCC 12's optimiser
    // takes it for uninitialised in the case tables' initialiser lists.
    std::string_view label;
    vx::Vec2 start, respawn;
    std::optional<vx::Vec2> gate;
    float labelSize = 35, labelX = 160;
};

inline void expectPlaces(const game::LevelRecord& r, const Places& p) {
    EXPECT_EQ(r.label.text, p.label);
    EXPECT_EQ(r.label.size, p.labelSize);
    EXPECT_EQ(r.label.x, p.labelX);
    EXPECT_EQ(r.start.x, p.start.x);
    EXPECT_EQ(r.start.y, p.start.y);
    ASSERT_TRUE(r.respawn);
    EXPECT_EQ(r.respawn->x, p.respawn.x);
    EXPECT_EQ(r.respawn->y, p.respawn.y);
    ASSERT_EQ(r.gateCentre.has_value(), p.gate.has_value());
    if (p.gate) {
        EXPECT_EQ(r.gateCentre->x, p.gate->x);
        EXPECT_EQ(r.gateCentre->y, p.gate->y);
    }
}

inline void expectRows(const game::LevelRecord& r, const std::vector<Row>& rows) {
    std::vector<Row> objects;
    std::optional<vx::Vec2> diamond;
    for (const Row& row : rows)
        if (row.kind == &game::kinds::diamond)
            diamond = row.centre;
        else
            objects.push_back(row);
    ASSERT_EQ(r.diamond.has_value(), diamond.has_value());
    if (diamond) {
        EXPECT_EQ(r.diamond->x, diamond->x);
        EXPECT_EQ(r.diamond->y, diamond->y);
    }
    ASSERT_EQ(r.objects.size(), objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Row& e = objects[i];
        const game::LevelObject& o = r.objects[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(o.name, e.name);
        EXPECT_EQ(o.kind, e.kind) << o.kind->name;
        EXPECT_EQ(o.size.x, e.size.x);
        EXPECT_EQ(o.size.y, e.size.y);
        EXPECT_EQ(o.centre.x, e.centre.x);
        EXPECT_EQ(o.centre.y, e.centre.y);
    }
}

}  // namespace floortest
