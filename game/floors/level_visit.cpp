/*
 * Runs one stay on a floor, from building it to leaving it. The build places frame, objects,
 * square and label in drawing order, then attaches collision handlers chosen by each object's
 * kind. Those handlers lead to a bounce, a diamond, a death or the exit, and timers carry death,
 * game over and the exit on to their second halves. Mechanics are called at fixed points along the
 * way. Leaving drops the listeners first, then the objects, then changes scene.
 */
#include "game/floors/level_visit.h"

#include "game/floors/tower_frame.h"
#include "game/runtime/coinCounter.h"
#include "game/runtime/data.h"
#include "game/runtime/feel.h"
#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/lifes.h"
#include "game/runtime/player.h"
#include "game/runtime/saved_value.h"
#include "game/runtime/soundHandler.h"
#include "game/runtime/tween_to.h"

namespace game {
namespace {

constexpr vx::Color kWhite{1, 1, 1, 1};
constexpr vx::Color kLightGrey{0.8f, 0.8f, 0.8f, 1};
constexpr double kPaletteTweenMs = 2000;
constexpr double kGameOverFadeMs = 2000;
// The colour fades take 2000 ms, so the finished game over screen stands for about another 2000
// ms.
constexpr double kGameOverWaitMs = 4000;
constexpr vx::Vec2 kQuitButton{300, -20};
constexpr float kQuitSize = 20;

}  // namespace

LevelVisit::LevelVisit(Game& game, std::shared_ptr<const LevelRecord> record)
    : game_(game), record_(std::move(record)), objects_(game) {
    for (const MechanicFactory& make : record_->mechanics) mechanics_.push_back(make());
}

// The hook is a pointer to a LevelMechanic member function, and the mechanics run in the order of
// the record's factories.
template <class Hook>
void LevelVisit::forEachMechanic(Hook hook) {
    for (std::unique_ptr<LevelMechanic>& mechanic : mechanics_) (mechanic.get()->*hook)(*this);
}

// Show actions run before the floor has any objects, so a mechanic may reset its own state there
// but must not look objects up. Built actions come last and can reach everything, the listeners
// included.
void LevelVisit::build() {
    forEachMechanic(&LevelMechanic::showActions);
    CreateLevelBase();
    CreateLevelN();
    createQuitButton();
    forEachMechanic(&LevelMechanic::builtActions);
}

// ---- building --------------------------------------------------------------

void LevelVisit::CreateLevelBase() {
    // Deadly mode changes the kind of both side walls, and their collision handler follows from
    // the kind. Roof and ground keep theirs.
    const KindRule& wall = record_->wallMode == WallMode::Deadly ? kinds::deadlyWall : kinds::wall;
    namespace frame = towerFrame;
    const LevelObject background{"BackGround", &kinds::background, frame::kBackground.size, frame::kBackground.centre};
    const LevelObject wallLeft{"wallLeft", &wall, frame::kWallLeft.size, frame::kWallLeft.centre};
    const LevelObject roof{"roof", &kinds::roof, frame::kRoof.size, frame::kRoof.centre};
    // Some floors raise the right wall to line up with the left one.
    const float rightWallY = record_->towerFrame.rightWallHigh ? frame::kWallLeft.centre.y : frame::kWallRight.centre.y;
    const vx::Vec2 rightWallCentre{frame::kWallRight.centre.x, rightWallY};
    const LevelObject wallRight{"wallRight", &wall, frame::kWallRight.size, rightWallCentre};
    const LevelObject ground{"ground", &kinds::ground, frame::kGround.size, frame::kGround.centre};
    const std::vector<LevelObject> parts = record_->towerFrame.roofAfterWalls
                                               ? std::vector{background, wallLeft, wallRight, roof, ground}
                                               : std::vector{background, wallLeft, roof, wallRight, ground};
    for (const LevelObject& part : parts) objects_.place(part);
}

// The order here is also the drawing order. Listeners and palette tweens walk the objects placed
// so far, so they must come after the last placement; an object added later would get neither.
void LevelVisit::CreateLevelN() {
    if (record_->playerAfter.empty()) placePlayerAndBox();
    placeObjectList();
    placeDiamond();
    if (record_->labelAfter.empty()) placeFloorLabel();
    game_.lifes().DisplayLifes();
    placeWhiteReveal();
    AddListenersLevelN();
    game_.player().createControlls();
    ChangeColors();
    forEachMechanic(&LevelMechanic::paletteActions);
}

// Used for the first start and for each respawn. The square is created before its physics object.
void LevelVisit::placePlayer(vx::Vec2 at) {
    game_.player().createPlayer(at.x, at.y);
    game_.player().createPhysicsObject();
}

// The box behind the lives counter always follows the square.
void LevelVisit::placePlayerAndBox() {
    placePlayer(record_->start);
    objects_.place({"box", &kinds::box, {40, 20}, {40, -20}});
}

// A non-empty playerAfter or labelAfter must match an entry's name exactly once: without a match
// the square or label is not built, and with two it is built twice.
void LevelVisit::placeObjectList() {
    for (const LevelObject& entry : record_->objects) {
        objects_.place(entry);
        if (entry.name == record_->playerAfter) placePlayerAndBox();
        if (entry.name == record_->labelAfter) placeFloorLabel();
    }
}

void LevelVisit::placeFloorLabel() {
    objects_.placeText("FloorText", kinds::floorLabel, record_->label.text, record_->label.size,
                       {record_->label.x, -25});
}

void LevelVisit::placeDiamond() {
    // The diamond is left out when the floor has none or when the taken flag is already set.
    if (record_->diamond && !game_.state.coinCheck)
        objects_.place({"coin1", &kinds::diamond, {5, 5}, *record_->diamond});
}

void LevelVisit::placeWhiteReveal() {
    vx::Engine& engine = game_.engine;
    whiteBox_ = game_.groupInserting().newRect("whiteBox", 160, 250, 1000, 1000);
    vx::TweenTarget collapse;
    collapse.yScale = 0.000001f;
    // On a climb floor the centre moves from 250 to 500 while the height shrinks from 1000.
    // Halfway through, the centre is at 375 and the height about 500, so the white draws away
    // downwards; a descend floor moves it to 0 and draws it upwards.
    if (record_->revealTowardY) collapse.y = *record_->revealTowardY;
    // The callback holds the engine and the box id, not the visit, so it can still run after the
    // visit has ended.
    engine.tweens.to(whiteBox_, collapse, 1000, vx::Ease::Linear,
                     [&engine, box = whiteBox_] { engine.display.remove(box); });
}

// Two letters share one spot. The light one is seen, and the hidden twin stays hit-testable and
// takes the tap.
void LevelVisit::createQuitButton() {
    vx::Display& display = game_.engine.display;
    quit_ = display.newText({}, "X", kQuitButton.x, kQuitButton.y, kGameFont, kQuitSize);
    display.get(quit_)->name = "quit";
    display.get(quit_)->fill = kLightGrey;
    game_.groupInserting().Insert(quit_);
    quit2_ = display.newText({}, "X", kQuitButton.x, kQuitButton.y, kGameFont, kQuitSize);
    vx::DisplayObject& twin = *display.get(quit2_);
    twin.name = "quit2";
    twin.fill = kDarkGrey;
    twin.visible = false;
    twin.hitTestable = true;
    quitTap_ = game_.engine.input.subscribeTap(quit2_, [this](const vx::TapEvent&) {
        quit();
        return true;
    });
}

void LevelVisit::removeQuitButton() {
    game_.engine.display.remove(quit_);
    game_.engine.display.remove(quit2_);
    quit_ = quit2_ = {};
}

// ---- the lists that follow from the kinds ----------------------------------

void LevelVisit::AddListenersLevelN() {
    // Objects that are already gone are skipped, because there is no id left to subscribe to.
    for (const PlacedObject& placed : objects_.all())
        if (placed.kind->handler != KindHandler::None && game_.engine.display.exists(placed.id))
            attach(placed, placed.kind->handler);
    forEachMechanic(&LevelMechanic::attachListeners);
}

void LevelVisit::attach(const PlacedObject& placed, KindHandler handler) {
    // Subscriptions are keyed by object name, so a second object with the same name replaces the
    // first one's subscription. Objects with a handler need unique names within a floor.
    listeners_[placed.name] = game_.engine.physics.subscribeCollision(
        placed.id, [this, handler](const vx::CollisionEvent&) { handle(handler); });
}

void LevelVisit::detach(const std::string& name) {
    auto it = listeners_.find(name);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
}

// Mechanics hold their own listeners, which is why they are told to leave as well.
void LevelVisit::removeListenersLevelN() {
    listeners_.clear();
    forEachMechanic(&LevelMechanic::leaveActions);
}

void LevelVisit::ChangeColors() { tweenPalette(record_->palette); }

void LevelVisit::tweenPalette(const WorldPalette& palette) {
    // A kind without a tint yields no target and keeps its colour.
    for (const PlacedObject& placed : objects_.all())
        if (const std::optional<vx::Color> target =
                tintTarget(placed.kind->tint, palette.background, palette.structure)) {
            vx::TweenTarget tint;
            tint.fill = *target;
            game_.engine.tweens.to(placed.id, tint, kPaletteTweenMs, vx::Ease::InCubic);
        }
}

void LevelVisit::destroyAll() {
    // Teardown actions run first, while mechanics can still find the floor's objects by name.
    forEachMechanic(&LevelMechanic::teardownActions);
    objects_.removeAll();
    removeQuitButton();
}

// ---- handlers ----------------------------------------------------------------

void LevelVisit::handle(KindHandler handler) {
    switch (handler) {
        case KindHandler::None: return;
        case KindHandler::AutoBounce: return CollisionGroundMain();
        case KindHandler::Walljump: return CollisionWallsMain();
        case KindHandler::Death: return spikeHit();
        case KindHandler::Exit: return CollisionGate2();
        case KindHandler::Diamond: return CollisionCoin();
    }
}

bool LevelVisit::playerPresent() const { return game_.engine.display.exists(game_.state.player); }

void LevelVisit::CollisionGroundMain() {
    // The velocity is replaced, not added to, so the bounce is equally strong after a short or a
    // long fall, and sideways motion stops.
    if (playerPresent()) game_.engine.physics.setLinearVelocity(game_.state.player, 0, kBounceVy);
}

void LevelVisit::CollisionWallsMain() {
    if (playerPresent()) game_.engine.physics.setLinearVelocity(game_.state.player, 0, kWalljumpVy);
}

// The diamond rule: once per visit; every tenth diamond gives five lives
// instead and leaves the diamond-taken flag unset.
void LevelVisit::CollisionCoin() {
    if (!playerPresent()) return;
    // The listener goes before the object, so that no further touch can count the same diamond.
    detach("coin1");
    objects_.remove("coin1");
    CoinCounter& coins = game_.coinCounter();
    // The count is raised before the test. With a limit of ten, holding 8 makes 9 and takes the
    // saving branch, while holding 9 makes 10 and gives the lives.
    game_.state.numberOfCoins = countOf(game_.state.numberOfCoins) + 1;
    if (*game_.state.numberOfCoins < kDiamondsForLives) {
        coins.saveCoins();
        coins.loadCoins(record_->paletteIndex);
        coins.CheckCoinTaken();
    } else {
        coins.extraLife(record_->paletteIndex);
        game_.lifes().plus5();
        // The count is zeroed before it is saved, so the next diamond starts a new set.
        coins.zeroCoins();
        coins.saveCoins();
    }
}

// ---- death, respawn and game over -----------------------------------------------

void LevelVisit::spikeHit() {
    if (!playerPresent()) return;
    // The debris starts at the square's position, so it must be made while the square still
    // exists.
    scatterDebris();
    game_.player().removeEventListeners();
    game_.groupInserting().shake();
    game_.lifes().loadLifes();
    forEachMechanic(&LevelMechanic::deathActions);
    respawnTimer_ = game_.engine.timers.subscribeAfter(kRespawnMs, [this] { respawn(); });
}

void LevelVisit::scatterDebris() {
    vx::Engine& engine = game_.engine;
    const vx::DisplayObject& square = *engine.display.get(game_.state.player);
    const float x = square.x, y = square.y;
    // A square at (100, 200) sends its pieces to (95, 198), (105, 202) and (100, 197).
    const std::array<vx::Vec2, 3> flight{{{x - 5, y - 2}, {x + 5, y + 2}, {x, y - 3}}};
    for (std::size_t i = 0; i < debris_.size(); ++i) {
        debris_[i] = game_.groupInserting().newRect("debris", x, y, 3, 3);
        engine.display.get(debris_[i])->fill = kDarkGrey;
        vx::TweenTarget to;
        to.x = flight[i].x;
        to.y = flight[i].y;
        // The flight lasts as long as the respawn wait, so the pieces arrive about when respawn
        // removes them.
        engine.tweens.to(debris_[i], to, kRespawnMs);
    }
}

void LevelVisit::removeDebris() {
    for (vx::ObjectId& piece : debris_) {
        game_.engine.display.remove(piece);
        piece = {};
    }
}

// The record must hold a respawn point on a floor where the square can die, as it is read without
// a check. The square is put back even when no lives are left, and gameOver then takes its
// controls away.
void LevelVisit::respawn() {
    removeDebris();
    placePlayer(*record_->respawn);
    game_.player().createControlls();
    if (countOf(game_.state.numberOfLifes) <= 0) gameOver();
}

// The run marker is emptied before anything else is saved: a kill at any
// later step still leaves a game over that counts, never a run that lost
// some of its values.
void LevelVisit::gameOver() {
    game_.state.firstPlay.reset();
    saveSavedValue(game_.engine.storage, savedFiles::firstPlay, game_.state.firstPlay);
    forEachMechanic(&LevelMechanic::gameOverActions);
    if (record_->mode == LevelMode::Descend) game_.data().loadUnlockedLevelFirstDec();
    vx::Engine& engine = game_.engine;
    // Removing inside this loop is possible because LevelObjects only empties the entry's id and
    // does not shrink the list.
    for (const PlacedObject& placed : objects_.all()) {
        if (placed.kind->gameOverFade == KindFade::ToWhite) {
            vx::TweenTarget white;
            white.fill = kWhite;
            engine.tweens.to(placed.id, white, kGameOverFadeMs, vx::Ease::InCubic);
        } else if (placed.kind->gameOverFade == KindFade::Remove) {
            detach(placed.name);
            objects_.remove(placed.name);
        }
    }
    // The label slides down from y -25 to 100, above the "Game over" text at 160.
    engine.tweens.to(objects_["FloorText"], toY(100), 1000);
    // With the button gone, the player cannot quit during the wait, and endGameOver is the way on
    // to the menu.
    removeQuitButton();
    game_.player().removeEventListeners();

    // The id is kept in the game state and not in objects_, so objects_.removeAll does not take
    // the text away with the floor.
    vx::ObjectId& looseText = game_.state.looseText;
    looseText = engine.display.newText({}, "Game over", 160, 160, kGameFont, 35);
    vx::DisplayObject& text = *engine.display.get(looseText);
    text.name = "looseText";
    text.fill = kDarkGrey;
    text.alpha = 0;
    game_.groupInserting().Insert(looseText);
    engine.tweens.to(looseText, toAlpha(1), 500);
    gameOverWait_ = engine.timers.subscribeAfter(kGameOverWaitMs, [this] { endGameOver(); });
}

void LevelVisit::endGameOver() {
    game_.coinCounter().CheckCoinReset();
    removeListenersLevelN();
    destroyAll();
    game_.engine.scenes.gotoScene("menuLoad");
}

// ---- the exit gate -------------------------------------------------------------

void LevelVisit::CollisionGate2() {
    if (!playerPresent()) return;
    for (const PlacedObject& placed : objects_.all())
        if (placed.kind->handler == KindHandler::Exit) detach(placed.name);
    // Clearing the listeners keeps spikes, walls and a second gate touch from acting during the
    // delay, so only one gate timer is started.
    removeListenersLevelN();
    vx::Engine& engine = game_.engine;
    exitWipe_ = game_.groupInserting().newRect("exitWipe", 160, 160, 1000, 10);
    vx::TweenTarget grow;
    // The bar is 10 high, so it grows towards 6000 over 2200 ms. With the default gate delay of
    // 1000 ms it is still growing when the floor is torn down.
    grow.yScale = 600;
    engine.tweens.to(exitWipe_, grow, 2200);
    game_.player().removeEventListeners();
    storeUnlockNumber();
    game_.soundHandler().Gate();
    if (record_->musicFadeAtExit) game_.soundHandler().fadeAll();
    gateDelay_ = engine.timers.subscribeAfter(record_->gateDelayMs, [this] { endGateDelay(); });
}

// Returns a reference, so the gate can write the new number and quit can put the old one back
// through the same call.
std::optional<int>& LevelVisit::progress() {
    return record_->mode == LevelMode::Climb ? game_.state.UnlockedLevels : game_.state.UnlockedLevelsDec;
}

// On climb level 4 with progress 4, the progress becomes 5 and 4 is remembered; a quit during the
// delay restores 4. A finale floor has no number and leaves both progress and flag as they were.
void LevelVisit::storeUnlockNumber() {
    if (!record_->unlockNumber) return;
    progressBeforeGate_ = std::exchange(progress(), *record_->unlockNumber);
    unlockUnsaved_ = true;
}

void LevelVisit::saveProgress() {
    // From here on a quit must not restore the old progress, so the flag falls before the save.
    unlockUnsaved_ = false;
    if (record_->mode == LevelMode::Climb)
        game_.data().saveUnlockedLevel();
    else
        game_.data().saveUnlockedLevelDec();
}

const char* LevelVisit::dispatcherScene() const {
    return record_->mode == LevelMode::Climb ? "levelChanger" : "levelChanger2";
}

// The diamond-taken flag is cleared here, with the save, not at the touch:
// a quit during the delay must not offer the same diamond again.
void LevelVisit::endGateDelay() {
    saveProgress();
    game_.coinCounter().CheckCoinReset();
    destroyAll();
    // The dispatcher unloads this floor on its way in: after the change only locals.
    vx::Engine& engine = game_.engine;
    // The member is emptied and the id kept in a local, so the wipe can stay up through the scene
    // change and still be removed afterwards.
    const vx::ObjectId wipe = std::exchange(exitWipe_, {});
    engine.scenes.gotoScene(dispatcherScene());
    engine.display.remove(wipe);
}

// ---- quit ------------------------------------------------------------------------

void LevelVisit::quit() {
    // Debris and the wipe are there only while their timers are pending.
    removeDebris();
    game_.engine.display.remove(exitWipe_);
    exitWipe_ = {};
    // The timer callbacks use this visit, so they are cancelled before the floor goes; otherwise a
    // pending respawn or gate could act on the menu.
    for (vx::Subscription* timer : {&respawnTimer_, &gateDelay_, &gameOverWait_}) timer->reset();
    // A gate whose delay has not run is not passed: the dispatchers keep
    // progress in memory ahead of its file, for a save that failed.
    if (std::exchange(unlockUnsaved_, false)) progress() = progressBeforeGate_;
    removeListenersLevelN();
    destroyAll();
    game_.player().removeEventListeners();
    // The change comes last, because unloading the level scene can release this visit.
    game_.engine.scenes.gotoScene("menuLoad");
}

}  // namespace game
