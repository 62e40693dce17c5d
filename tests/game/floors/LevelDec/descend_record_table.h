// The descend records checked against their floors' tables: each case names
// its scene, where its header puts things, its gate delay and its world's
// palette, and lists its objects row by row.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/floors/floor_table.h"
#include "tests/game/floors/record_rows.h"

namespace floortest {

struct DescendRecordCase {
    std::string scene;
    game::LevelRecord (*record)();
    Places places;
    double gateDelayMs;
    game::WorldPalette palette;
    std::vector<Row> rows;  // the diamond among them, where the floor has one
};
inline void PrintTo(const DescendRecordCase& c, std::ostream* os) { *os << c.scene; }

class DescendRecord : public ::testing::TestWithParam<DescendRecordCase> {};

}  // namespace floortest
