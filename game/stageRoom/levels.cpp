/*
 * Builds a room from a fixed table of rectangles, then swaps sliding platforms and a diamond in
 * and out of it. Each object made is recorded by handle in room_, and recolouring and removal find
 * their objects through those handles. A stage change therefore clears the old pieces, fills the
 * slots, stores the stage number and only then recolours and places the diamond, since both of
 * these read what was stored just before. A removed object has its handle reset as well, so a
 * later pass does not act on a stale one.
 */
#include "game/stageRoom/levels.h"

#include <string>

#include "engine/log.h"
#include "game/floors/level_kinds.h"
#include "game/floors/worlds.h"
#include "game/rooms/menu_parts.h"
#include "game/rooms/stages.h"
#include "game/runtime/game.h"

namespace game {

namespace {

// Both tweens start in the same stage change, so the platforms arrive halfway through the change
// of colour.
constexpr double kSlideMs = 1000, kPaletteMs = 2000;
constexpr float kStripHeight = 1, kCoinSize = 5;
constexpr int kGreen = 5;  // the palette the room is built in

enum class Tint { Background, Structure };

// The slot is a pointer to a StageRoom member: one loop over the table can store each handle when
// building and another can find it again when recolouring.
struct RoomPart {
    const char* name;
    vx::ObjectId StageRoom::*slot;
    vx::Vec2 size;
    vx::Vec2 centre;
    bool body;
    const char* myName;
    Tint tint;
};

// Drawing order, lowest first. wall44 and wall33 only widen the walls on screen.
constexpr RoomPart kRoom[] = {
    {"BackGround", &StageRoom::BackGround, {2000, 2000}, {0, 0}, false, "", Tint::Background},
    {"wallLeft", &StageRoom::wallLeft, {20, 600}, {-43, 25}, true, "wallLeft", Tint::Structure},
    {"roof", &StageRoom::roof, {1200, 20}, {12, -2}, true, "", Tint::Structure},
    {"wallRight", &StageRoom::wallRight, {20, 600}, {524, 250}, true, "wallRight", Tint::Structure},
    {"wall44", &StageRoom::wall44, {70, 600}, {-88, 25}, false, "", Tint::Structure},
    {"wall33", &StageRoom::wall33, {80, 600}, {574, 250}, false, "", Tint::Structure},
    {"ground", &StageRoom::ground, {1070, 50}, {60, 320}, true, "ground", Tint::Structure},
};

const vx::Color& colourOf(const WorldPalette& palette, Tint tint) {
    return tint == Tint::Background ? palette.background : palette.structure;
}

// With "platform", 3 and "U" this gives "platform3U".
std::string numbered(const char* stem, int number, const char* suffix = "") {
    return stem + std::to_string(number) + suffix;
}

}  // namespace

Levels::Levels(Game& game) : game_(game) { game_.startGroupInserting(); }

void Levels::CreateLevelBase() {
    const WorldPalette& green = cyclingPalette(kGreen);
    for (const RoomPart& part : kRoom) {
        vx::ObjectId id = contentRect(game_, part.name, part.centre.x, part.centre.y, part.size.x, part.size.y,
                                      colourOf(green, part.tint));
        if (part.body)
            game_.engine.physics.addBody(
                id, {.type = vx::BodyType::Static, .friction = 1, .bounce = 0, .myName = part.myName});
        room_.*part.slot = id;
    }
    game_.state.points = 0;
}

// The platforms slide, so their bodies are kinematic: the physics then sees
// the motion and pushes or carries the square rather than closing around it.
vx::ObjectId Levels::slidingRect(const std::string& name, vx::Vec2 size, vx::Vec2 start, vx::Vec2 end) {
    // No colour is passed here. CreateLevelStage calls ChangeColors once the slots are filled, and
    // that tints the new pieces.
    vx::ObjectId id = contentRect(game_, name.c_str(), start.x, start.y, size.x, size.y);
    game_.engine.physics.addBody(id, {.type = vx::BodyType::Kinematic, .friction = 1, .bounce = 0, .myName = name});
    game_.engine.tweens.to(id, {.x = end.x, .y = end.y}, kSlideMs);
    return id;
}

void Levels::CreateLevelStage(int number) {
    // The check comes before the removals, so a bad number leaves the platforms, the diamond and
    // the stored stage number untouched.
    if (!isStageNumber(number)) {
        vx::LogStream("levels") << "no stage " << number << "; the room stays as it is";
        return;
    }
    // The old pieces go first because the loop below overwrites their handles, and a slot the new
    // stage does not use would otherwise keep its old platform.
    removeDiamonds();
    removeStage();
    for (const StagePlatform& p : stage(number).platforms) {
        // Slots count from 1 in the stage data and from 0 in the arrays: slot 3 is index 2 and is
        // named "platform3".
        const auto slot = static_cast<std::size_t>(p.slot - 1);
        room_.platform[slot] = slidingRect(numbered("platform", p.slot), p.size, p.start, p.end);
        if (p.strip)
            room_.platformU[slot] = slidingRect(numbered("platform", p.slot, "U"), {p.size.x, kStripHeight},
                                                {p.start.x, p.strip->startY}, {p.end.x, p.strip->endY});
    }
    // CoinLocations reads this number to pick its spots, so it has to be stored before that call.
    stageNumber_ = number;
    ChangeColors();
    CoinLocations();
}

void Levels::ChangeColors() {
    const WorldPalette& palette = cyclingPalette(game_.engine.platform.random(1, kCyclingPalettes));
    auto tint = [this](vx::ObjectId id, const vx::Color& colour) {
        // The loops below walk over every slot, though a stage may fill only some of them; the
        // check skips handles with no object on display.
        if (game_.engine.display.exists(id))
            game_.engine.tweens.to(id, {.fill = colour}, kPaletteMs, vx::Ease::InCubic);
    };
    for (const RoomPart& part : kRoom) tint(room_.*part.slot, colourOf(palette, part.tint));
    for (const auto* pieces : {&room_.platform, &room_.platformU})
        for (vx::ObjectId id : *pieces) tint(id, palette.structure);
}

// At most one diamond stands at a time, so a placement takes any earlier one away.
void Levels::CoinLocations() {
    removeDiamonds();
    room_.activeCoin = 0;
    // The number is drawn before the stage is checked, so a call without a stage asks for a random
    // number too.
    const int k = game_.engine.platform.random(1, kStageCoinSpots);
    if (!isStageNumber(stageNumber_)) return;
    const vx::Vec2 spot = stage(stageNumber_).coinSpots[static_cast<std::size_t>(k - 1)];
    vx::ObjectId coin =
        contentRect(game_, numbered("coin", k).c_str(), spot.x, spot.y, kCoinSize, kCoinSize, kDiamondCyan);
    game_.engine.physics.addBody(coin, {.type = vx::BodyType::Kinematic, .sensor = true, .myName = ""});
    room_.coin[static_cast<std::size_t>(k - 1)] = coin;
    // Counted from 1, with 0 for no diamond: k = 4 uses spot index 3, the name "coin4" and
    // activeCoin 4.
    room_.activeCoin = k;
}

void Levels::removeDiamonds() {
    // Clears every coin slot instead of trusting activeCoin, which is left for CoinLocations to
    // reset.
    for (vx::ObjectId& coin : room_.coin) {
        game_.engine.display.remove(coin);
        coin = {};
    }
}

void Levels::removeStage() {
    for (std::size_t i = 0; i < room_.platform.size(); ++i) {
        for (vx::ObjectId* piece : {&room_.platform[i], &room_.platformU[i]}) {
            game_.engine.display.remove(*piece);
            *piece = {};
        }
    }
}

void Levels::destroyAll() {
    // This list is separate from kRoom, so a part added to that table needs its slot here too, or
    // its object outlasts the room.
    for (vx::ObjectId StageRoom::*slot :
         {&StageRoom::BackGround, &StageRoom::wallLeft, &StageRoom::wallRight, &StageRoom::wall33, &StageRoom::wall44,
          &StageRoom::roof, &StageRoom::ground}) {
        game_.engine.display.remove(room_.*slot);
        room_.*slot = {};
    }
    removeStage();
    removeDiamonds();
}

}  // namespace game
