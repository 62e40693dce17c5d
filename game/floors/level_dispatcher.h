// A level dispatcher: a scene that shows nothing of its own. It reads the
// saved progress, hides the screen under the white cover, waits, goes to the
// level scene the progress names and asks for that world's music track.
// Progress that names no floor, or a floor not built, leads back to the menu.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/scenes.h"
#include "game/floors/worlds.h"
#include "game/runtime/game_state.h"

namespace game {

class Game;
class Data;

struct DispatchEntry {
    int progress;
    std::string scene;
    std::string label;  // the floor label of that scene
    double waitMs;
    WorldTrack track;
};

// What tells the two dispatchers apart.
struct DispatcherForm {
    std::string sceneName;                    // "levelChanger", "levelChanger2"
    std::optional<int> GameState::*progress;  // UnlockedLevels, UnlockedLevelsDec
    void (Data::*loadProgress)();             // loadUnlockedLevel, loadUnlockedLevelDec
    std::vector<DispatchEntry> table;
};

class LevelDispatcher : public vx::Scene {
public:
    LevelDispatcher(Game& game, std::shared_ptr<const DispatcherForm> form);

    void show(vx::ScenePhase phase) override;
    void destroy() override { leaveGuard_ = 0; }

    int leaveGuard() const { return leaveGuard_; }

private:
    std::optional<int> readProgress();
    void dispatch(const DispatchEntry& entry);
    void backToTheMenu(const std::string& why);

    Game& game_;
    std::shared_ptr<const DispatcherForm> form_;
    int leaveGuard_ = 1;
    vx::ObjectId whiteCover_;
    vx::Subscription dispatchTimer_;
};

// The entry for the progress, if the table has one.
const DispatchEntry* dispatchEntry(const DispatcherForm& form, const std::optional<int>& progress);

// Defines the dispatcher's scene; its module clears the menu scenes and the
// water's gravity every time it loads.
void defineLevelDispatcher(Game& game, std::shared_ptr<const DispatcherForm> form);
void defineLevelDispatcher(Game& game, DispatcherForm form);

}  // namespace game
