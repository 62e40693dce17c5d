/*
 * Unloads the play scenes and, after a fixed wait under a white cover, hands over to the menu. The
 * constructor does the unloading and fades the sound, show clears the top bar and starts the wait,
 * and slowChange ends it.
 */
#include "game/frontend/menuLoad.h"

#include "game/floors/level_names.h"
#include "game/frontend/menu_leave_guard.h"
#include "game/frontend/menu_white_sheets.h"
#include "game/runtime/game.h"
#include "game/runtime/player.h"
#include "game/runtime/soundHandler.h"

namespace game {

namespace {

constexpr double kCoverMs = 2000;

class MenuLoad : public vx::Scene {
public:
    explicit MenuLoad(Game& game);

    void show(vx::ScenePhase phase) override;
    void destroy() override { safeChangeMenuLoad_.clear(); }

private:
    void slowChange(vx::ObjectId cover);

    Game& game_;
    LeaveGuard safeChangeMenuLoad_;
    vx::Subscription slowChange_;
};

MenuLoad::MenuLoad(Game& game) : game_(game) {
    vx::Scenes& scenes = game_.engine.scenes;
    scenes.removeScene("menu");
    for (const std::string& level : reachableLevelSceneNames()) scenes.removeScene(level);
    scenes.removeScene("levelChanger");
    scenes.removeScene("levelChanger2");
    game_.soundHandler().fadeAll();
}

void MenuLoad::show(vx::ScenePhase phase) {
    if (phase != vx::ScenePhase::Will) return;
    GameState& s = game_.state;
    // Walks over pointers to the state fields, so the ids can be emptied as well as the objects
    // removed. The state outlives this scene and would otherwise keep ids of removed objects.
    for (vx::ObjectId* left : {&s.looseText, &s.lifeCounter}) {
        game_.engine.display.remove(*left);
        *left = {};
    }
    game_.soundHandler().buttonPress();
    vx::ObjectId cover = whiteCover(game_);
    // The cover's id travels inside the callback instead of a member, since it is needed once more
    // after this scene may be gone.
    slowChange_ = game_.engine.timers.subscribeAfter(kCoverMs, [this, cover] { slowChange(cover); });
}

// The menu unloads this scene on its way in: after the change only locals.
void MenuLoad::slowChange(vx::ObjectId cover) {
    // Stands before the claim, so the square's controls are taken off even if the change has
    // already been claimed.
    game_.player().removeEventListeners();
    if (!safeChangeMenuLoad_.claim()) return;
    vx::Engine& engine = game_.engine;
    engine.scenes.gotoScene("menu");
    // Removed only after the change, so the cover hides the swap of the scenes.
    engine.display.remove(cover);
}

}  // namespace

std::shared_ptr<vx::Scene> loadMenuLoad(Game& game) { return std::make_shared<MenuLoad>(game); }

}  // namespace game
