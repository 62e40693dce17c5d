/*
 * Builds the list of level records from scratch on every call, the 50 climb records first and the
 * 24 descent records after them, and finds one by scene name in a freshly built list. Nothing is
 * cached here, so a caller owns what it gets and may change it without affecting later calls.
 */
#include "game/floors/LevelCatalog.h"

#include "game/floors/ClimbStart.h"
#include "game/floors/LevelDec/LevelDec.h"
#include "game/floors/Levels/Levels.h"

namespace game {

namespace {

std::vector<LevelRecord> climbRecords() {
    return {ClimbStartRecord(), Level1Record(),  Level2Record(),  Level3Record(),  Level4Record(),  Level5Record(),
            Level6Record(),     Level7Record(),  Level8Record(),  Level9Record(),  Level10Record(), Level11Record(),
            Level12Record(),    Level13Record(), Level14Record(), Level15Record(), Level16Record(), Level17Record(),
            Level18Record(),    Level19Record(), Level20Record(), Level21Record(), Level22Record(), Level23Record(),
            Level24Record(),    Level25Record(), Level26Record(), Level27Record(), Level28Record(), Level29Record(),
            Level30Record(),    Level31Record(), Level32Record(), Level33Record(), Level34Record(), Level35Record(),
            Level36Record(),    Level37Record(), Level38Record(), Level39Record(), Level40Record(),    Level41Record(), Level42Record(), Level43Record(), Level44Record(), Level45Record(),
            Level46Record(),    Level47Record(), Level48Record(), Level49Record()};
}

std::vector<LevelRecord> descendRecords() {
    return {Level1DecRecord(), Level2DecRecord(), Level3DecRecord(), Level4DecRecord(),
            Level5DecRecord(), Level6DecRecord(), Level7DecRecord(), Level8DecRecord(),
            Level9DecRecord(), Level10DecRecord(), Level11DecRecord(), Level12DecRecord(),
            Level13DecRecord(), Level14DecRecord(), Level15DecRecord(), Level16DecRecord(),
            Level17DecRecord(), Level18DecRecord(), Level19DecRecord(), Level20DecRecord(),
            Level21DecRecord(), Level22DecRecord(), Level23DecRecord(), Level24DecRecord()};
}

}  // namespace

std::vector<LevelRecord> levelRecords() {
    std::vector<LevelRecord> records = climbRecords();
    // The loop keeps the returned temporary alive and nothing else holds it, so its records can be
    // moved instead of copied.
    for (LevelRecord& record : descendRecords()) records.push_back(std::move(record));
    return records;
}

// Takes the first record whose name matches, so a duplicate later in the order is not found; an
// unknown name gives nullopt. Even a match on the first record costs building all 74.
std::optional<LevelRecord> levelRecord(const std::string& sceneName) {
    for (LevelRecord& record : levelRecords())
        if (record.sceneName == sceneName) return std::move(record);
    return std::nullopt;
}

}  // namespace game
