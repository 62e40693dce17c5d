/*
 * Turns the floor table's rows into one list of records on the first lookup and serves every later
 * call from it. Both lookups go through the same name index; one hands out a pointer into the
 * list, the other a copy.
 */
#include "game/floors/level_catalog.h"

#include <unordered_map>

#include "game/floors/floor_table.h"
#include "game/runtime/tower_height.h"

namespace game {

namespace {

#define VX_COUNT_FLOOR(floor) +1
// Each row expands to +1, so a row added without changing the tower height stops the build.
static_assert(0 VX_CLIMB_FLOORS(VX_COUNT_FLOOR) == kClimbLevels,
              "the climb's rows and kClimbLevels (game/runtime/tower_height.h) differ");
static_assert(0 VX_DESCEND_FLOORS(VX_COUNT_FLOOR) == kBottomFloor + 1,
              "the descent's rows and kBottomFloor + 1 (its unused copy) differ");
#undef VX_COUNT_FLOOR

struct Catalogue {
    std::vector<LevelRecord> records;
    std::unordered_map<std::string, std::size_t> bySceneName;  // the first record of a name
    std::vector<std::shared_ptr<const LevelRecord>> shared;    // into `records`, owned by nobody
};

Catalogue buildCatalogue() {
    Catalogue catalogue;
#define VX_ADD_FLOOR_RECORD(floor) catalogue.records.push_back(floor##Record());
    // Every record must be in before the loop below takes addresses, since a growing vector moves
    // its elements.
    VX_CLIMB_FLOORS(VX_ADD_FLOOR_RECORD)
    VX_DESCEND_FLOORS(VX_ADD_FLOOR_RECORD)
#undef VX_ADD_FLOOR_RECORD
    for (std::size_t i = 0; i < catalogue.records.size(); ++i) {
        // emplace leaves a name already present alone, so a later duplicate stays in the list but
        // is not found by name.
        catalogue.bySceneName.emplace(catalogue.records[i].sceneName, i);
        // The catalogue outlives every game, so a shared record needs no owner.
        catalogue.shared.emplace_back(std::shared_ptr<const void>(), &catalogue.records[i]);
    }
    // Moving a vector keeps its elements in place, so the pointers in `shared` stay valid; copying
    // the catalogue would leave them aimed at the old one.
    return catalogue;
}

// Records are plain data: built on first use, then only read.
const Catalogue& catalogue() {
    static const Catalogue built = buildCatalogue();
    return built;
}

}  // namespace

const std::vector<LevelRecord>& levelRecords() { return catalogue().records; }
std::shared_ptr<const LevelRecord> sharedLevelRecord(const std::string& sceneName) {
    const Catalogue& all = catalogue();
    auto found = all.bySceneName.find(sceneName);
    // The pointer found has a use count of 0 yet is not null, so test the pointer, not the count.
    return found == all.bySceneName.end() ? nullptr : all.shared[found->second];
}

std::optional<LevelRecord> levelRecord(const std::string& sceneName) {
    const Catalogue& all = catalogue();
    auto found = all.bySceneName.find(sceneName);
    if (found == all.bySceneName.end()) return std::nullopt;
    return all.records[found->second];
}

}  // namespace game
