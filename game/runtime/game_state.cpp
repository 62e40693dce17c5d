/*
 * Turns the shared state into JSON keyed by the names of its values. Optional values go through
 * one helper and display handles through another, and both give null for what is absent, so a
 * snapshot has the same keys whatever has been set.
 */
#include "game/runtime/game_state.h"

namespace game {

namespace {
// The test is on the optional, not on the number in it: a value set to 0 stays 0, and only an
// unset one becomes null.
template <class T>
nlohmann::json value(const std::optional<T>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
}
}  // namespace

nlohmann::json GameState::object(vx::ObjectId id) const {
    const vx::DisplayObject* o = display_.get(id);
    return o ? nlohmann::json(o->name) : nlohmann::json(nullptr);
}

nlohmann::json GameState::snapshot() const {
    // The list is written by hand, so a value added to GameState appears in snapshots only once it
    // has an entry here.
    return {
        {"numberOfLifes", value(numberOfLifes)},
        {"numberOfCoins", value(numberOfCoins)},
        {"coinCheck", value(coinCheck)},
        {"UnlockedLevels", value(UnlockedLevels)},
        {"UnlockedLevelsDec", value(UnlockedLevelsDec)},
        {"Climbdone", value(Climbdone)},
        {"firstPlay", value(firstPlay)},
        {"soundChoice", value(soundChoice)},
        {"colorCheck", value(colorCheck)},
        {"player", object(player)},
        {"motionxL", value(motionxL)},
        {"motionxR", value(motionxR)},
        {"speed", value(speed)},
        {"buttonRights", object(buttonRights)},
        {"buttonLefts", object(buttonLefts)},
        {"bubble", object(bubble)},
        {"text1", object(text1)},
        {"lifeCounter", object(lifeCounter)},
        {"box1", object(box1)},
        {"coinCounter", object(coinCounter)},
        {"box2", object(box2)},
        {"coinCounterLife", object(coinCounterLife)},
        {"looseText", object(looseText)},
        {"time", value(time)},
        {"points", value(points)},
        {"pointsText", object(pointsText)},
        {"hit", value(hit)},
        {"enemy", object(enemy)},
    };
}

}  // namespace game
