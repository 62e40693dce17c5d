// One visit of a level scene: the handler table the template makes each time
// the scene is about to be shown. It builds the floor from its record, runs
// the four roads out (exit gate, death and respawn, game over, quit) and calls
// the record's mechanics at the template's slots.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/subscription.h"
#include "game/floors/level_mechanic.h"
#include "game/floors/level_objects.h"
#include "game/floors/level_record.h"

namespace game {

class Game;

class LevelVisit {
public:
    LevelVisit(Game& game, std::shared_ptr<const LevelRecord> record);
    LevelVisit(const LevelVisit&) = delete;
    LevelVisit& operator=(const LevelVisit&) = delete;

    // Show "will": the show actions, then the whole floor and its quit button.
    void build();

    // The handler table.
    void CollisionGroundMain();
    void CollisionWallsMain();
    void CollisionCoin();
    void spikeHit();
    void CollisionGate2();
    void AddListenersLevelN();
    void removeListenersLevelN();
    void ChangeColors();
    // The world palette tween's colouring, with another palette.
    void tweenPalette(const WorldPalette& palette);
    void destroyAll();
    void CreateLevelBase();
    void CreateLevelN();
    void createQuitButton();
    void removeQuitButton();

    // What mechanics work with.
    Game& game() { return game_; }
    const LevelRecord& record() const { return *record_; }
    LevelObjects& objects() { return objects_; }
    const LevelObjects& objects() const { return objects_; }
    // A finale level's finale has run in this visit (it saves nothing to tell by).
    void reachFinale() { finaleReached_ = true; }
    bool finaleReached() const { return finaleReached_; }

private:
    template <class Hook>
    void forEachMechanic(Hook hook);
    void handle(KindHandler handler);
    void attach(const PlacedObject& placed, KindHandler handler);
    void detach(const std::string& name);
    bool playerPresent() const;
    void placePlayer(vx::Vec2 at);
    void placePlayerAndBox();
    void placeObjectList();
    void placeDiamond();
    void placeFloorLabel();
    void placeWhiteReveal();
    void scatterDebris();
    void removeDebris();
    void respawn();
    void gameOver();
    void endGameOver();
    void endGateDelay();
    void quit();
    std::optional<int>& progress();
    void storeUnlockNumber();
    void saveProgress();
    const char* dispatcherScene() const;

    Game& game_;
    std::shared_ptr<const LevelRecord> record_;
    std::vector<std::unique_ptr<LevelMechanic>> mechanics_;
    LevelObjects objects_;
    std::map<std::string, vx::Subscription> listeners_;  // attached handlers by object name
    vx::ObjectId quit_, quit2_, whiteBox_, exitWipe_;
    std::array<vx::ObjectId, 3> debris_{};
    vx::Subscription quitTap_, respawnTimer_, gameOverWait_, gateDelay_;
    bool finaleReached_ = false;
    // From the gate's touch to its save: the progress the unlock number
    // replaced, which a quit in between puts back.
    bool unlockUnsaved_ = false;
    std::optional<int> progressBeforeGate_;
};

}  // namespace game
