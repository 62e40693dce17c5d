#include "game/floors/level_dispatcher.h"

#include <cstdio>

#include "engine/log.h"
#include "game/floors/mechanics/gravity.h"
#include "game/runtime/data.h"
#include "game/runtime/game.h"
#include "game/runtime/insertInto.h"
#include "game/runtime/player.h"
#include "game/runtime/soundHandler.h"

namespace game {
namespace {

void playWorldTrack(SoundHandler& sound, WorldTrack track) {
    switch (track) {
        case WorldTrack::Third: return sound.playThirdMusic();
        case WorldTrack::Second: return sound.playSecondMusic();
        case WorldTrack::Fourth: return sound.playFourthMusic();
        case WorldTrack::Fifth: return sound.playFifthMusic();
        case WorldTrack::Sixth: return sound.playSixthMusic();
        case WorldTrack::Seventh: return sound.playSeventhMusic();
        case WorldTrack::Ending: return sound.playEndingMusic();
    }
}

}  // namespace

const DispatchEntry* dispatchEntry(const DispatcherForm& form, const std::optional<int>& progress) {
    if (!progress) return nullptr;
    for (const DispatchEntry& entry : form.table)
        if (entry.progress == *progress) return &entry;
    return nullptr;
}

LevelDispatcher::LevelDispatcher(Game& game, std::shared_ptr<const DispatcherForm> form)
    : game_(game), form_(std::move(form)) {}

// The file decides, unless the value in memory is ahead of it: then the last
// exit's save failed, or the game keeps its values in memory only, and the
// floor just won must not be played again. A quit during a gate's delay puts
// back what the gate stored, so it never counts as a passed gate here.
std::optional<int> LevelDispatcher::readProgress() {
    std::optional<int>& progress = game_.state.*form_->progress;
    const std::optional<int> inMemory = progress;
    (game_.data().*form_->loadProgress)();
    if (inMemory && (!progress || *inMemory > *progress)) progress = inMemory;
    // A damaged or missing file must not lock a run out of its floors.
    if (!progress && game_.state.firstPlay) {
        vx::logf(vx::unprefixed("LevelDispatcher"), "%s: progress not set while a run is on; counted as 0",
                 form_->sceneName.c_str());
        progress = 0;
    }
    return progress;
}

void LevelDispatcher::show(vx::ScenePhase phase) {
    if (phase != vx::ScenePhase::Will) return;
    const std::optional<int> progress = readProgress();
    const DispatchEntry* entry = dispatchEntry(*form_, progress);
    if (!entry) {
        backToTheMenu("progress " + (progress ? std::to_string(*progress) : std::string("(not set)")) +
                      " names no floor");
        return;
    }
    whiteCover_ = game_.groupInserting().newRect("whiteCover", 160, 160, 1000, 1000);
    game_.player().removeEventListeners();
    dispatchTimer_ = game_.engine.timers.subscribeAfter(entry->waitMs, [this, entry = *entry] { dispatch(entry); });
}

// Entering the level scene unloads this dispatcher on the way: the music
// request after the change reaches the game through a local.
void LevelDispatcher::dispatch(const DispatchEntry& entry) {
    if (leaveGuard_ != 1) return;
    leaveGuard_ = 2;
    game_.engine.display.remove(whiteCover_);
    if (!game_.engine.scenes.isDefined(entry.scene)) {
        backToTheMenu("progress " + std::to_string(entry.progress) + " names " + entry.scene + ", which is not built");
        return;
    }
    Game& game = game_;
    game.engine.scenes.gotoScene(entry.scene);
    playWorldTrack(game.soundHandler(), entry.track);
}

// The road back from play: the return-to-menu scene unloads this dispatcher
// and every floor and lets the music fade out under its cover, so the menu
// starts its own track alone and the next entry loads the dispatcher afresh.
void LevelDispatcher::backToTheMenu(const std::string& why) {
    vx::logf(vx::unprefixed("LevelDispatcher"), "%s: %s; back to the menu", form_->sceneName.c_str(), why.c_str());
    game_.engine.scenes.gotoScene("menuLoad");
}

void defineLevelDispatcher(Game& game, std::shared_ptr<const DispatcherForm> form) {
    const std::string name = form->sceneName;
    game.engine.scenes.define(name, [&game, shared = std::move(form)] {
        game.engine.scenes.removeScene("menu");
        game.engine.scenes.removeScene("menuLoad");
        setNormalGravity(game.engine.physics);
        return std::make_shared<LevelDispatcher>(game, shared);
    });
}

void defineLevelDispatcher(Game& game, DispatcherForm form) {
    defineLevelDispatcher(game, std::make_shared<const DispatcherForm>(std::move(form)));
}

}  // namespace game
