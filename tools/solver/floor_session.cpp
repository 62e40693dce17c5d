/*
 * Puts an engine and a game into the state of a run that has just come to a given floor, and reads
 * back how that run stands. The constructor writes the start values to storage, builds the game
 * and its scenes, starts the runtime, loads the same values into the game state and only then
 * enters a scene. The query methods look things up afresh in the engine and the game state on each
 * call. The free functions select floors from the catalogue and turn a floor's mode into its
 * argument word, run file name and dispatcher.
 */
#include "tools/solver/floor_session.h"

#include <algorithm>
#include <iostream>

#include "game/define_scenes.h"
#include "game/floors/levelChanger.h"
#include "game/floors/levelChanger2.h"
#include "game/floors/level_catalog.h"
#include "game/floors/level_dispatcher.h"
#include "game/floors/level_names.h"
#include "game/floors/level_scene.h"
#include "game/floors/mechanics/gravity.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/saved_value.h"

namespace solver {
namespace {

using game::LevelMode;

// Saves only what differs: attempts start by the thousand, and a save to the
// disk is flushed to it.
void keepSaved(vx::Storage& storage, const game::SavedFile& file, std::optional<int> value) {
    using Status = vx::SavedNumber::Status;
    // A wanted number matches only a stored number equal to it, and a wanted absence matches only
    // the status NotSet. A file with any other status is written again, as is one that storage
    // does not contain.
    if (storage.contains(file.name)) {
        const vx::SavedNumber now = vx::readSavedNumber(storage, file.name);
        if (value ? now.status == Status::Number && now.value == *value : now.status == Status::NotSet) return;
    }
    game::saveSavedValue(storage, file, value);
}

game::DispatcherForm dispatcherOf(const game::LevelRecord& record) {
    return record.mode == LevelMode::Climb ? game::levelChanger() : game::levelChanger2();
}

}  // namespace

std::optional<game::LevelRecord> catalogueFloor(const std::string& sceneName) {
    std::optional<game::LevelRecord> record = game::levelRecord(sceneName);
    if (!record) {
        std::cerr << "no floor has the scene name \"" << sceneName << "\"; the floors are";
        for (const game::LevelRecord& r : game::levelRecords()) std::cerr << ' ' << r.sceneName;
        std::cerr << "\n";
    }
    return record;
}

// Gives the floors of one mode that can be reached, in rising order and cut at the first break in
// the numbering: 1, 2, 4 gives 1, 2. A repeated number is a break too, so 1, 2, 2, 3 also gives 1,
// 2. The first number itself is not checked.
std::vector<game::LevelRecord> runFloors(LevelMode mode) {
    const std::vector<std::string> reachable = game::reachableLevelSceneNames();
    std::vector<game::LevelRecord> floors;
    for (const game::LevelRecord& r : game::levelRecords())
        if (r.mode == mode && std::find(reachable.begin(), reachable.end(), r.sceneName) != reachable.end())
            floors.push_back(r);
    std::stable_sort(floors.begin(), floors.end(),
                     [](const auto& a, const auto& b) { return a.levelNumber < b.levelNumber; });
    // A run cannot pass a floor that is not built yet.
    for (std::size_t i = 1; i < floors.size(); ++i)
        if (floors[i].levelNumber != floors[i - 1].levelNumber + 1) {
            floors.resize(i);
            break;
        }
    return floors;
}

const char* modeName(LevelMode mode) { return mode == LevelMode::Climb ? "climb" : "descent"; }
const char* modeArgument(LevelMode mode) { return mode == LevelMode::Climb ? "climb" : "descend"; }
std::string runFileName(LevelMode mode) { return std::string(modeArgument(mode)) + ".run"; }

std::optional<LevelMode> modeOfArgument(const std::string& argument) {
    // Compares with modeArgument() itself, so the words accepted here cannot drift from the ones
    // used in run file names.
    for (LevelMode mode : {LevelMode::Climb, LevelMode::Descend})
        if (argument == modeArgument(mode)) return mode;
    return std::nullopt;
}

FloorSession::FloorSession(const game::LevelRecord& record, const Documents& documents, Entry entry)
    : engine(documents.memoryOnly ? vx::memoryStorage() : vx::diskStorage()), record_(record) {
    // Must come before saveStartValues(), which already reads and writes through this storage.
    engine.storage.setDocumentsDir(documents.dir);
    saveStartValues();
    game = std::make_unique<game::Game>(engine, game::Settings{});
    game::defineScenes(*game);
    // defineScenes() may have defined this floor already; only a floor it left out is defined from
    // its record.
    if (!engine.scenes.isDefined(record_.sceneName)) game::defineLevelScene(*game, record_);
    // The runtime modules exist by the time a floor starts; started later, they
    // would reset the values read below.
    game->startRuntime();
    game::GameState& s = game->state;
    // These are the same seven files that saveStartValues() writes. A value added there reaches
    // the game state here only if it is listed here too.
    for (auto [file, global] : {std::pair{game::savedFiles::UnlockedLevels, &s.UnlockedLevels},
                                {game::savedFiles::UnlockedLevelsDec, &s.UnlockedLevelsDec},
                                {game::savedFiles::Climbdone, &s.Climbdone},
                                {game::savedFiles::firstPlay, &s.firstPlay},
                                {game::savedFiles::numberOfLifes, &s.numberOfLifes},
                                {game::savedFiles::numberOfCoins, &s.numberOfCoins},
                                {game::savedFiles::coinCheck, &s.coinCheck}})
        game::loadSavedValue(engine.storage, file, *global);
    // As the menu leaves it: the world started, with the dispatchers' gravity.
    engine.physics.start();
    game::setNormalGravity(engine.physics);
    engine.scenes.gotoScene(entry == Entry::Floor        ? record_.sceneName
                            : entry == Entry::Dispatcher ? dispatcherScene(record_)
                                                         : "menu");
}

FloorSession::~FloorSession() = default;

// A run that reached this floor: its progress, a run in progress, full lives,
// no diamonds held and this floor's diamond not yet taken.
void FloorSession::saveStartValues() {
    namespace files = game::savedFiles;
    const bool climb = record_.mode == LevelMode::Climb;
    // A typed empty optional, because a conditional expression cannot mix std::nullopt with an
    // int.
    const std::optional<int> unset;
    vx::Storage& storage = engine.storage;
    keepSaved(storage, files::UnlockedLevels, climb ? record_.levelNumber : game::kClimbLevels - 1);
    // The bottom floor's unused copy lies below every floor a save can count.
    const int floorsAbove = std::min(record_.levelNumber - 1, files::UnlockedLevelsDec.max);
    // A descent counts down from the top number's far end: floor 5 stores 4 and floor 1 stores 0,
    // with the file's own maximum as the cap.
    keepSaved(storage, files::UnlockedLevelsDec, climb ? unset : std::optional(floorsAbove));
    keepSaved(storage, files::Climbdone, climb ? unset : 1);
    keepSaved(storage, files::firstPlay, 22);
    keepSaved(storage, files::numberOfLifes, kStartLives);
    // Zero is stored as a number here, whereas coinCheck below is left without any value.
    keepSaved(storage, files::numberOfCoins, 0);
    keepSaved(storage, files::coinCheck, unset);
}

// The values are passed by position, so their order has to follow the fields of Standing. With no
// level scene showing, the finale counts as not reached.
Standing FloorSession::standing() const {
    const game::GameState& s = game->state;
    const game::LevelVisit* shown = visit();
    return {s.UnlockedLevels, s.UnlockedLevelsDec, s.Climbdone, shown && shown->finaleReached(),
            game::countOf(s.numberOfLifes)};
}

// Null while the current scene is not a level scene, such as after entry at the menu. The raw
// pointer returned does not keep the scene alive.
const game::LevelVisit* FloorSession::visit() const {
    auto scene = std::dynamic_pointer_cast<game::LevelScene>(engine.scenes.scene(engine.scenes.current()));
    return scene ? scene->visit() : nullptr;
}

const vx::DisplayObject* FloorSession::square() const { return engine.display.get(game->state.player); }

// Searches only the direct children of the content group and returns the first with that name. An
// empty name gives null at once, so it cannot match an unnamed object.
const vx::DisplayObject* FloorSession::levelObject(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (vx::ObjectId id : engine.display.children(game->groupInserting().content()))
        if (const vx::DisplayObject* o = engine.display.get(id); o && o->name == name) return o;
    return nullptr;
}

// Empty when the record has no unlock number or its dispatcher has no entry for that number.
std::string nextScene(const game::LevelRecord& record) {
    if (!record.unlockNumber) return "";
    const game::DispatcherForm dispatcher = dispatcherOf(record);
    const game::DispatchEntry* entry = game::dispatchEntry(dispatcher, record.unlockNumber);
    return entry ? entry->scene : "";
}

// Splits the modes the same way as dispatcherOf(), so the scene entered and the table read by
// nextScene() belong to the same dispatcher; change both together.
const char* dispatcherScene(const game::LevelRecord& record) {
    return record.mode == LevelMode::Climb ? "levelChanger" : "levelChanger2";
}

}  // namespace solver
