/*
 * Makes the player square, its physics body, its touch and key controls, and the tap-to-play card.
 * Touches and keys do not move the square themselves: they set a rightward and a leftward motion
 * in the shared state, and two frame callbacks add these to its x. createPlayer comes first, since
 * it sets the motions and speed the controls use and makes the object the physics body is attached
 * to.
 */
#include "game/runtime/player.h"
#include "game/runtime/feel.h"

#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/saved_value.h"

namespace game {

namespace {
// At x 204 a right-zone finger stops and at 205 it goes on; a left-zone finger goes on at 119 and
// stops at 120.
constexpr float kRightSlideStopX = 205;  // a right-zone finger moving left of this stops
constexpr float kLeftSlideStopX = 120;   // a left-zone finger moving to this or beyond stops
constexpr const char* kCardText =
    "Press the left or right \n \nside of the screen to move. \n \nJump onto walls to walljump. \n\n\n"
    "              Tap to play!";

bool isRelease(vx::TouchPhase phase) { return phase == vx::TouchPhase::Ended || phase == vx::TouchPhase::Cancelled; }

vx::ObjectId newZone(vx::Display& display, float x, const char* name) {
    vx::ObjectId zone = display.newRect({}, x, 200, 350, 800);
    vx::DisplayObject* o = display.get(zone);
    o->name = name;
    o->fill = {1, 1, 1, 0};
    // The zone is drawn with alpha 0, so it is marked explicitly as able to take touches.
    o->hitTestable = true;
    return zone;
}
}  // namespace

void Player::start() {
    game_.startGroupInserting();
    game_.state.colorCheck.reset();
    loadSavedValue(game_.engine.storage, savedFiles::colorCheck, game_.state.colorCheck);
}

// The subscribed callbacks hold this object's address, so they must go before it does. The game
// declares its state ahead of the modules, so the state still exists here.
Player::~Player() { takeControlsOff(); }

void Player::createPlayer(float x, float y) {
    GameState& s = game_.state;
    vx::Display& display = game_.engine.display;
    // An earlier square is not removed here; only its handle is replaced.
    s.player = display.newRect(game_.groupInserting().content(), x, y, kSquareSize, kSquareSize);
    vx::DisplayObject* square = display.get(s.player);
    square->name = "player";
    // A colour variant that is not set compares unequal to 1 and gives dark grey.
    square->fill = s.colorCheck == 1 ? vx::grey(0.9f) : kDarkGrey;
    s.motionxL = 0;
    s.motionxR = 0;
    s.speed = kSquareSpeed;
}

void Player::createPhysicsObject() {
    vx::BodyDef body;
    body.type = vx::BodyType::Dynamic;
    // Without friction the square does not cling to what it slides along, and fixed rotation keeps
    // it upright.
    body.friction = 0;
    body.density = 3;
    body.bounce = 0;
    body.fixedRotation = true;
    body.bullet = true;
    body.myName = "player";
    game_.engine.physics.addBody(game_.state.player, body);
}

void Player::createControlls() {
    // Clearing first lets this be called again: the old zones would otherwise stay on the display
    // with their handles overwritten.
    takeControlsOff();
    GameState& s = game_.state;
    vx::Engine& engine = game_.engine;
    s.buttonRights = newZone(engine.display, 350, "buttonRights");
    s.buttonLefts = newZone(engine.display, -25, "buttonLefts");
    touchControls_ =
        engine.input.subscribeTouch(s.buttonRights, [this](const vx::TouchEvent& e) { return touchControls(e); });
    touchControlsL_ =
        engine.input.subscribeTouch(s.buttonLefts, [this](const vx::TouchEvent& e) { return touchControlsL(e); });
    touchEnded_ = engine.input.subscribeAnyTouch([this](const vx::TouchEvent& e) { touchEndedAnywhere(e); });
    movePlayer_ = engine.subscribeFrame([this] { movePlayer(); });
    movePlayer2_ = engine.subscribeFrame([this] { movePlayer2(); });
    onKeyEvent_ = engine.input.subscribeKey([this](const vx::KeyEvent& e) { return onKeyEvent(e); });
}

void Player::takeControlsOff() {
    vx::Engine& engine = game_.engine;
    for (vx::Subscription* held :
         {&touchControls_, &touchControlsL_, &touchEnded_, &onKeyEvent_, &movePlayer_, &movePlayer2_})
        held->reset();
    for (vx::ObjectId* zone : {&game_.state.buttonRights, &game_.state.buttonLefts}) {
        engine.display.remove(*zone);
        *zone = {};
    }
    // Fingers still down are forgotten, so lifting one later is not taken for the end of a motion
    // it did not start.
    rightTouch_.reset();
    leftTouch_.reset();
}

void Player::removeEventListeners() {
    takeControlsOff();
    game_.engine.display.remove(game_.state.player);
    // The motions keep their values here; createPlayer zeroes them for the next square.
    game_.state.player = {};
}

void Player::JustremoveEventListeners() {
    takeControlsOff();
    // The square stays on the display, so the motions are zeroed to keep it from setting off by
    // itself when controls are made again.
    game_.state.motionxL = 0;
    game_.state.motionxR = 0;
}

void Player::playerMoveRight(std::optional<int> touchId) {
    GameState& s = game_.state;
    // This asks whether the motion is set, not whether it is nonzero: a square at rest has 0 and
    // passes.
    if (!s.motionxR) return;
    s.motionxR = *s.speed;
    rightTouch_ = touchId;
}

void Player::playerMoveLeft(std::optional<int> touchId) {
    GameState& s = game_.state;
    if (!s.motionxL) return;
    s.motionxL = -*s.speed;
    leftTouch_ = touchId;
}

void Player::stopRight() {
    game_.state.motionxR = 0;
    rightTouch_.reset();
}

void Player::stopLeft() {
    game_.state.motionxL = 0;
    leftTouch_.reset();
}

bool Player::touchControls(const vx::TouchEvent& e) {
    if (e.phase == vx::TouchPhase::Began) {
        playerMoveRight(e.id);
    } else if (isRelease(e.phase) || (e.phase == vx::TouchPhase::Moved && e.x < kRightSlideStopX)) {
        // A finger that slid too far stays stopped even if it slides back, because only a new
        // touch starts a motion.
        game_.engine.input.releaseFocus(e.id);
        stopRight();
    }
    return false;
}

bool Player::touchControlsL(const vx::TouchEvent& e) {
    if (e.phase == vx::TouchPhase::Began) {
        playerMoveLeft(e.id);
    } else if (isRelease(e.phase) || (e.phase == vx::TouchPhase::Moved && e.x >= kLeftSlideStopX)) {
        game_.engine.input.releaseFocus(e.id);
        stopLeft();
    }
    return false;
}

// A finger that started a motion stops it wherever it lifts: in the strip
// between the zones, over the other zone, or when the app loses focus.
void Player::touchEndedAnywhere(const vx::TouchEvent& e) {
    if (!isRelease(e.phase)) return;
    // An id that is not set equals no finger, so a lift the zone's own handler has already dealt
    // with changes nothing here.
    if (rightTouch_ == e.id) stopRight();
    if (leftTouch_ == e.id) stopLeft();
}

bool Player::onKeyEvent(const vx::KeyEvent& e) {
    // The key's name is not looked at on release: letting go of a key ends both motions.
    if (!e.down) {
        stopRight();
        stopLeft();
    } else if (e.name == "left" || e.name == "a") {
        // Keys pass no touch id, so a finger lifted outside the zones does not end a motion begun
        // by a key.
        playerMoveLeft(std::nullopt);
    } else if (e.name == "right" || e.name == "d") {
        playerMoveRight(std::nullopt);
    }
    return false;
}

void Player::movePlayer() {
    vx::DisplayObject* square = game_.engine.display.get(game_.state.player);
    if (square && game_.state.motionxR) square->x += static_cast<float>(*game_.state.motionxR);
}

void Player::movePlayer2() {
    vx::DisplayObject* square = game_.engine.display.get(game_.state.player);
    if (square && game_.state.motionxL) square->x += static_cast<float>(*game_.state.motionxL);
}

void Player::TextBubbles(int n) {
    GameState& s = game_.state;
    vx::Display& display = game_.engine.display;
    // The old card goes first whatever n is, so a repeated call replaces it and a number other
    // than 16 just clears it.
    display.remove(s.bubble);
    display.remove(s.text1);
    s.bubble = {};
    s.text1 = {};
    if (n != 16) return;
    vx::ObjectId content = game_.groupInserting().content();
    s.bubble = display.newRoundedRect(content, 160, 220, 254, 140, 20);
    display.get(s.bubble)->name = "bubble";
    // Made after the rounded box, so that the text lies on top of it.
    s.text1 = display.newText(content, kCardText, 160, 220, kGameFont, 15);
    vx::DisplayObject* text = display.get(s.text1);
    text->name = "text1";
    text->fill = kDarkGrey;
    text->align = vx::TextAlign::Left;
}

}  // namespace game
