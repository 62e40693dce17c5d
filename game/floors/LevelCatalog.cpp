#include "game/floors/LevelCatalog.h"

#include "game/floors/ClimbStart.h"
#include "game/floors/Levels/Levels.h"

namespace game {

std::vector<LevelRecord> levelRecords() {
    return {ClimbStartRecord(), Level1Record(),  Level2Record(),  Level3Record(),  Level4Record(),  Level5Record(),
            Level6Record(),     Level7Record(),  Level8Record(),  Level9Record(),  Level10Record(), Level11Record(),
            Level12Record(),    Level13Record(), Level14Record(), Level15Record(), Level16Record(), Level17Record(),
            Level18Record(),    Level19Record(), Level20Record(), Level21Record(), Level22Record(), Level23Record(),
            Level24Record(),    Level25Record(), Level26Record(), Level27Record(), Level28Record(), Level29Record()};
}

std::optional<LevelRecord> levelRecord(const std::string& sceneName) {
    for (LevelRecord& record : levelRecords())
        if (record.sceneName == sceneName) return std::move(record);
    return std::nullopt;
}

}  // namespace game
