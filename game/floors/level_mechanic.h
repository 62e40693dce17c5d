// A level mechanic: a small component written once, given its parameters by a
// floor's record and hooked into the template's slots. Every hook defaults to
// nothing, so a mechanic overrides only the slots it uses.
#pragma once

namespace game {

class LevelVisit;

class LevelMechanic {
public:
    virtual ~LevelMechanic() = default;

    // While the handler table is made, before anything is built.
    virtual void showActions(LevelVisit&) {}
    // With the floor's other listeners (AddListenersLevelN).
    virtual void attachListeners(LevelVisit&) {}
    // Right after the world palette tween has started.
    virtual void paletteActions(LevelVisit&) {}
    // At the end of show "will", once the quit button is built.
    virtual void builtActions(LevelVisit&) {}
    // In a death, right after the life is taken.
    virtual void deathActions(LevelVisit&) {}
    // First step of the game-over sequence.
    virtual void gameOverActions(LevelVisit&) {}
    // Last step of removeListenersLevelN: detach, cancel timers.
    virtual void leaveActions(LevelVisit&) {}
    // First step of destroyAll.
    virtual void teardownActions(LevelVisit&) {}
};

}  // namespace game
